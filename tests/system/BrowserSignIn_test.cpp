// Sign-in with a real browser: headless Chromium opens what the manager state hands to the
// desktop, follows the local service's connect page to the state's loopback callback, and shows
// the page the state answers with.
#include <gtest/gtest.h>

#include <regex>

#include "system/ChromiumWorld.h"

using statetest::waitUntil;
using systemtest::finish;
using systemtest::kBrowserMs;
using BrowserWorld = systemtest::ChromiumWorld;

namespace {

// The whole path in one go: the state opens the connect address through the desktop, which starts
// a visit at once, and finish runs the state's event loop so that it can answer the browser's
// callback while the page is awaited.
TEST(SystemBrowserSignIn, TheBrowserFollowsTheConnectPageAndTheStateSignsIn) {
  ASSERT_FALSE(HeadlessChromium::program().empty()) << "Chromium is not installed";
  BrowserWorld w;
  w.state->startBrowserSignIn(false);
  const ChromiumPage page = finish(w.desktop->takeVisit());

  EXPECT_TRUE(page.shows("You are signed in.")) << page.dom << page.log;
  // The page can appear before the state has moved on, so the screen is waited for and the rest is
  // read after it.
  EXPECT_TRUE(waitUntil([&] { return w.state->screen() == Screen::home; }));
  EXPECT_TRUE(w.state->signedIn());
  EXPECT_EQ(w.state->accountEmail(), "ada@example.com");
  EXPECT_TRUE(w.world.hasFile("license.json"));
  EXPECT_EQ(w.world.service.requests("/v1/token").size(), 1u);
}

TEST(SystemBrowserSignIn, AWrongStateIsRefusedAndTheRightCallbackStillSignsIn) {
  BrowserWorld w;
  // Addresses are recorded but not loaded, so the test can visit the forged callback before the
  // real one.
  w.desktop->follows = false;
  w.state->startBrowserSignIn(false);
  const std::string connect = w.connectAddress();
  ASSERT_FALSE(connect.empty());
  const std::string callback = w.world.service.callbackFor(connect);
  // Swaps just the state value, up to the next "&"; the other parameters stay as the service gave
  // them.
  const std::string forged = std::regex_replace(callback, std::regex("state=[^&]*"), "state=forged");
  ASSERT_NE(forged, callback);

  const ChromiumPage refused = finish(w.browser->visit(forged));
  EXPECT_TRUE(refused.shows("The sign-in did not match.")) << refused.dom;
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  // A refused callback must leave the attempt open, or the second visit below could not finish it.
  EXPECT_TRUE(w.state->browserWaiting());
  EXPECT_TRUE(w.world.service.requests("/v1/token").empty());

  const ChromiumPage signedIn = finish(w.browser->visit(connect));
  EXPECT_TRUE(signedIn.shows("You are signed in.")) << signedIn.dom;
  EXPECT_TRUE(waitUntil([&] { return w.state->screen() == Screen::home; }));
}

TEST(SystemBrowserSignIn, ACancelledAttemptShowsTheCancelledPage) {
  // Cancelled on the account page, and cancelled in the application while the code is exchanged.
  for (const bool inApplication : {false, true}) {
    SCOPED_TRACE(inApplication ? "in the application" : "on the account page");
    BrowserWorld w;
    ServiceFault hold;
    hold.silent = true;
    // A silent token endpoint holds the exchange open, which gives the test time to cancel in the
    // middle of it.
    if (inApplication) w.world.service.setFault("/v1/token", hold);
    w.world.service.setConnectDenied(!inApplication);
    w.state->startBrowserSignIn(false);
    std::future<ChromiumPage> visit = w.desktop->takeVisit();
    if (inApplication) {
      // The request has to have reached the service first; an earlier cancel would test another
      // moment.
      ASSERT_TRUE(waitUntil([&] { return !w.world.service.requests("/v1/token").empty(); }, kBrowserMs));
      ASSERT_TRUE(waitUntil([&] { return w.state->busy(); }));
      w.state->stopBrowserSignIn();
      w.world.service.clearFault("/v1/token");
    }
    const ChromiumPage page = finish(std::move(visit));

    EXPECT_TRUE(page.shows("Sign-in was cancelled.")) << page.dom << page.log;
    EXPECT_EQ(w.state->screen(), Screen::signIn);
    EXPECT_FALSE(w.state->signedIn());
    EXPECT_FALSE(w.world.hasFile("license.json"));
  }
}

TEST(SystemBrowserSignIn, TheDeviceCodeIsApprovedOnTheServicesPage) {
  BrowserWorld w;
  w.world.service.setDeviceTiming(1, 900);
  w.state->useCode();
  // takeVisit returns an invalid future while nothing has been opened, so the opening is awaited
  // first.
  ASSERT_TRUE(waitUntil([&] { return !w.desktop->opened().empty(); }));
  const ChromiumPage page = finish(w.desktop->takeVisit());
  EXPECT_TRUE(page.shows(w.world.service.lastUserCode())) << page.dom;

  // The page's own "Approve" link, as a user would follow it.
  const ChromiumPage approved = w.approveOn(page);
  EXPECT_TRUE(approved.shows("Signed in as ada@example.com.")) << approved.dom;

  // The approval happens in the browser and the state has to learn of it by itself, hence the
  // longer bound.
  EXPECT_TRUE(waitUntil([&] { return w.state->screen() == Screen::home; }, kBrowserMs));
  EXPECT_TRUE(w.state->signedIn());
  EXPECT_TRUE(w.world.hasFile("license.json"));
}

}  // namespace
