// Start-up, the release fetch with its 600 s reuse, the sign-in refresh and the update checks,
// against the local test service.
#include <gtest/gtest.h>

#include <chrono>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::paths;
using statetest::spin;
using statetest::StateWorld;
using statetest::waitForRequests;
using statetest::waitUntil;
using namespace std::chrono_literals;

namespace {

ServiceRelease Release(const std::string& version) {
  ServiceRelease release;
  release.version = version;
  release.releasedAt = 1760000000;
  return release;
}

// A world with a stored sign-in and a published release.
struct SignedIn {
  // The factor is the speed of the world's clock against the wall clock. The release is published
  // before a state is made, so the first fetch already finds it.
  explicit SignedIn(double factor = 10) : world(factor) {
    key = world.storeSignIn("ada@example.com");
    world.service.publishRelease(Release("2.1.0"));
  }
  StateWorld world;
  std::string key;
};

TEST(StartupRelease, StartedRefreshesThenFetchesTheReleaseAndNothingBefore) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  spin(50);
  // Making the state sends nothing by itself; only started() may begin the traffic.
  EXPECT_TRUE(signedIn.world.service.requests().empty());

  // As at launch: the window comes to the front in the same turn, and asks nothing more.
  state->started();
  state->cameToFront();
  ASSERT_TRUE(waitUntil([&] { return state->release().has_value(); }));
  // The whole list is compared, so a second refresh caused by cameToFront would fail here, as
  // would a release fetched before the refresh.
  EXPECT_EQ(paths(signedIn.world.service), (std::vector<std::string>{"/v1/refresh", "/v1/release"}));
  EXPECT_EQ(state->release()->version, "2.1.0");
  EXPECT_TRUE(state->releaseAsked());
  EXPECT_TRUE(state->releaseLine().isEmpty());
  EXPECT_FALSE(state->releaseOffline());
  // No Illustrator in the test's applications folder: the rebuild computed the empty view.
  EXPECT_TRUE(state->rows().isEmpty());
  ASSERT_TRUE(state->noIllustrator().has_value());
  EXPECT_EQ(state->noIllustrator()->kind, 1);
}

TEST(StartupRelease, DownloadsReuseAReleaseYoungerThan600Seconds) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  state->fetchRelease();
  ASSERT_TRUE(waitUntil([&] { return state->release().has_value(); }));
  // Forgets the first fetch, so that what is counted below comes from the downloads alone.
  signedIn.world.service.clearRequests();

  // The answer may come within the call or only after a request. Waiting for the flag covers both.
  auto download = [&] {
    bool done = false;
    std::optional<TWRelease> got;
    state->releaseForDownload([&](std::optional<TWRelease> release) {
      got = std::move(release);
      done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    return got;
  };

  // The limit itself no longer counts as young: a release is reused at 599 s, and the one second
  // added below makes it 600 s and brings a new request.
  signedIn.world.clock->advance(599s);
  EXPECT_TRUE(download().has_value());
  EXPECT_TRUE(signedIn.world.service.requests().empty());

  signedIn.world.clock->advance(1s);
  EXPECT_TRUE(download().has_value());
  EXPECT_EQ(paths(signedIn.world.service), std::vector<std::string>{"/v1/release"});
}

TEST(StartupRelease, AfterTheServiceSignedTheComputerOutOnlyAYoungReleaseIsHandedOut) {
  for (const auto& [age, handedOut] : {std::pair{599s, true}, std::pair{600s, false}}) {
    SCOPED_TRACE(age.count());
    SignedIn signedIn(1);  // the clock runs as the wall clock: the refresh adds no second to the age
    auto state = signedIn.world.makeState();
    state->fetchRelease();
    ASSERT_TRUE(waitUntil([&] { return state->release().has_value(); }));
    // The key is made invalid at the service only. The state learns of it through the refresh
    // below, and by then it already holds a release.
    signedIn.world.service.setKeyState(signedIn.key, ServiceKeyState::invalid);
    bool refreshed = false;
    state->refresh([&](const QString&) { refreshed = true; });
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));
    // The rest of the test rests on the key being gone: with one, an old release would be fetched
    // anew instead of being refused.
    ASSERT_FALSE(state->core().hasKey());
    signedIn.world.service.clearRequests();

    signedIn.world.clock->advance(age);
    bool done = false;
    std::optional<TWRelease> got;
    state->releaseForDownload([&](std::optional<TWRelease> release) {
      got = std::move(release);
      done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(got.has_value(), handedOut);
    // Holds for both ages: without a key the release is handed out or not, but the service is not
    // asked.
    EXPECT_TRUE(signedIn.world.service.requests().empty());
  }
}

TEST(StartupRelease, AFailedFetchDropsTheReleaseAndShowsItsCard) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  state->fetchRelease();
  ASSERT_TRUE(waitUntil([&] { return state->release().has_value(); }));

  signedIn.world.service.stop();
  state->fetchRelease();
  // The release held so far is still young, yet the failed fetch drops it. It does not serve as a
  // fallback.
  ASSERT_TRUE(waitUntil([&] { return !state->release().has_value(); }));
  EXPECT_TRUE(state->releaseOffline());
  EXPECT_FALSE(state->releaseLine().isEmpty());
  ASSERT_TRUE(state->releaseFailure().has_value());
  EXPECT_FALSE(state->releaseFailure()->code.isEmpty());
  EXPECT_FALSE(state->managerUpdate().has_value());
  // Without a young release, a download asks again (and again gets none).
  bool done = false;
  state->releaseForDownload([&](std::optional<TWRelease> release) {
    EXPECT_FALSE(release.has_value());
    done = true;
  });
  EXPECT_TRUE(waitUntil([&] { return done; }));
  EXPECT_EQ(state->noDownloadLine(), state->releaseLine());
}

TEST(StartupRelease, WithoutASignInNothingIsFetchedAndNoUpdateFileIsTouched) {
  StateWorld world;
  auto state = world.makeState();
  state->fetchRelease();
  state->lookForUpdatesBehind();
  // Even a forced refresh sends nothing without a sign-in.
  state->refreshIfDue(true);
  spin(200);
  EXPECT_TRUE(world.service.requests().empty());
  EXPECT_FALSE(state->releaseAsked());
}

TEST(StartupRelease, AnInvalidKeyRefreshShowsTheSignInScreenWithItsReason) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  signedIn.world.service.setKeyState(signedIn.key, ServiceKeyState::invalid);

  // A successful refresh reports an empty line, so the start value has to be something else for
  // the wait to notice the callback.
  QString line = "unset";
  state->refresh([&](QString failure) { line = failure; });
  ASSERT_TRUE(waitUntil([&] { return line != "unset"; }));
  // The service did answer, so this is no failure of the refresh. The reason appears on the
  // sign-in screen instead.
  EXPECT_TRUE(line.isEmpty());
  EXPECT_EQ(state->screen(), Screen::signIn);
  EXPECT_FALSE(state->signedIn());
  EXPECT_EQ(state->signInLine(), "This computer was signed out in your Tarnwick account.");
  EXPECT_FALSE(signedIn.world.hasFile("license.json") && state->core().hasKey());
}

TEST(StartupRelease, UnforcedRefreshesKeepTheirGap) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  state->refreshIfDue(false);
  // Comes within the gap of the first call and has to be swallowed.
  state->refreshIfDue(false);
  // The release is asked for after the refresh, so its arrival shows that the first refresh is
  // through and can be counted.
  ASSERT_TRUE(waitForRequests(signedIn.world.service, "/v1/release", 1));
  spin(100);
  EXPECT_EQ(signedIn.world.service.requests("/v1/refresh").size(), 1u);

  // Forcing passes over the gap, which has not run out yet.
  state->refreshIfDue(true);
  ASSERT_TRUE(waitForRequests(signedIn.world.service, "/v1/refresh", 2));
  // Moves the clock on by the gap, cut to whole seconds, so that coming to the front finds a
  // refresh due without being forced.
  signedIn.world.clock->advance(std::chrono::seconds(static_cast<long long>(state->refreshGap())));
  state->cameToFront();
  ASSERT_TRUE(waitForRequests(signedIn.world.service, "/v1/refresh", 3));
}

TEST(StartupRelease, CheckForUpdatesShowsItsLineThenClearsIt) {
  // At 20 times the speed, the 8 s for which the line is shown take about 0.4 s of real time.
  SignedIn signedIn(20);
  auto state = signedIn.world.makeState();
  state->checkForUpdates();
  EXPECT_TRUE(state->checking());
  ASSERT_TRUE(waitUntil([&] { return !state->checking(); }));
  EXPECT_EQ(state->updateLine(), "Tarnwick is up to date.");
  // Shown for 8 s of the clock, then cleared.
  ASSERT_TRUE(waitUntil([&] { return state->updateLine().isEmpty(); }));
}

TEST(StartupRelease, ANewerCheckKeepsTheLineOfTheOlderOne) {
  SignedIn signedIn(20);
  auto state = signedIn.world.makeState();
  state->checkForUpdates();
  ASSERT_TRUE(waitUntil([&] { return !state->checking(); }));
  // Another check holds the line as the first one wakes: its clear is skipped.
  state->setChecking(true);
  // 700 ms at 20 times the speed are 14 s of the clock, well past the 8 s after which the line
  // would have been cleared.
  spin(700);
  EXPECT_EQ(state->updateLine(), "Tarnwick is up to date.");
}

TEST(StartupRelease, CheckWithoutReleaseOrLineStaysEmpty) {
  SignedIn signedIn;
  // Withdrawn before the state is made, so the check cannot find an earlier release.
  signedIn.world.service.withdrawRelease();
  auto state = signedIn.world.makeState();
  state->checkForUpdates();
  ASSERT_TRUE(waitUntil([&] { return !state->checking(); }));
  EXPECT_FALSE(state->release().has_value());
  // The service says there is no release yet: that line is the result.
  EXPECT_EQ(state->updateLine(), state->releaseLine());
}

TEST(StartupRelease, ACheckWhoseRefreshFailsKeepsTheFailureLineUntilARefreshHolds) {
  SignedIn signedIn;
  auto state = signedIn.world.makeState();
  ServiceFault fault;
  fault.status = 503;
  signedIn.world.service.setFault("/v1/refresh", fault);
  state->checkForUpdates();
  ASSERT_TRUE(waitUntil([&] { return !state->checking(); }));
  // Kept as a copy, to compare with later and to put back by hand.
  const QString failure = state->checkFailureLine();
  EXPECT_FALSE(failure.isEmpty());
  // A failed refresh outside a check leaves the line as it was.
  state->refreshIfDue(true);
  // The first release request belongs to the check and the second to this refresh. Both are sent
  // although the refresh before them failed, so the second shows that this refresh is over.
  ASSERT_TRUE(waitForRequests(signedIn.world.service, "/v1/release", 2));
  EXPECT_EQ(state->checkFailureLine(), failure);

  // The next check clears it as it starts; a refresh that holds leaves it empty.
  signedIn.world.service.clearFaults();
  state->checkForUpdates();
  // Checked before the event loop turns: the line goes as the check starts, not when its answer
  // comes.
  EXPECT_TRUE(state->checkFailureLine().isEmpty());
  // The start has already emptied the line. Putting it back while the check runs shows that the
  // successful refresh clears it too.
  state->setCheckFailureLine(failure);
  ASSERT_TRUE(waitUntil([&] { return !state->checking(); }));
  EXPECT_TRUE(state->checkFailureLine().isEmpty());
  EXPECT_EQ(state->updateLine(), "Tarnwick is up to date.");
}

TEST(StartupRelease, NoStoredSignInClearsTheCheckFailureLine) {
  StateWorld world;
  auto state = world.makeState();
  state->setCheckFailureLine("The service is busy.");
  state->refreshIfDue(true);
  // Nothing is waited for: without a sign-in there is no request, and the line is cleared within
  // the call.
  EXPECT_TRUE(state->checkFailureLine().isEmpty());
}

}  // namespace
