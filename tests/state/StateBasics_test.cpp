// The manager state's object before any operation: what a fresh state publishes, how assignments
// are announced, how the values compare, and the answers about busy work and closing.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "main/platform/installer/InstallError.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::StateWorld;

namespace {

TEST(StateBasics, FreshStateWithoutSignInPublishesItsInitialValuesAndSendsNothing) {
  StateWorld world;
  auto state = world.makeState();

  EXPECT_EQ(state->screen(), Screen::signIn);
  EXPECT_FALSE(state->signedIn());
  EXPECT_TRUE(state->accountEmail().isEmpty());
  EXPECT_TRUE(state->signInLine().isEmpty());  // no reason stored
  EXPECT_TRUE(state->browserOpened());
  EXPECT_TRUE(state->removalEverything());
  for (bool flag :
       {state->busy(), state->codeProblem(), state->browserWaiting(), state->browserFinishing(), state->switching(),
        state->updateNoticed(), state->checking(), state->releaseOffline(), state->selfUpdate().running(),
        state->installLineIsProblem(), state->closeWarned(), state->setupFinished(), state->setupInstalling(),
        state->supportAddressShown(), state->supportCopied()}) {
    EXPECT_FALSE(flag);
  }
  EXPECT_EQ(state->languageTick(), 0);
  EXPECT_TRUE(state->rows().isEmpty());
  EXPECT_TRUE(state->rowNotes().isEmpty());
  EXPECT_TRUE(state->errors().isEmpty());
  EXPECT_FALSE(state->release().has_value());
  EXPECT_FALSE(state->switchNote().has_value());
  EXPECT_FALSE(state->installingRow().has_value());
  EXPECT_FALSE(state->holderPrompt().has_value());
  EXPECT_FALSE(state->removal().has_value());
  EXPECT_FALSE(state->releaseAsked());

  statetest::spin(100);
  EXPECT_TRUE(world.service.requests().empty());
}

TEST(StateBasics, StoredSignInOpensHomeOrSetupWithoutAReasonLine) {
  StateWorld world;
  world.storeSignIn("ada@example.com");

  auto home = world.makeState();
  EXPECT_EQ(home->screen(), Screen::home);
  EXPECT_TRUE(home->signedIn());
  EXPECT_EQ(home->accountEmail(), "ada@example.com");
  EXPECT_TRUE(home->signInLine().isEmpty());

  auto setup = world.makeState([](ManagerSetup& made) { made.runsAsSetup = true; });
  EXPECT_EQ(setup->screen(), Screen::setup);
  setup->setSetupFinished(true);
  EXPECT_EQ(setup->homeScreen(), Screen::setupDone);
}

TEST(StateBasics, EveryAssignmentIsAnnouncedEqualValuesToo) {
  StateWorld world;
  auto state = world.makeState();
  QSignalSpy spy(state.get(), &ManagerState::changed);

  state->setBusy(false);
  state->setBusy(false);
  state->setUpdateLine("x");
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toString(), "busy");
  EXPECT_EQ(spy.at(2).at(0).toString(), "updateLine");

  // The host of an open request is announced only when it changes.
  spy.clear();
  state->setHost("/Applications/Adobe Illustrator 2026/Adobe Illustrator.app");
  state->setHost("/Applications/Adobe Illustrator 2026/Adobe Illustrator.app");
  state->setHost("");
  EXPECT_EQ(spy.count(), 1);
}

TEST(StateBasics, ClearingTheJobClearsTheCloseWarning) {
  StateWorld world;
  auto state = world.makeState();

  state->setInstallingRow(QString("/a"));
  EXPECT_FALSE(state->closeAllowed());
  EXPECT_TRUE(state->closeWarned());
  EXPECT_EQ(state->closeLine(), "Tarnwick is being installed. Please wait.");
  state->setInstallingRow(QString("/b"));  // another row: the warning stays
  EXPECT_TRUE(state->closeWarned());
  state->setInstallingRow(std::nullopt);
  EXPECT_FALSE(state->closeWarned());
  EXPECT_TRUE(state->closeLine().isEmpty());

  state->setSetupInstalling(true);
  EXPECT_FALSE(state->closeAllowed());
  state->setSetupInstalling(true);
  EXPECT_TRUE(state->closeWarned());
  state->setSetupInstalling(false);
  EXPECT_FALSE(state->closeWarned());
}

TEST(StateBasics, BusyWorkFollowsTheRunningJobFirstMatchWins) {
  StateWorld world;
  auto state = world.makeState();
  RemovalScreen running;
  running.running = true;

  struct Case {
    const char* name;
    bool removalRunning;
    bool row;
    bool setup;
    TWBusyWork work;
    bool installing;
  };
  const Case cases[] = {
      {"nothing", false, false, false, 0, false},      {"removal and install", true, true, false, 3, true},
      {"removal alone", true, false, false, 3, false}, {"install", false, true, false, 1, true},
      {"setup", false, false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->setRemoval(c.removalRunning ? std::optional<RemovalScreen>(running) : std::nullopt);
    state->setInstallingRow(c.row ? std::optional<QString>("/a") : std::nullopt);
    state->setSetupInstalling(c.setup);
    EXPECT_EQ(state->busyWork(), c.work);
    EXPECT_EQ(state->jobRuns(kInstallJobs), c.installing);
    EXPECT_EQ(state->closeAllowed(), c.work == 0);
  }
  // Nothing running: closing is allowed and a warning from before stays, yet shows no line.
  state->setRemoval(std::nullopt);
  state->setInstallingRow(std::nullopt);
  state->setSetupInstalling(false);
  state->setCloseWarned(true);
  EXPECT_TRUE(state->closeAllowed());
  EXPECT_TRUE(state->closeWarned());
  EXPECT_TRUE(state->closeLine().isEmpty());

  // The manager's own update is work of its own kind: no job on plug-ins, and no close refused.
  SelfUpdate updating;
  updating.phase = SelfUpdate::Phase::preparing;
  state->setSelfUpdate(updating);
  EXPECT_TRUE(state->jobRuns(kAnyJob));
  EXPECT_FALSE(state->jobRuns(kPluginJobs));
  EXPECT_EQ(state->busyWork(), kBusyNothing);
}

TEST(StateBasics, ReleaseQuietOnlyWithoutReleaseAndWithTheUpToDateLine) {
  StateWorld world;
  auto state = world.makeState();
  EXPECT_FALSE(state->releaseQuiet());  // empty line
  state->setReleaseLine(QString::fromStdString(TWManagerCore::releaseNotYetLine()));
  EXPECT_TRUE(state->releaseQuiet());
  state->setReleaseLine("Something else");
  EXPECT_FALSE(state->releaseQuiet());
}

TEST(StateBasics, BrowserNameDropsTheApplicationEnding) {
  StateWorld world;
  auto state = world.makeState();
  for (const auto& [shown, expected] : std::vector<std::pair<std::string, QString>>{
           {"Firefox.app", "Firefox"}, {"Firefox", "Firefox"}, {"", ""}, {".app", ""}}) {
    world.desktop->browserName = shown;
    EXPECT_EQ(state->browserName(), expected) << shown;
  }
}

TEST(StateBasics, InstallErrorsMapToTheirFailureRows) {
  const std::vector<std::pair<InstallError, std::optional<TWFailure>>> cases = {
      {InstallError::running("Adobe Illustrator 2026"), 14},
      {InstallError::download("line"), 15},
      {InstallError::noFile(), 15},
      {InstallError::linkExpired(), 15},
      {InstallError::damaged(), 16},
      {InstallError::signature(), 17},
      {InstallError::failed(true), 18},
      {InstallError::failed(false), 18},
      {InstallError::unzip(), 18},
      {InstallError::cancelled(), std::nullopt},
  };
  for (const auto& [error, failure] : cases) EXPECT_EQ(installFailure(error), failure) << error.what();
}

TEST(StateBasics, ValuesCompareTextsCanonicallyAndEveryField) {
  const QString composed = QString::fromUtf8("caf\xc3\xa9");     // é as one code point
  const QString decomposed = QString::fromUtf8("cafe\xcc\x81");  // e + combining acute
  EXPECT_EQ((RowNote{composed, true}), (RowNote{decomposed, true}));
  EXPECT_NE((RowNote{"a", false}), (RowNote{"a", false, false, false, QString("1|2|true|true")}));
  EXPECT_NE((HolderPrompt{1, "t", "p", "c", "w", "s"}), (HolderPrompt{2, "t", "p", "c", "w", "s"}));
  EXPECT_NE((SwitchNote{"l", NoteTone::bad, SwitchNote::Retry::start}),
            (SwitchNote{"l", NoteTone::bad, SwitchNote::Retry::finish}));
  EXPECT_EQ((ShownError{"TW-X", composed, "a", "d", "l", "c"}), (ShownError{"TW-X", decomposed, "a", "d", "l", "c"}));
}

TEST(StateBasics, ErrorKeysAreIndependentCards) {
  StateWorld world;
  auto state = world.makeState();
  const ShownError card{"TW-SIGNIN-NET", "", "", "", "", ""};
  state->setError(ErrorKey::signIn, card);
  state->setError("/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", card);
  state->removeError(ErrorKey::signIn);
  EXPECT_EQ(state->errors().keys(), QStringList{"/Applications/Adobe Illustrator 2026/Adobe Illustrator.app"});
}

}  // namespace
