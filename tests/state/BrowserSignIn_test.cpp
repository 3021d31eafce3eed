// The browser sign-in end to end: the test plays the browser, following the connect address the
// state handed to the desktop, back to the state's loopback listener.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <future>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitForRequests;
using statetest::waitUntil;

namespace {

// Waits for the browser's visit while the state's event loop runs.
BrowserVisit finish(std::future<BrowserVisit>& visit) {
  // Asks with a zero wait so that the event loop keeps running between polls; get() alone would
  // block the thread that has to answer the browser, and neither would finish.
  EXPECT_TRUE(waitUntil([&] { return visit.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  return visit.get();
}

// Holds a signed-out state and counts how often it asks to come to the front.
// signInThroughBrowser() returns the visit unfinished, so a test can step in while the browser
// still waits; finish() then collects the page.
struct BrowserWorld {
  // The factor speeds up the world's clock; the timeout test passes a much larger one.
  explicit BrowserWorld(double factor = 10) : world(factor) {
    state = world.makeState();
    // The callback holds this, so the world has to stay where it was built while the state lives.
    state->setOnWantsFront([this] { ++fronts; });
  }
  // Starts a sign-in and lets the browser follow the page it was asked to open.
  std::future<BrowserVisit> signInThroughBrowser() {
    state->startBrowserSignIn(false);
    EXPECT_TRUE(state->browserWaiting());
    EXPECT_FALSE(world.desktop->opened().empty());
    // The last address is the one that counts, as an earlier attempt may have opened a page too.
    return world.service.visitConnect(world.desktop->opened().back());
  }
  StateWorld world;
  std::unique_ptr<ManagerState> state;
  int fronts = 0;
};

TEST(BrowserSignIn, SignsInEndToEndAndTellsTheBrowser) {
  BrowserWorld w;
  auto visit = w.signInThroughBrowser();
  const BrowserVisit seen = finish(visit);

  EXPECT_EQ(seen.status, 200);
  EXPECT_NE(seen.body.find("You are signed in."), std::string::npos);
  EXPECT_EQ(w.state->screen(), Screen::home);
  EXPECT_TRUE(w.state->signedIn());
  EXPECT_EQ(w.state->accountEmail(), "ada@example.com");
  EXPECT_FALSE(w.state->busy());
  EXPECT_FALSE(w.state->browserWaiting());
  EXPECT_EQ(w.fronts, 1);
  EXPECT_EQ(w.world.service.requests("/v1/token").size(), 1u);
  const QFileInfo licence(w.world.qpath("Tarnwick/license.json"));
  ASSERT_TRUE(licence.exists());
  // Qt keeps the group's bits in 0x0070 and the others' in 0x0007, so the mask covers both. The
  // bits at 0x0700 describe the current user and are left out.
  EXPECT_EQ(licence.permissions() & 0x0077, 0);  // no group or other access
  EXPECT_EQ(licence.permissions() & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner | QFile::WriteOwner);
  // The sign-in fetches the release afterwards.
  EXPECT_TRUE(waitForRequests(w.world.service, "/v1/release", 1));
}

TEST(BrowserSignIn, ALateTokenAnswerOfAStoppedAttemptIsDroppedAndTheBrowserToldItWasCancelled) {
  BrowserWorld w;
  ServiceFault hold;
  // The token request arrives but is not answered, so the attempt can be stopped half way.
  hold.silent = true;
  w.world.service.setFault("/v1/token", hold);
  auto visit = w.signInThroughBrowser();
  ASSERT_TRUE(waitForRequests(w.world.service, "/v1/token", 1));
  // The service seeing the request does not yet prove that the state is in its finishing phase, so
  // that is waited for too.
  ASSERT_TRUE(waitUntil([&] { return w.state->busy(); }));
  EXPECT_TRUE(w.state->browserFinishing());

  // The order matters: the attempt is stopped while the answer is still held, and clearing the
  // fault first could let the sign-in complete.
  w.state->stopBrowserSignIn();
  w.world.service.clearFault("/v1/token");
  const BrowserVisit seen = finish(visit);

  EXPECT_NE(seen.body.find("Sign-in was cancelled."), std::string::npos);
  EXPECT_FALSE(w.state->busy());
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  // The dropped answer must leave no key behind, or the next start would find the user signed in.
  EXPECT_FALSE(w.state->core().hasKey());
}

TEST(BrowserSignIn, ASecondStartEndsTheFirstWaitAndTheNewAttemptWorks) {
  BrowserWorld w;
  w.state->startBrowserSignIn(false);
  // A copy, because the second start adds its own address to the list.
  const std::string first = w.world.desktop->opened().back();
  auto visit = w.signInThroughBrowser();
  const BrowserVisit seen = finish(visit);
  EXPECT_EQ(w.state->screen(), Screen::home);
  EXPECT_NE(seen.body.find("You are signed in."), std::string::npos);
  EXPECT_NE(first, w.world.desktop->opened().back());  // a new state, a new port
  // The first attempt never reached the token step, so the one request belongs to the second.
  EXPECT_EQ(w.world.service.requests("/v1/token").size(), 1u);
}

TEST(BrowserSignIn, ABrowserThatReportsAnErrorEndsAsCancelledWithoutATokenRequest) {
  BrowserWorld w;
  w.world.service.setConnectDenied(true);
  auto visit = w.signInThroughBrowser();
  const BrowserVisit seen = finish(visit);
  EXPECT_NE(seen.body.find("Sign-in was cancelled."), std::string::npos);
  EXPECT_EQ(w.state->signInLine(), "Sign-in was cancelled.");
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  // The error comes in place of a code, so there is nothing to exchange for a token.
  EXPECT_TRUE(w.world.service.requests("/v1/token").empty());
  // The user is in the browser at this moment, so a cancelled attempt brings the manager forward
  // just as a finished one does.
  EXPECT_EQ(w.fronts, 1);
}

TEST(BrowserSignIn, ARefusedTokenShowsTheAnswersLineAndCardAndTheBrowserGetsBoth) {
  BrowserWorld w;
  ServiceFault refuse = statetest::fault(400, "invalid_grant");
  // The browser's part succeeds here and the exchange after it is refused, so the page has to
  // report a failure that came later than the callback.
  w.world.service.setFault("/v1/token", refuse);
  auto visit = w.signInThroughBrowser();
  const BrowserVisit seen = finish(visit);

  EXPECT_EQ(w.state->screen(), Screen::signIn);
  EXPECT_FALSE(w.state->signInLine().isEmpty());
  // Checked before the lookup below, which would give an empty card for a missing key and hide the
  // cause.
  ASSERT_TRUE(w.state->errors().contains(ErrorKey::signIn));
  const ShownError card = w.state->errors()[ErrorKey::signIn];
  EXPECT_EQ(card.code, "TW-SIGNIN-EXPIRED");
  // The page carries the line and the card's advice (compared by their first words: the page escapes HTML).
  EXPECT_NE(seen.body.find(w.state->signInLine().left(12).toStdString()), std::string::npos) << seen.body;
  EXPECT_NE(seen.body.find(card.action.left(12).toStdString()), std::string::npos) << seen.body;
}

TEST(BrowserSignIn, NoCallbackWithinTheWaitShowsTheTimeoutCard) {
  BrowserWorld w(2000);  // 600 s pass in 0.3 s
  w.state->startBrowserSignIn(false);
  ASSERT_TRUE(waitUntil([&] { return !w.state->browserWaiting(); }));
  EXPECT_EQ(w.state->signInLine(), "Sign-in did not finish. Try again.");
  ASSERT_TRUE(w.state->errors().contains(ErrorKey::signIn));
  EXPECT_EQ(w.state->errors()[ErrorKey::signIn].code, "TW-SIGNIN-TIMEOUT");
  // No browser came back, so the manager stays where it is and does not push itself in front.
  EXPECT_EQ(w.fronts, 0);
}

TEST(BrowserSignIn, LinkOperationsNeedARunningAttempt) {
  BrowserWorld w;
  // Before the first start there is no address, so neither call may touch the clipboard or the
  // desktop.
  w.state->copyBrowserLink();
  w.state->openBrowserAgain();
  EXPECT_TRUE(w.world.clipboard->texts().empty());
  EXPECT_TRUE(w.world.desktop->opened().empty());

  // The desktop refuses to open the page but still records the address, which lets the copied link
  // be compared with it.
  w.world.desktop->opens = false;
  w.state->startBrowserSignIn(false);
  EXPECT_FALSE(w.state->browserOpened());
  w.state->copyBrowserLink();
  EXPECT_EQ(w.world.clipboard->text(), w.world.desktop->opened().back());
  w.world.desktop->opens = true;
  // The same attempt is still running, and a successful open sets the flag that the failed one had
  // left off.
  w.state->openBrowserAgain();
  EXPECT_TRUE(w.state->browserOpened());
  // Ends the attempt, which would otherwise still be waiting for its callback when the test is
  // over.
  w.state->stopBrowserSignIn();
}

}  // namespace
