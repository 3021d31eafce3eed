#include "tools/screenrender/Scenes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QTemporaryDir>

#include <memory>

#include "core/account/LicenseFile.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"

#include "facade/TWManagerCore.h"
#include "main/platform/installer/InstallError.h"
#include "main/platform/language/L.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"
#include "tests/screens/SceneData.h"

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

using scenedata::release;
using scenedata::row;

void twoRows(ManagerState& state, const std::string& installed2025 = "2.0.0", const std::string& installed2026 = "") {
  state.setRows({row(state, "2025", "29.0", installed2025), row(state, "2026", "30.0", installed2026)});
}

// Fifty Illustrators, every third with an older plug-in, in a window that cannot show them all.
constexpr int kManyRowsHeight = 700;
void manyRows(ManagerState& state) {
  QList<RowState> rows;
  for (int i = 0; i < 50; ++i) {
    rows.append(row(state, QString::number(1977 + i), i % 2 == 0 ? "29.0" : "30.0", i % 3 == 0 ? "2.0.0" : ""));
  }
  state.setRows(rows);
}

ShownError error(ManagerState& state, const QString& code) {
  ShownError shown;
  shown.code = code;
  shown.codeLine = qs(L("Error code: {code}", {{"code", code.toStdString()}}));
  shown.action = qs(L("Try again in a few minutes."));
  shown.details = "details";
  shown.label = qs(L("Copy details"));
  shown.copied = qs(L("Details copied."));
  (void)state;
  return shown;
}

ManagerUpdateOffer managerOffer() {
  ManagerUpdateOffer offer;
  offer.line = qs(L("Tarnwick Manager {version} is available.", {{"version", "1.2.0"}}));
  offer.primary = qs(L("Update"));
  return offer;
}

HolderPrompt askingPrompt() {
  HolderPrompt prompt;
  prompt.state = 1;
  prompt.title = qs(L("Close {illustrator} to install Tarnwick. Save your files first.",
                      {{"illustrator", "Adobe Illustrator 2025"}}));
  prompt.primary = qs(L("Close and continue"));
  prompt.cancel = qs(L("Cancel"));
  return prompt;
}

}  // namespace

QList<Scene> allScenes() {
  QList<Scene> scenes;
  // ---- Sign-in
  scenes.append({"signin-first", false, false, [](ManagerState& s) { s.setRows({}); }});
  scenes.append({"signin-expired-rows", false, false, [](ManagerState& s) {
                   s.setSignInLine(qs(TWManagerCore::signInStripLine(1)));
                   twoRows(s);
                 }});
  scenes.append({"signin-server", false, false, [](ManagerState& s) { s.setError(ErrorKey::signIn, error(s, "TW-SIGNIN-SERVER")); }});
  scenes.append({"signin-strip", false, false, [](ManagerState& s) {
                   s.setSignInLine(qs(L("Could not reach the Tarnwick server. Check your internet connection.")));
                   s.setError(ErrorKey::signIn, error(s, "TW-SIGNIN-NET"));
                 }});
  scenes.append({"signin-signedout-note", false, false, [](ManagerState& s) {
                   s.setSignInLine(qs(TWManagerCore::signInStripLine(2)));
                   s.setSignInLine(QStringLiteral("You signed out. This computer may still count on your account."));
                   s.setSignOutLink(qs(TWManagerCore::manageAccount()));
                   s.setSignOutDetails(qs(TWManagerCore::signOutDetail()));
                 }});
  scenes.append({"signin-holder", false, false, [](ManagerState& s) {
                   twoRows(s);
                   s.setHolderPrompt(askingPrompt());
                 }});
  // ---- Browser wait and code
  scenes.append({"browser-opened", false, false, [](ManagerState& s) {
                   s.setBrowserWaiting(true);
                   s.setBrowserOpened(true);
                 }});
  scenes.append({"browser-not-opened-problem", false, false, [](ManagerState& s) {
                   s.setBrowserWaiting(true);
                   s.setBrowserOpened(false);
                   s.setSignInLine(qs(L("Sign-in did not finish. Try again.")));
                 }});
  scenes.append({"browser-finishing", false, false, [](ManagerState& s) {
                   s.setBrowserWaiting(true);
                   s.setBrowserFinishing(true);
                 }});
  scenes.append({"browser-switch", false, true, [](ManagerState& s) {
                   s.setScreen(Screen::home);
                   s.setSwitching(true);
                   s.setBrowserWaiting(true);
                   s.setBrowserOpened(false);
                 }});
  scenes.append({"code-asking", false, false, [](ManagerState& s) {
                   s.setScreen(Screen::code);
                   s.setCodeLine(qs(L("Asking for a code...")));
                 }});
  scenes.append({"code-letters", false, false, [](ManagerState& s) {
                   s.setScreen(Screen::code);
                   s.setUserCode(QStringLiteral("WDJB-MJHT"));
                   s.setCodeLine(qs(L("Approve this Mac in the browser. Waiting...")));
                 }});
  scenes.append({"code-problem", false, false, [](ManagerState& s) {
                   s.setScreen(Screen::code);
                   s.setUserCode(QStringLiteral("WDJB-MJHT"));
                   s.setCodeLine(qs(L("Could not reach the Tarnwick server. Check your internet connection.")));
                   s.setCodeProblem(true);
                 }});
  // ---- Home
  scenes.append({"home-rows", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setReleaseLine(qs(TWManagerCore::releaseNotYetLine()));
                 }});
  scenes.append({"home-empty", false, true, [](ManagerState& s) { s.setRows({}); }});
  Scene homeMany{"home-many-rows", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   manyRows(s);
                 }};
  homeMany.heightLimit = kManyRowsHeight;
  scenes.append(homeMany);
  scenes.append({"home-offline", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseOffline(true);
                   s.setReleaseLine(qs(L("No internet connection.")));
                 }});
  scenes.append({"home-checking-update", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setChecking(true);
                   s.setManagerUpdate(managerOffer());
                 }});
  scenes.append({"home-check-failed", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setCheckFailureLine(qs(L("Could not reach the license server. Check the internet connection and try again.")));
                 }});
  scenes.append({"home-waiting-close", false, true, [](ManagerState& s) {
                   twoRows(s);
                   HolderPrompt prompt;
                   prompt.state = 2;
                   prompt.waiting = qs(L("Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.",
                                         {{"illustrator", "Adobe Illustrator 2025"}}));
                   prompt.stillOpen = qs(L("Illustrator is still open - finish in Illustrator, or Cancel."));
                   prompt.cancel = qs(L("Cancel"));
                   s.setHolderPrompt(prompt);
                 }});
  scenes.append({"home-closing-refused", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setInstallingRow(s.rows().first().id());
                   s.closeAllowed();
                 }});
  scenes.append({"home-support-card", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setSupportAddressShown(true);
                   s.setSupportCopied(true);
                 }});
  scenes.append({"home-update-all", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.0.0", "2.0.0");
                 }});
  scenes.append({"home-install-all-busy", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "", "");
                   s.setInstallingRow(s.rows()[0].id());
                 }});
  scenes.append({"home-notes", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSwitchNote(SwitchNote{qs(L("Switched to {to}.", {{"to", "grace@example.com"}})), NoteTone::good});
                   s.setAccountPageLink(QUrl(QStringLiteral("https://accounts.example.com/devices")));
                 }});
  scenes.append({"home-switch-retry", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSwitchNote(SwitchNote{qs(L("Could not save the new sign-in ({code}).", {{"code", "TW-SWITCH-SAVE"}})),
                                              NoteTone::bad, SwitchNote::Retry::finish});
                 }});
  scenes.append({"home-holder-asking", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setHolderPrompt(askingPrompt());
                 }});
  scenes.append({"home-manager-update-failed", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setManagerUpdate(managerOffer());
                   s.setManagerUpdateFailure(qs(L("Could not verify the update.")));
                   s.setError(ErrorKey::managerUpdate, error(s, "TW-UPDATE-SIG"));
                 }});
  scenes.append({"home-manager-updating", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setManagerUpdate(managerOffer());
                   s.setManagerUpdating(true);
                 }});
  scenes.append({"home-host", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.0.0");
                   s.setHost(s.rows()[1].illustrator.appURL);
                 }});
  scenes.append({"home-update-line", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setUpdateLine(qs(L("The update could not be checked ({why}) and is not offered.",
                                        {{"why", "the server did not answer"}})));
                 }});
  // A pre-release left installed: the update's status is long enough to wrap beside its buttons.
  scenes.append({"home-row-status-wraps", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.0.0-beta.12+build.20261201", "");
                 }});
  scenes.append({"home-release-failure", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseFailure(error(s, "TW-RELEASE-SIG"));
                 }});
  scenes.append({"home-signout-choice", false, true, [](ManagerState& s) {
                   twoRows(s);
                   constexpr TWReleaseOutcome refused = 1;
                   const TWSignOutView view = TWManagerCore::signOutViewForOutcome(
                       refused, "ada@example.com", "The license server refused the request.", false);
                   s.setError(ErrorKey::signOut, s.shownError(TWManagerCore::failureOfSignOutOutcome(refused), 0));
                   s.setSignOutChoice(SignOutChoice{qs(view.line), qs(view.note), qs(view.reason), qs(view.primary),
                                                    qs(view.secondary)});
                 }});
  scenes.append({"home-empty-choose-line", false, true, [](ManagerState& s) {
                   s.setRows({});
                   s.setChooseLine(qs(L("No Illustrator in that folder. Choose one like Adobe Illustrator 2026.")));
                 }});
  // ---- Profile
  scenes.append({"profile", false, true, [](ManagerState& s) { s.setScreen(Screen::profile); }});
  // The desktop's language named in the interface language: the value wraps where it is long.
  scenes.append({"profile-long-language", false, true, [](ManagerState& s) { s.setScreen(Screen::profile); }, "id"});
  // ---- Setup
  scenes.append({"setup-checking", true, true, [](ManagerState& s) { twoRows(s); }});
  Scene setupMany{"setup-many-rows", true, true, [](ManagerState& s) {
                    s.setRelease(release());
                    manyRows(s);
                    s.setSetupTicked({s.rows()[0].id(), s.rows()[3].id()});
                  }};
  setupMany.heightLimit = kManyRowsHeight;
  scenes.append(setupMany);
  scenes.append({"setup-offline", true, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseOffline(true);
                   s.setReleaseLine(qs(L("No internet connection.")));
                 }});
  scenes.append({"setup-ready", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSetupTicked({s.rows()[0].id(), s.rows()[1].id()});
                 }});
  scenes.append({"setup-installing", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSetupTicked({s.rows()[1].id()});
                   s.setSetupInstalling(true);
                 }});
  scenes.append({"setup-nothing-to-do", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                 }});
  scenes.append({"setup-no-illustrator", true, true, [](ManagerState& s) { s.setRelease(release()); s.setRows({}); }});
  scenes.append({"setup-done", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setScreen(Screen::setupDone);
                 }});
  scenes.append({"setup-quiet", true, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseLine(qs(TWManagerCore::releaseNotYetLine()));
                 }});
  scenes.append({"setup-no-version", true, true, [](ManagerState& s) {
                   s.setRelease(release(""));
                   twoRows(s);
                   s.setSetupTicked({s.rows()[1].id()});
                 }});
  scenes.append({"setup-no-build", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   s.setRows({row(s, "2024", "28.0", "1.9.0"), row(s, "2023", "27.0", ""), row(s, "2026", "30.0", "")});
                   s.setSetupTicked({s.rows()[2].id()});
                 }});
  scenes.append({"setup-failed", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "");
                   s.setSetupTicked({s.rows()[1].id()});
                   s.setSetupLine(qs(L("Not installed in {illustrator}: {reason}",
                                       {{"illustrator", "Adobe Illustrator 2026"}, {"reason", "the download stopped"}})));
                   s.setRowNote(s.rows()[0].id(), RowNote{qs(L("Installed: Tarnwick {version}", {{"version", "2.1.0"}}))});
                   s.setRowNote(s.rows()[1].id(), RowNote{qs(L("Download stopped")), true});
                 }});
  scenes.append({"setup-row-error", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSetupTicked({s.rows()[1].id()});
                   const InstallError stopped = InstallError::download(InstallError::connectionLine());
                   s.setRowNote(s.rows()[1].id(), RowNote{stopped.line(), true});
                   if (const std::optional<TWFailure> failure = installFailure(stopped))
                     s.setError(s.rows()[1].id(), s.shownError(*failure, 0));
                 }});
  scenes.append({"setup-holder", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSetupTicked({s.rows()[0].id()});
                   s.setHolderPrompt(askingPrompt());
                 }});
  // ---- Removal
  scenes.append({"removechoice-everything", false, true, [](ManagerState& s) {
                   twoRows(s, "2.0.0", "2.0.0");
                   s.setRemovalTicked({s.rows()[0].id(), s.rows()[1].id()});
                   s.setRemovalEverything(true);
                   s.setScreen(Screen::removeChoice);
                 }});
  scenes.append({"removechoice-some", false, true, [](ManagerState& s) {
                   twoRows(s, "2.0.0", "2.0.0");
                   s.setRemovalTicked({s.rows()[0].id()});
                   s.setRemovalEverything(false);
                   s.setScreen(Screen::removeChoice);
                 }});
  scenes.append({"removechoice-none-installed", false, true, [](ManagerState& s) {
                   twoRows(s, "", "");
                   s.setRemovalTicked({});
                   s.setRemovalEverything(true);
                   s.setScreen(Screen::removeChoice);
                 }});
  auto removal = [](const QString& name, RemovalScreen screen) {
    return Scene{name, false, true, [screen](ManagerState& s) {
                   twoRows(s, "2.0.0", "2.0.0");
                   s.setRemoval(screen);
                   s.setScreen(Screen::removal);
                 }};
  };
  scenes.append(removal("removal-running", {0, true, {}, {}, {}, {}, {}, false, {}, {}}));
  scenes.append(removal("removal-failed-card",
                        {1, false, QStringLiteral("Not removed: Adobe Illustrator 2025."), {}, {}, qs(L("Try again")),
                         qs(L("Close")), false, QStringLiteral("Not removed: Adobe Illustrator 2025."),
                         QStringLiteral("Close Illustrator and try again.")}));
  scenes.append(removal("removal-signout-unconfirmed",
                        {2, false, qs(L("Sign-out not confirmed")), qs(L("This computer may still count in your account.")),
                         QStringLiteral("timeout"), qs(L("Try again")), qs(L("Sign out only on this computer")), false, {}, {}}));
  scenes.append(removal("removal-running-line",
                        {0, true, qs(L("Removed from {list}. Removing Tarnwick Manager...", {{"list", "Adobe Illustrator 2025"}})),
                         {}, {}, {}, {}, false, {}, {}}));
  scenes.append(Scene{"removal-manager-kept", false, true, [](ManagerState& s) {
                        twoRows(s, "2.0.0", "2.0.0");
                        s.setRemoval(RemovalScreen{3, false,
                                                   qs(L("Tarnwick Manager could not be removed: {reason}. Everything else is removed.",
                                                        {{"reason", qs(L("it could not be moved to the Trash")).toStdString()}})),
                                                   {}, {}, qs(L("Try again")), qs(L("Show folder")), false, {}, {}});
                        s.setError(ErrorKey::removal, error(s, "TW-REMOVE-TRASH"));
                        s.setScreen(Screen::removal);
                      }});
  scenes.append(removal("removal-finished-some",
                        {4, false, qs(L("Removed from {list}.", {{"list", "Adobe Illustrator 2025"}})), {}, {}, {}, {}, true, {}, {}}));
  scenes.append(removal("removal-finished",
                        {4, false, QStringLiteral("Tarnwick is removed from this computer."), {}, {}, {}, {}, true, {}, {}}));
  return scenes;
}

SceneDesktop::SceneDesktop(const Scene& scene) : set_(!scene.desktopLanguage.isEmpty()) {
  if (!set_) return;
  had_ = qEnvironmentVariableIsSet("LANGUAGE");
  before_ = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", scene.desktopLanguage);
}

SceneDesktop::~SceneDesktop() {
  if (!set_) return;
  if (had_)
    qputenv("LANGUAGE", before_);
  else
    qunsetenv("LANGUAGE");
}

ManagerSetup sceneSetup(const QTemporaryDir& root, const Scene& scene) {
  for (const char* folder : {"Tarnwick", "config", "tmp", "Applications", "home"}) QDir(root.path()).mkpath(folder);
  QFile::setPermissions(root.filePath("Tarnwick"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ManagerSetup setup;
  setup.settings = AppSettings::fromBuild();
  setup.settings.server = "https://127.0.0.1:9";
  setup.settings.supportFolder = root.filePath("Tarnwick").toStdString();
  setup.settings.configFolder = root.filePath("config").toStdString();
  setup.settings.tempBase = root.filePath("tmp").toStdString();
  setup.settings.sourceId = "0123456789abcdef0123456789abcdef";
  setup.settings.computerName = "Demo computer";
  setup.desktop = std::make_shared<FakeDesktop>();
  setup.clipboard = std::make_shared<FakeClipboard>();
  setup.defaults = std::make_shared<MemoryDefaults>();
  setup.notifier = std::make_shared<FakeNotifier>();
  setup.applications = root.filePath("Applications");
  setup.home = root.filePath("home");
  setup.runsAsSetup = scene.setupMode;
  if (scene.signedIn) {
    brindle::LicenseFile record;
    record.key = "demo-key";
    record.account_id = "acct_demo";
    record.account_email = "ada@example.com";
    QFile file(root.filePath("Tarnwick/license.json"));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(brindle::WriteLicenseFile(record)));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  return setup;
}

void showFitted(MainWindow& window) {
  window.show();
  for (int turn = 0; turn < 3; ++turn) {
    window.root()->refreshNow();
    QApplication::processEvents();
    window.fit();
    QApplication::processEvents();
  }
}
