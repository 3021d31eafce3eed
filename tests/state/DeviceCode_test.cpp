// The device-code sign-in against the local test service: approval, slow-downs, service errors in
// a row, refusal, expiry and cancelling.
#include <gtest/gtest.h>

#include <chrono>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitForRequests;
using statetest::waitUntil;
using namespace std::chrono_literals;

namespace {

// Drives the device-code sign-in of a ManagerState against the local test service. CodeWorld sets
// the service's poll interval and the code's lifetime and then makes the state; start() brings the
// state to the code screen and waits for a code, and polls() counts the poll requests the service
// got. The tests then change the service's answers and wait until the screen, the line or the poll
// count follows.
struct CodeWorld {
  // The clock runs ten times as fast as real time, so a poll interval of 5 s passes in about half
  // a real second.
  explicit CodeWorld(int interval = 1, int expiresIn = 900) : world(10) {
    world.service.setDeviceTiming(interval, expiresIn);
    state = world.makeState();
  }
  // Starts the code sign-in and waits for the code.
  void start() {
    state->useCode();
    EXPECT_EQ(state->screen(), Screen::code);
    EXPECT_EQ(state->codeLine(), "Asking for a code...");
    EXPECT_TRUE(waitUntil([&] { return !state->userCode().isEmpty(); }));
  }
  std::size_t polls() const { return world.service.requests("/v1/device/poll").size(); }

  // Members are destroyed in reverse order, so the state goes before the world it was made from.
  StateWorld world;
  std::unique_ptr<ManagerState> state;
};

TEST(DeviceCode, ShowsTheCodeOpensThePageAndSignsInOnApproval) {
  CodeWorld w;
  w.state->copyCode();
  EXPECT_TRUE(w.world.clipboard->texts().empty());  // no code yet
  w.start();
  EXPECT_EQ(w.state->userCode().toStdString(), w.world.service.lastUserCode());
  EXPECT_EQ(w.state->codeLine(), "Approve this computer in the browser. Waiting...");
  EXPECT_FALSE(w.world.desktop->opened().empty());
  w.state->copyCode();
  EXPECT_EQ(w.world.clipboard->text(), w.world.service.lastUserCode());

  w.world.service.approveDevice();
  ASSERT_TRUE(waitUntil([&] { return w.state->screen() == Screen::home; }));
  EXPECT_TRUE(w.state->signedIn());
}

TEST(DeviceCode, EachSlowDownLengthensTheWaitByFiveSeconds) {
  CodeWorld w;
  w.start();
  std::vector<Clock::Instant> polledAt;
  auto nextPoll = [&] {
    // The count is taken before the wait, so only a poll that arrives after this call ends it.
    const std::size_t before = w.polls();
    EXPECT_TRUE(waitUntil([&] { return w.polls() > before; }));
    polledAt.push_back(w.world.clock->now());
  };
  w.world.service.slowDownDevice();
  nextPoll();  // answers slow_down: the wait becomes 6 s
  w.world.service.slowDownDevice();
  nextPoll();  // slow_down again: 11 s
  w.world.service.approveDevice();
  nextPoll();
  ASSERT_TRUE(waitUntil([&] { return w.state->screen() == Screen::home; }));
  // The interval starts at 1 s, so the waits are 1 + 5 = 6 s and 6 + 5 = 11 s of the world's
  // clock. The bounds lie half a second lower, as the instants are taken when the test notices a
  // poll and not when it is sent.
  EXPECT_GE(polledAt[1] - polledAt[0], 5500ms);
  EXPECT_GE(polledAt[2] - polledAt[1], 10500ms);
}

TEST(DeviceCode, FourServerErrorsInARowStopButFewerAreTolerated) {
  CodeWorld w;
  ServiceFault unavailable = statetest::fault(503);
  unavailable.times = 3;
  w.world.service.setFault("/v1/device/poll", unavailable);
  w.start();
  // Three 503s, then pending answers: the count starts again.
  ASSERT_TRUE(waitUntil([&] { return w.polls() >= 5; }));
  // Five polls are the three failed ones and at least two that were answered normally, so the code
  // screen has outlived the errors.
  EXPECT_EQ(w.state->screen(), Screen::code);

  unavailable.times = -1;
  w.world.service.setFault("/v1/device/poll", unavailable);
  const std::size_t before = w.polls();
  ASSERT_TRUE(waitUntil([&] { return w.state->screen() == Screen::signIn; }));
  EXPECT_EQ(w.state->signInLine(), "Sign-in did not finish. Try again.");
  // Exactly four proves the restart of the count: had the three earlier errors still counted, one
  // more would have ended the sign-in.
  EXPECT_EQ(w.polls() - before, 4u);
  spin(300);
  EXPECT_EQ(w.polls() - before, 4u);  // nothing after the stop
}

TEST(DeviceCode, ARefusalAndTheDeadlineEndOnTheSignInScreenWithTheirLines) {
  {
    CodeWorld w;
    w.start();
    w.world.service.denyDevice();
    ASSERT_TRUE(waitUntil([&] { return w.state->screen() == Screen::signIn; }));
    EXPECT_EQ(w.state->signInLine(), "Sign-in declined. Nothing was connected.");
  }
  {
    // With a poll each second and a code that lives 3 s, there is room for three polls at most.
    CodeWorld w(1, 3);
    w.start();
    ASSERT_TRUE(waitUntil([&] { return w.state->screen() == Screen::signIn; }));
    EXPECT_EQ(w.state->signInLine(), "The code ran out. Start again.");
    EXPECT_LE(w.polls(), 3u);
  }
}

TEST(DeviceCode, CancellingDuringASleepSendsNothingMore) {
  // The interval of 5 s leaves time to cancel before the first poll, which is why the count below
  // must be zero.
  CodeWorld w(5);
  w.start();
  w.state->cancelCode();
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  spin(1200);  // two intervals of the clock
  EXPECT_EQ(w.polls(), 0u);
}

TEST(DeviceCode, ABrowserSignInStartedWhilePollingEndsThePolling) {
  CodeWorld w;
  w.start();
  ASSERT_TRUE(waitUntil([&] { return w.polls() >= 1; }));
  w.state->startBrowserSignIn(false);
  // The approval comes after the switch to the browser, so a poller still at work would fetch the
  // key and open the home screen.
  w.world.service.approveDevice();
  const std::size_t before = w.polls();
  spin(500);
  EXPECT_LE(w.polls(), before + 1);  // at most the poll already under way
  EXPECT_NE(w.state->screen(), Screen::home);
  EXPECT_FALSE(w.state->core().hasKey());
  w.state->stopBrowserSignIn();
}

TEST(DeviceCode, AFailedStartStaysOnTheCodeScreenWithTheProblemLine) {
  CodeWorld w;
  ServiceFault broken = statetest::fault(500);
  w.world.service.setFault("/v1/device/start", broken);
  w.state->useCode();
  ASSERT_TRUE(waitUntil([&] { return w.state->codeProblem(); }));
  EXPECT_EQ(w.state->screen(), Screen::code);
  EXPECT_FALSE(w.state->codeLine().isEmpty());
  EXPECT_NE(w.state->codeLine(), "Asking for a code...");
}

}  // namespace
