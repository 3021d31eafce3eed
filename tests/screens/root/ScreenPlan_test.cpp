// Which view the root shows for each screen, which carry the support foot, and what the title
// bar holds on each.
#include <gtest/gtest.h>

#include "main/screens/root/ScreenPlan.h"

namespace {

// Pins the root's layout decisions as plain values, with no widget built. screenPlan takes a
// screen and two flags and gives the content and whether the support foot shows; titleLeading and
// titleTrailing take the screen alone. The first test walks a table with both flags off, and the
// second turns the flags on in combination to see when the browser wait replaces a screen's own
// content.
TEST(ScreenPlan, EveryScreenHasItsViewFootAndTitleBar) {
  struct Case {
    Screen screen;
    ScreenContent content;
    bool foot;
    TitleLeading leading;
    TitleTrailing trailing;
  };
  const Case cases[] = {
      {Screen::signIn, ScreenContent::signIn, true, TitleLeading::logo, TitleTrailing::languageMenu},
      {Screen::code, ScreenContent::code, true, TitleLeading::logo, TitleTrailing::languageMenu},
      {Screen::home, ScreenContent::home, false, TitleLeading::logo, TitleTrailing::accountButton},
      {Screen::profile, ScreenContent::profile, false, TitleLeading::back, TitleTrailing::nothing},
      {Screen::setup, ScreenContent::setup, true, TitleLeading::logo, TitleTrailing::accountButton},
      {Screen::setupDone, ScreenContent::setupDone, false, TitleLeading::logo, TitleTrailing::accountButton},
      {Screen::removeChoice, ScreenContent::removeChoice, false, TitleLeading::logo, TitleTrailing::nothing},
      {Screen::removal, ScreenContent::removal, false, TitleLeading::logo, TitleTrailing::nothing},
  };
  for (const Case& c : cases) {
    // With both flags off each screen shows its own content, so the table needs no column for
    // them.
    const ScreenPlan plan = screenPlan(c.screen, false, false);
    // The screen goes out as a number because a scoped enum does not stream by itself; a failure
    // can then be traced to its row.
    EXPECT_EQ(plan.content, c.content) << static_cast<int>(c.screen);
    EXPECT_EQ(plan.supportFoot, c.foot) << static_cast<int>(c.screen);
    EXPECT_EQ(titleLeading(c.screen), c.leading) << static_cast<int>(c.screen);
    EXPECT_EQ(titleTrailing(c.screen), c.trailing) << static_cast<int>(c.screen);
  }
}

TEST(ScreenPlan, HomeGivesWayToTheBrowserWaitOnlyWhileASwitchWaits) {
  EXPECT_EQ(screenPlan(Screen::home, true, true), (ScreenPlan{ScreenContent::browserWait, true}));
  // One flag is not enough: either one alone leaves home without a foot, while both together
  // change the content and bring the foot with it.
  EXPECT_EQ(screenPlan(Screen::home, true, false), (ScreenPlan{ScreenContent::home, false}));
  EXPECT_EQ(screenPlan(Screen::home, false, true), (ScreenPlan{ScreenContent::home, false}));
  // The sign-in screen shows its own browser wait; the root does not swap it.
  EXPECT_EQ(screenPlan(Screen::signIn, true, true), (ScreenPlan{ScreenContent::signIn, true}));
}

}  // namespace
