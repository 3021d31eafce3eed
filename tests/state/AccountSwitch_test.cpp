// The account switch end to end: the switch's browser sign-in, then its completion with the
// service (confirm, or release of the old account), reported in the switch note.
#include <gtest/gtest.h>

#include <future>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitForRequests;
using statetest::waitUntil;

namespace {

// Sets up a signed-in account and a different one waiting in the browser, then drives the switch
// between them. switchThroughBrowser() starts the switch, follows the page last handed to the
// desktop and returns what the browser was shown; completion with the service can still be running
// at that point. Tests therefore place their faults before calling it and wait for the note or the
// requests afterwards. The old key is kept from the start because the switch replaces the stored
// sign-in.
struct SwitchWorld {
  // The world's clock runs ten times as fast. The old sign-in is stored before the state is made,
  // so the state begins with it.
  SwitchWorld() : world(10) {
    oldKey = world.storeSignIn("ada@example.com");
    world.service.setBrowserAccount("bob@example.com");
    state = world.makeState();
  }
  // Starts the switch and lets the browser come back; waits for the browser's page.
  BrowserVisit switchThroughBrowser() {
    state->switchAccount();
    EXPECT_TRUE(state->switching());
    auto visit = world.service.visitConnect(world.desktop->opened().back());
    // A wait of zero only asks whether the page is there, which leaves waitUntil free to run the
    // event loop; a blocking get() would hold up the thread that has to answer the browser.
    EXPECT_TRUE(waitUntil([&] { return visit.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return visit.get();
  }
  // Declared before the state, so it is destroyed after it and the state never outlives its
  // service and desktop.
  StateWorld world;
  std::string oldKey;
  std::unique_ptr<ManagerState> state;
};

TEST(AccountSwitch, ConfirmedSwitchFreesTheOldPlaceAndSaysSo) {
  SwitchWorld w;
  const BrowserVisit seen = w.switchThroughBrowser();
  EXPECT_NE(seen.body.find("You are signed in."), std::string::npos);
  // The browser gets its page before the confirm is answered, so the note needs a wait of its own.
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote().has_value(); }));
  EXPECT_EQ(w.state->switchNote()->line,
            "Switched to bob@example.com. ada@example.com's place on this computer is freed.");
  EXPECT_EQ(w.state->switchNote()->tone, NoteTone::good);
  EXPECT_EQ(w.state->switchNote()->retry, SwitchNote::Retry::none);
  EXPECT_EQ(w.state->accountEmail(), "bob@example.com");
  EXPECT_EQ(w.world.service.requests("/v1/switch/confirm").size(), 1u);
  // A confirm frees the old place by itself; a deactivation on top would be a second release.
  EXPECT_TRUE(w.world.service.requests("/v1/deactivate").empty());
  EXPECT_TRUE(waitForRequests(w.world.service, "/v1/release", 1));
  EXPECT_FALSE(w.state->core().pendingSwitch().has_value());
}

TEST(AccountSwitch, AnUnknownSwitchReleasesTheOldAccountWithItsOwnKey) {
  SwitchWorld w;
  // When the service does not know the switch, a confirm cannot free the old place, so the state
  // falls back to deactivating it.
  ServiceFault unknown = statetest::fault(404, "switch_not_found");
  w.world.service.setFault("/v1/switch/confirm", unknown);
  w.switchThroughBrowser();
  ASSERT_TRUE(waitForRequests(w.world.service, "/v1/deactivate", 1));
  // The body must carry the key from before the switch; the new one would release the account just
  // signed in.
  EXPECT_NE(w.world.service.requests("/v1/deactivate")[0].body.find(w.oldKey), std::string::npos);
  // A note alone is not the end, since one is also shown while the switch is being finished.
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote().has_value() && !w.state->finishingSwitch(); }));
  EXPECT_EQ(w.state->switchNote()->tone, NoteTone::good);
  EXPECT_EQ(w.state->accountEmail(), "bob@example.com");
}

TEST(AccountSwitch, ComingToTheFrontTwiceWhileTheConfirmWaitsSendsOneConfirm) {
  SwitchWorld w;
  ServiceFault hold;
  // The confirm reaches the service but gets no answer, which holds the switch in the middle.
  hold.silent = true;
  w.world.service.setFault("/v1/switch/confirm", hold);
  w.switchThroughBrowser();
  // Without this wait the calls below could come before the confirm is under way, and the test
  // would miss the overlap.
  ASSERT_TRUE(waitForRequests(w.world.service, "/v1/switch/confirm", 1));
  w.state->cameToFront();
  w.state->cameToFront();
  w.world.service.clearFault("/v1/switch/confirm");
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote().has_value() && !w.state->finishingSwitch(); }));
  // Gives a second confirm time to arrive before the count; checking at once could pass too early.
  spin(200);
  EXPECT_EQ(w.world.service.requests("/v1/switch/confirm").size(), 1u);
}

TEST(AccountSwitch, WithoutAnAnswerTheSwitchStaysPendingAndTheRetryFinishesIt) {
  SwitchWorld w;
  ServiceFault down = statetest::fault(503);
  w.world.service.setFault("/v1/switch/confirm", down);
  w.switchThroughBrowser();
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote().has_value(); }));
  EXPECT_EQ(w.state->switchNote()->line, "Finishing the switch...");
  EXPECT_EQ(w.state->switchNote()->retry, SwitchNote::Retry::finish);
  // The switch stays recorded, which is what the retry picks up.
  EXPECT_TRUE(w.state->core().pendingSwitch().has_value());

  w.world.service.clearFault("/v1/switch/confirm");
  w.state->retrySwitch();
  // The unfinished note is already there, so the wait is for its tone to turn good and not for a
  // note to exist.
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote()->tone == NoteTone::good; }));
  // The failed confirm and the one from the retry.
  EXPECT_EQ(w.world.service.requests("/v1/switch/confirm").size(), 2u);
}

TEST(AccountSwitch, ARefusedConfirmPutsTheOldAccountBack) {
  SwitchWorld w;
  ServiceFault refused = statetest::fault(403, "switch_refused", "Not allowed.");
  w.world.service.setFault("/v1/switch/confirm", refused);
  w.switchThroughBrowser();
  // Waits for finishing to end as well, so that the account read below is the restored one.
  ASSERT_TRUE(waitUntil([&] { return w.state->switchNote().has_value() && !w.state->finishingSwitch(); }));
  EXPECT_EQ(w.state->switchNote()->tone, NoteTone::bad);
  EXPECT_TRUE(w.state->switchNote()->line.startsWith("Still signed in as ada@example.com."));
  EXPECT_EQ(w.state->accountEmail(), "ada@example.com");
  EXPECT_EQ(w.state->screen(), Screen::home);
}

TEST(AccountSwitch, ACancelledBrowserEndsInABadNoteOfferingToStartAgain) {
  SwitchWorld w;
  w.world.service.setConnectDenied(true);
  w.switchThroughBrowser();
  // No wait is needed: the outcome is already in the state when the browser has its page.
  ASSERT_TRUE(w.state->switchNote().has_value());
  EXPECT_EQ(w.state->switchNote()->tone, NoteTone::bad);
  EXPECT_EQ(w.state->switchNote()->retry, SwitchNote::Retry::start);
  // During a switch the failure belongs in the note; the sign-in line would speak to a user who is
  // still signed in.
  EXPECT_TRUE(w.state->signInLine().isEmpty());
  EXPECT_EQ(w.state->accountEmail(), "ada@example.com");
}

TEST(AccountSwitch, NothingStartsWhileBusyOrSignedOut) {
  SwitchWorld w;
  const SwitchNote kept{"kept", NoteTone::info, SwitchNote::Retry::none};
  w.state->setSwitchNote(kept);
  w.state->setBusy(true);
  w.state->switchAccount();
  // The earlier note is untouched, so the call gave up before changing anything.
  EXPECT_EQ(w.state->switchNote(), kept);
  EXPECT_TRUE(w.world.desktop->opened().empty());

  // A world without a stored sign-in: there is no account to switch from.
  StateWorld signedOut;
  auto state = signedOut.makeState();
  state->switchAccount();
  EXPECT_FALSE(state->switching());
  EXPECT_TRUE(signedOut.desktop->opened().empty());
}

}  // namespace
