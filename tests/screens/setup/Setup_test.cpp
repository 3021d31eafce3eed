// The first-run setup: each row's status, the install button's title and every reason it is off,
// "Done" when nothing is left, the release status with "Try again" while offline, and the done
// screen's "Done" when the running copy cannot be put in its place.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "main/design/controls/AppIcon.h"
#include "main/design/controls/TWButton.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/setup/SetupView.h"
#include "screens/ScreenWorld.h"
#include "state/JobWorld.h"

using screentest::row;

namespace {

// Tests the first-run setup from its plain rules up to its widgets. setupStatus and installBlock
// are called directly with values; the views are then built over a ManagerState, and each stage
// changes the state, calls refresh() and looks the widgets up again. The last test locks a folder
// and scripts the elevation prompt, so that "Done" fails first and succeeds on the second press.
// Expected words pass through L and this helper, which turns them into the QString the widgets
// hold.
QString qs(const std::string& text) { return QString::fromStdString(text); }

TEST(SetupRow, TheStatusTableInOrder) {
  // Sets the two versions and leaves the rest of the row at its defaults. An empty installed
  // version stands for not installed, an empty available one for no build.
  auto make = [](const std::string& installed, const std::string& available) {
    TWRow made;
    made.installed = installed;
    made.available = available;
    return made;
  };
  struct Case {
    const char* name;
    bool available, upToDate;
    TWRow row;
    bool release;
    // Holds the words together with the address of a Palette member, so a case names a colour role
    // and not a fixed colour.
    SetupStatus status;
  };
  const Case cases[] = {
      {"up to date",
       true,
       true,
       make("2.1.0", "2.1.0"),
       true,
       {qs(L("{version} · Up to date", {{"version", "2.1.0"}})), &Palette::secondary}},
      {"update", true, false, make("2.0.0", "2.1.0"), true, {"2.0.0 \u2192 2.1.0", &Palette::accentWords}},
      {"available, not installed", true, false, make("", "2.1.0"), true, {qs(L("Not installed")), &Palette::secondary}},
      {"no build, installed",
       false,
       false,
       make("2.0.0", ""),
       true,
       {qs(L("{version} · Installed", {{"version", "2.0.0"}})), &Palette::secondary}},
      {"no build for this version",
       false,
       false,
       make("", ""),
       true,
       {qs(L("Tarnwick is not available for this version yet")), &Palette::secondary}},
      {"no release", false, false, make("", ""), false, {qs(L("Not installed")), &Palette::secondary}},
  };
  // Words and colour are compared in one step, and the case name tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(setupStatus(c.available, c.upToDate, c.row, c.release), c.status) << c.name;
}

TEST(SetupView, TheInstallButtonIsOffWithoutReleaseTickOrWhileInstalling) {
  // The arguments are release, tick and installing. The first three calls each break one condition
  // and keep the other two good, so each reason is seen alone; nullopt means the button is on.
  EXPECT_EQ(installBlock(false, true, false), InstallBlock::noRelease);
  EXPECT_EQ(installBlock(true, false, false), InstallBlock::nothingTicked);
  EXPECT_EQ(installBlock(true, true, true), InstallBlock::installing);
  EXPECT_EQ(installBlock(true, true, false), std::nullopt);

  statetest::StateWorld world;
  // Stored before the state is made, so that the state starts from it; the account links are
  // looked up further down.
  world.storeSignIn();
  auto state = world.makeState([](ManagerSetup& made) { made.runsAsSetup = true; });
  state->setRows({row(*state, "2025", "29.0", ""), row(*state, "2026", "30.0", "")});
  SetupView view(*state);
  // No release yet: "Checking..." with a spinner and the plain title, switched off.
  ASSERT_NE(view.installButton(), nullptr);
  EXPECT_FALSE(view.installButton()->isEnabled());
  EXPECT_EQ(view.installButton()->words().text, qs(L("Install Tarnwick")));
  EXPECT_NE(view.statusPlate(), nullptr);
  EXPECT_EQ(view.tryAgain(), nullptr);
  // Nothing to install without a release: the icons are faded.
  EXPECT_TRUE(view.setupRows().first()->findChild<AppIcon*>()->faded());

  state->setRelease(screentest::release());
  // The rows are built again because row() takes the state, and the first ones were made while it
  // had no release.
  state->setRows({row(*state, "2025", "29.0", ""), row(*state, "2026", "30.0", "")});
  // An empty tick set leaves the missing tick as the one reason for the button to be off: the
  // title already carries the version, yet the button stays disabled.
  state->setSetupTicked({});
  view.refresh();
  EXPECT_EQ(view.installButton()->words().text, qs(L("Install Tarnwick {version}", {{"version", "2.1.0"}})));
  EXPECT_FALSE(view.installButton()->isEnabled());
  EXPECT_EQ(view.statusPlate(), nullptr);
  EXPECT_FALSE(view.setupRows().first()->findChild<AppIcon*>()->faded());

  // Ticks are kept by row id. One tick out of two rows is enough to switch the button on.
  state->setSetupTicked({state->rows().first().id()});
  view.refresh();
  EXPECT_TRUE(view.installButton()->isEnabled());
  EXPECT_TRUE(view.setupRows().first()->tick()->isChecked());
  EXPECT_TRUE(view.setupRows().first()->tick()->isEnabled());

  ASSERT_NE(view.findChild<QWidget*>("account.switch"), nullptr);
  EXPECT_TRUE(view.findChild<QWidget*>("account.switch")->isEnabled());

  // Installing locks the screen: ticks, install button and account links, and warns.
  state->setSetupInstalling(true);
  view.refresh();
  EXPECT_FALSE(view.installButton()->isEnabled());
  EXPECT_FALSE(view.setupRows().first()->tick()->isEnabled());
  for (const char* name : {"account.switch", "account.signOut"})
    EXPECT_FALSE(view.findChild<QWidget*>(name)->isEnabled()) << name;
  const QString warning = qs(L("Do not start Illustrator until this finishes."));
  // Searches the view anew on each call, since a refresh can add or remove the line; the text is
  // the one thing that identifies it.
  auto warned = [&] {
    for (const Wrapped* line : view.findChildren<Wrapped*>())
      if (line->text() == warning) return true;
    return false;
  };
  EXPECT_TRUE(warned());
  // The lock must come off again with the state, not stay from the earlier refresh.
  state->setSetupInstalling(false);
  view.refresh();
  EXPECT_FALSE(warned());
  EXPECT_TRUE(view.findChild<QWidget*>("account.switch")->isEnabled());
}

TEST(SetupView, OfflineOffersTryAgainAndNothingToDoOffersDone) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState([](ManagerSetup& made) { made.runsAsSetup = true; });
  // Set before the view is built, so the first check needs no refresh.
  state->setReleaseOffline(true);
  state->setReleaseLine("No internet connection.");
  SetupView view(*state);
  EXPECT_NE(view.tryAgain(), nullptr);

  state->setReleaseOffline(false);
  state->setRelease(screentest::release());
  // The installed version equals the release's 2.1.0, so this single row leaves no work.
  state->setRows({row(*state, "2025", "29.0", "2.1.0")});
  // Checks the premise first: if the state still saw work to do, the missing install button below
  // would point at the wrong place.
  ASSERT_TRUE(state->setupNothingToDo());
  view.refresh();
  EXPECT_EQ(view.tryAgain(), nullptr);
  EXPECT_EQ(view.installButton(), nullptr);
  ASSERT_NE(view.doneButton(), nullptr);
  EXPECT_EQ(view.doneButton()->words().text, qs(L("Done")));
}

TEST(SetupDoneView, DoneThatCannotPlaceTheCopySaysWhyAndStaysToTryAgain) {
  struct Case {
    const char* name;
    ElevatedRun::Outcome prompt;
    // Empty means that the line naming the folder is expected; it cannot stand in the table
    // because the folder's path exists only once the case's world does.
    QString line;
  };
  const Case cases[] = {
      {"the prompt was dismissed", ElevatedRun::Outcome::cancelled, InstallError::cancelled().line()},
      // Under "Tarnwick is installed": the plug-ins are in, only the manager's copy is not.
      {"the prompt refused", ElevatedRun::Outcome::failed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the elevation requests and quits of one out of the counts of
    // the next.
    statetest::JobWorld w(true, 20, "home/Applications/Tarnwick Manager.app");
    const QString line = !c.line.isEmpty()
                             ? c.line
                             : qs(L("Tarnwick is installed in Illustrator, but Tarnwick Manager could not "
                                    "be put in {folder}. Press Done to try again.",
                                    {{"folder", w.world.path("home/Applications")}}));
    // The lock and the prompt's answer must be in place before the click, which starts the copy.
    w.access->lock(w.world.qpath("home"));
    w.elevator->answer = c.prompt;
    w.state->setScreen(Screen::setupDone);
    SetupDoneView view(*w.state);
    // No line may be there yet, so the one found later can only come from the click.
    ASSERT_EQ(view.failureLine(), nullptr);

    view.doneButton()->click();
    // The outcome arrives after click() has returned. Each poll refreshes the view first, so that
    // it looks at widgets drawn from the current state.
    ASSERT_TRUE(statetest::waitUntil([&] {
      view.refresh();
      return view.failureLine() != nullptr;
    }));
    EXPECT_EQ(view.failureLine()->text(), line);
    // A failed copy must not close the manager, or the user would lose both the reason and the
    // button to try again.
    EXPECT_EQ(w.quits, 0);
    // The view is never shown here, so isVisible() would be false; isVisibleTo asks whether the
    // button would appear if the view did.
    EXPECT_TRUE(view.doneButton()->isVisibleTo(&view));
    EXPECT_TRUE(view.doneButton()->isEnabled());

    // "Done" tries again: the line goes while it does, and the copy goes in once the prompt allows.
    w.elevator->answer = ElevatedRun::Outcome::ran;
    view.doneButton()->click();
    // Refreshed straight after the click, before waiting for the outcome, to catch the old line
    // being cleared at the start of the new try.
    view.refresh();
    EXPECT_EQ(view.failureLine(), nullptr);
    // Quitting is the sign of success here, in contrast to the zero checked after the failed try.
    ASSERT_TRUE(statetest::waitUntil([&] { return w.quits > 0; }));
    // One request for the failed try and one for the second: the first answer is not remembered.
    EXPECT_EQ(w.elevator->requests().size(), 2u);
  }
}

}  // namespace
