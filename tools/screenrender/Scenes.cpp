/*
 * Builds the list of scenes that the screen tools draw, and puts one of them on screen. A scene is
 * a named recipe that fills a ManagerState with made-up rows, lines, errors and prompts. The
 * caller makes a SceneDesktop, then a state from sceneSetup(), runs the scene's set function on
 * it, and gives window and state to showScene(), which fits the window and opens the scene's menu
 * or alert. Translated texts are made when the set function runs, so one list serves several
 * languages. The SceneDesktop and the temporary folder have to outlive the state and the window.
 */
#include "tools/screenrender/Scenes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "core/account/LicenseFile.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"

#include "facade/TWManagerCore.h"
#include "facade/TWRemoveFlow.h"
#include "main/design/account/AccountMenu.h"
#include "main/design/cards/StateCard.h"
#include "main/design/menus/MenuEntry.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/signout/SignOut.h"
#include "main/platform/installer/InstallError.h"
#include "main/platform/language/L.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/profile/LanguageMenu.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"
#include "tests/screens/SceneData.h"

namespace {

// L() and the core hand out std::string, while the state's setters mostly take QString. The bytes
// are read as UTF-8, so translated texts keep their accents and non-Latin letters.
QString qs(const std::string& text) { return QString::fromStdString(text); }

using scenedata::release;
using scenedata::row;

// The usual pair: 2025 with 2.0.0 and 2026 with an empty version, unless a scene passes others. A
// scene that picks a row through rows()[0], rows()[1] or first() has to call this beforehand,
// because the ids come from the rows made here.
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

// How a scene's remove-everything flow goes: the plug-in step of 2025 fails, the sign-out is not
// confirmed, the manager stays, the flow is left while the manager is being removed, or the
// manager's copy came with a package.
struct RemovalRun {
  // False leaves Illustrator 2026 out of the flow and tells the flow that this is a partial
  // removal.
  bool everything = true;
  // Fails the step for the first name alone; with everything set, 2026 is still reported as
  // removed.
  bool pluginFails = false;
  bool signOutUnconfirmed = false;
  bool managerFails = false;
  // Leaves the loop with the manager step unanswered and marks the screen as running, whatever the
  // caller passed for that. It is tested before the two other manager cases, so it wins over them.
  bool stopAtManager = false;
  // Wins over managerFails, since that step is then answered through its own report call.
  bool managerInPackage = false;
};

// Runs a flow over the two rows' Illustrators as the state does, with reasons from the same
// places the state takes them; the removal screen it leaves, as the state would publish it.
RemovalScreen removalAfter(const RemovalRun& run, bool running) {
  // The first name doubles as the one that pluginFails picks out, so 2025 has to stay in front.
  std::vector<std::string> names{"Adobe Illustrator 2025"};
  if (run.everything) names.push_back("Adobe Illustrator 2026");
  TWRemoveFlow flow(names, run.everything, true, "ada@example.com");
  // The flow decides which steps come and in what order; this loop just answers them by kind. A
  // step has to be reported before the next one is asked for, and the loop ends when next() has
  // nothing more to give.
  while (const std::optional<TWRemoveStep> step = flow.next()) {
    if (step->kind == 0) {
      // Compared by name, not by position, because the flow hands out the steps. With pluginFails
      // set, "Adobe Illustrator 2025" fails with a reason and "Adobe Illustrator 2026" passes with
      // an empty one.
      const bool fails = run.pluginFails && step->name == names.front();
      flow.reportStep(step, !fails, fails ? L("Nothing was changed.") : std::string());
    } else if (step->kind == 1) {
      // The sign-out has its own report call because it has more than two outcomes: 2 goes with a
      // reason here, 0 with an empty text for a sign-out that went through.
      if (run.signOutUnconfirmed)
        flow.reportSignOutOutcome(2, L("Could not reach the Tarnwick server. Check your internet connection."));
      else
        flow.reportSignOutOutcome(0, std::string());
    } else if (step->kind == 3) {
      // Breaking out before any report keeps the flow in the middle of its manager step, so the
      // view read below is that of a removal still under way.
      if (run.stopAtManager) break;
      if (run.managerInPackage) {
        flow.reportManagerInPackage("tarnwick-manager", false);
        // The step has been answered by the line above; going on to reportStep() would answer it a
        // second time.
        continue;
      }
      flow.reportStep(step, !run.managerFails,
                      run.managerFails ? L("it could not be moved to the Trash") : std::string());
    } else {
      // Steps of any kind other than 0, 1 and 3 have no failing scene and are reported as done, so
      // that the flow can move on to its next step.
      flow.reportStep(step, true, std::string());
    }
  }
  // Read after the loop, so that the texts belong to the point where the flow ended or was left.
  const TWRemoveView view = flow.view();
  // The fields are filled by position: phase, running, line, note, reason, primary, secondary,
  // finished, title, hint. Five neighbours are plain texts, so a swapped pair would still compile
  // and show up just as a wrong drawing.
  return RemovalScreen{flow.phase(),     running || run.stopAtManager, qs(view.line), qs(view.note),  qs(view.reason),
                       qs(view.primary), qs(view.secondary),           view.finished, qs(view.title), qs(view.hint)};
}

// The in-row error of a download that stopped, as an install leaves it on the row.
void rowError(ManagerState& state, const QString& id) {
  // One InstallError feeds both the note and the error, so the row's short line and its details
  // tell of the same failure. The note is set in every case; the error is added only when
  // installFailure() finds a failure for it. The row has to exist first, as its id is the key for
  // both.
  const InstallError stopped = InstallError::download(InstallError::connectionLine());
  state.setRowNote(id, RowNote{stopped.line(), true});
  if (const std::optional<TWFailure> failure = installFailure(stopped))
    state.setError(id, state.shownError(*failure, 0));
}

// The server refused a sign-out: the choice to sign out only here, with the server's reason.
void signOutRefused(ManagerState& state) {
  // The same outcome goes into the view and into the failure, which keeps the choice's texts and
  // the error card in step. Changing one of the two calls alone would draw a pair that does not
  // belong together.
  constexpr TWReleaseOutcome refused = 1;
  const TWSignOutView view = TWManagerCore::signOutViewForOutcome(refused, "ada@example.com",
                                                                  "The license server refused the request.", false);
  state.setError(ErrorKey::signOut, state.shownError(TWManagerCore::failureOfSignOutOutcome(refused), 0));
  state.setSignOutChoice(
      SignOutChoice{qs(view.line), qs(view.note), qs(view.reason), qs(view.primary), qs(view.secondary)});
}

// Opens the details of the first card (or a row's error text) in the window.
void openDetails(QWidget& window) {
  // Needs a window that has been shown, since it looks through the widgets that exist by then.
  // findChild() gives null when there is no card, and the scene is then drawn unchanged. The
  // toggle changes the card's height, which is why showScene() fits the window again afterwards.
  if (auto* card = window.findChild<StateCard*>()) card->toggle();
}

// The version is a fixed 1.2.0, so the line reads the same from run to run. L() puts it in place
// of {version} after the sentence has been translated.
ManagerUpdateOffer managerOffer() {
  ManagerUpdateOffer offer;
  offer.line = qs(L("Tarnwick Manager {version} is available.", {{"version", "1.2.0"}}));
  offer.primary = qs(L("Update"));
  return offer;
}

// The question before Illustrator is closed, shared by a sign-in, a home and a setup scene. State
// 1 goes with a title and two buttons; the waiting prompt in "home-waiting-close" uses state 2 and
// other fields.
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

// The values in braces are the name, setup mode, signed in, the set function and, where given, the
// desktop's language. Names have to be unique, because screencheck files faults and pictures under
// them. They are also picked by their start: "setup-done" draws "setup-done-not-placed" too.
// screencheck calls this once, before it chooses a language, so a text made outside a set function
// would stay in the wrong one.
QList<Scene> allScenes() {
  QList<Scene> scenes;
  // ---- Sign-in
  scenes.append({"signin-first", false, false, [](ManagerState& s) { s.setRows({}); }});
  scenes.append({"signin-expired-rows", false, false, [](ManagerState& s) {
                   s.setSignInLine(qs(TWManagerCore::signInStripLine(1)));
                   twoRows(s);
                 }});
  // The server answered with an error: its line above the card, as a sign-in leaves them.
  scenes.append({"signin-server", false, false, [](ManagerState& s) {
                   // The line and the error both come from one answer of the core to status 500,
                   // so the wording is what the core gives for that status and not a copy kept
                   // here.
                   const TWAnswer answer = s.core().answerWithStatus(500, std::string());
                   s.setError(ErrorKey::signIn, s.shownError(TWManagerCore::failureOfSignIn(answer), 500));
                   s.setSignInLine(qs(answer.line));
                 }});
  scenes.append({"signin-strip", false, false, [](ManagerState& s) {
                   s.setSignInLine(
                       qs(L("Could not reach the license server. Check the internet connection and try again.")));
                   s.setError(ErrorKey::signIn, s.shownError(0, 0));
                 }});
  scenes.append({"signin-signedout-note", false, false, [](ManagerState& s) {
                   s.setSignInLine(qs(TWManagerCore::signInStripLine(2)));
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
                   // This scene is signed in, unlike the browser scenes above, so the wait is
                   // drawn for a switch of account started from home.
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
                   s.setCodeLine(qs(L("Approve this computer in the browser. Waiting...")));
                 }});
  scenes.append({"code-problem", false, false, [](ManagerState& s) {
                   s.setScreen(Screen::code);
                   s.setUserCode(QStringLiteral("WDJB-MJHT"));
                   s.setCodeLine(
                       qs(L("Could not reach the license server. Check the internet connection and try again.")));
                   s.setCodeProblem(true);
                 }});
  // ---- Home
  scenes.append({"home-rows", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setReleaseLine(qs(TWManagerCore::releaseNotYetLine()));
                 }});
  scenes.append({"home-empty", false, true, [](ManagerState& s) { s.setRows({}); }});
  // The first frame of a launch: the rows wait for the look at the running programs.
  scenes.append({"home-launching", false, true, [](ManagerState& s) { s.setRowsPending(true); }});
  Scene homeMany{"home-many-rows", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   manyRows(s);
                 }};
  // Set on a named scene because the limit is not among the values in braces. At 700 the fifty
  // rows do not fit, which makes the list scroll. The audit accepts a scrolling list only in a
  // window that has reached its limit, so the limit has to be applied before the window is
  // measured.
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
                   s.setCheckFailureLine(
                       qs(L("Could not reach the license server. Check the internet connection and try again.")));
                 }});
  scenes.append({"home-waiting-close", false, true, [](ManagerState& s) {
                   twoRows(s);
                   HolderPrompt prompt;
                   // State 2 carries the waiting line, the reminder and Cancel, and leaves title
                   // and primary empty. Both sentences are set together, which gives the tallest
                   // form of this prompt.
                   prompt.state = 2;
                   prompt.waiting = qs(
                       L("Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.",
                         {{"illustrator", "Adobe Illustrator 2025"}}));
                   prompt.stillOpen = qs(L("Illustrator is still open - finish in Illustrator, or Cancel."));
                   prompt.cancel = qs(L("Cancel"));
                   s.setHolderPrompt(prompt);
                 }});
  scenes.append({"home-closing-refused", false, true, [](ManagerState& s) {
                   twoRows(s);
                   // The row has to be marked as installing before closeAllowed() is asked. The
                   // answer itself is not used: the scene draws what the question leaves in the
                   // state.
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
  scenes.append(
      {"home-notes", false, true, [](ManagerState& s) {
         s.setRelease(release());
         twoRows(s);
         s.setSwitchNote(SwitchNote{qs(L("Switched to {to}.", {{"to", "grace@example.com"}})), NoteTone::good});
         s.setAccountPageLink(QUrl(QStringLiteral("https://accounts.example.com/devices")));
       }});
  scenes.append({"home-switch-retry", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSwitchNote(
                       SwitchNote{qs(L("Could not save the new sign-in ({code}).", {{"code", "TW-SWITCH-SAVE"}})),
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
                   s.setError(ErrorKey::managerUpdate, s.shownError(kFailureUpdateSig, 0));
                 }});
  scenes.append({"home-manager-updating", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setManagerUpdate(managerOffer());
                   SelfUpdate updating;
                   updating.phase = SelfUpdate::Phase::preparing;
                   s.setSelfUpdate(updating);
                 }});
  scenes.append({"home-host", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.0.0");
                   // The second row, 2026, becomes the host. Its address is taken from the row
                   // itself, so it matches that row exactly.
                   s.setHost(s.rows()[1].illustrator.appURL);
                 }});
  scenes.append(
      {"home-update-line", false, true, [](ManagerState& s) {
         s.setRelease(release());
         twoRows(s, "2.1.0", "2.1.0");
         // The core is given a text that is no release, purely to have it fill in the reason. The
         // result is dropped, and the sentence below then holds the core's own wording.
         std::string why;
         (void)s.core().releaseFromText("not a signed release", &why);
         s.setUpdateLine(qs(L("The update could not be checked ({why}) and is not offered.", {{"why", why}})));
       }});
  // A pre-release left installed: the update's status is long enough to wrap beside its buttons.
  scenes.append({"home-row-status-wraps", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   // The long version is the point of the scene: a short one such as 2.0.0 would
                   // leave the status on one line and not test the wrapping.
                   twoRows(s, "2.0.0-beta.12+build.20261201", "");
                 }});
  scenes.append({"home-release-failure", false, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseFailure(s.shownError(kFailureReleaseServer, 0));
                 }});
  scenes.append({"home-signout-choice", false, true, [](ManagerState& s) {
                   twoRows(s);
                   signOutRefused(s);
                 }});
  scenes.append(Scene{
      "home-signout-choice-details", false, true, [](ManagerState& s) {
        // openDetails goes in through then() and not into this function, because the card does not
        // exist until the window has been shown.
        twoRows(s);
        signOutRefused(s);
      }}.then(openDetails));
  scenes.append({"home-empty-choose-line", false, true, [](ManagerState& s) {
                   s.setRows({});
                   s.setChooseLine(qs(L("No Illustrator in that folder. Choose one like Adobe Illustrator 2026.")));
                 }});
  // An install that stopped leaves its error in the row; a user opens its details.
  scenes.append({"home-row-error", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   rowError(s, s.rows()[1].id());
                 }});
  scenes.append(Scene{
      "home-row-error-details", false, true, [](ManagerState& s) {
        s.setRelease(release());
        twoRows(s);
        rowError(s, s.rows()[1].id());
      }}.then(openDetails));
  // The notes an install and a cancelled removal leave on their rows.
  scenes.append(
      {"home-row-notes", false, true, [](ManagerState& s) {
         s.setRelease(release());
         twoRows(s, "2.1.0", "2.0.0");
         s.setRowNote(
             s.rows()[0].id(),
             RowNote{qs(L("Tarnwick {version} is installed. Open Tarnwick to start.", {{"version", "2.1.0"}})), false});
         s.setRowNote(s.rows()[1].id(), RowNote{qs(TWManagerCore::removePasswordCancelledLine()), true, false, true});
       }});
  // Another copy of the plug-in, not the manager's, that Illustrator 2025 would also load.
  scenes.append({"home-extra-copy", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   // The manager's own copy and an older one beside it.
                   const std::string name = s.rows()[0].row.name;
                   // The lists passed below are read side by side by index: entry 0 is the folder
                   // "Tarnwick" marked true, entry 1 is "Tarnwick old" marked false. Both carry
                   // the first row's name, so they count as two copies in the same Illustrator.
                   // The lists have to keep equal lengths.
                   const std::string plugins = "/Applications/Adobe Illustrator 2025/Plug-ins";
                   const std::vector<TWExtraCopy> copies = TWManagerCore::extraCopiesForIllustrators(
                       {name, name}, {plugins + "/Tarnwick", plugins + "/Tarnwick old"},
                       {"Tarnwick.aip", "Tarnwick.aip"}, {true, false});
                   ExtraCopyWarnings warnings;
                   // front() on an empty list would be undefined, so a core that reports no extra
                   // copy leaves the warnings empty. The scene is then drawn without one.
                   if (!copies.empty()) warnings.insert(s.rows()[0].id(), copies.front());
                   s.setExtraCopyWarnings(warnings);
                 }});
  scenes.append({"home-four-rows", false, true, [](ManagerState& s) {
                   s.setRelease(release());
                   s.setRows({row(s, "2023", "27.0", ""), row(s, "2024", "28.0", "1.9.0"),
                              row(s, "2025", "29.0", "2.0.0"), row(s, "2026", "30.0", "2.1.0")});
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
                    // Rows 0 and 3 are 1977 and 1980, both multiples of three in manyRows() and so
                    // both with 2.0.0. They lie near the top, where the ticks are in sight without
                    // scrolling.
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
  // "Done" could not put the running copy in its place (the prompt was cancelled): the setup stays.
  scenes.append({"setup-nothing-to-do-not-placed", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setSetupLine(InstallError::cancelled().line());
                 }});
  scenes.append({"setup-no-illustrator", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   s.setRows({});
                 }});
  scenes.append({"setup-done", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setScreen(Screen::setupDone);
                 }});
  // "Done" on the done screen could not put the running copy in its place: the line says why.
  scenes.append({"setup-done-not-placed", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s, "2.1.0", "2.1.0");
                   s.setScreen(Screen::setupDone);
                   s.setSetupLine(s.managerNotPlacedLine());
                 }});
  scenes.append({"setup-quiet", true, true, [](ManagerState& s) {
                   twoRows(s);
                   s.setReleaseLine(qs(TWManagerCore::releaseNotYetLine()));
                 }});
  scenes.append({"setup-no-version", true, true, [](ManagerState& s) {
                   // An empty version is passed on purpose: texts that would name the release's
                   // version have to do without it.
                   s.setRelease(release(""));
                   twoRows(s);
                   s.setSetupTicked({s.rows()[1].id()});
                 }});
  scenes.append({"setup-no-build", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   s.setRows({row(s, "2024", "28.0", "1.9.0"), row(s, "2023", "27.0", ""), row(s, "2026", "30.0", "")});
                   // Ticks by position: index 2 is 2026 in the list above, so a row put in front
                   // of it would move the tick to another Illustrator.
                   s.setSetupTicked({s.rows()[2].id()});
                 }});
  scenes.append(
      {"setup-failed", true, true, [](ManagerState& s) {
         s.setRelease(release());
         twoRows(s, "2.1.0", "");
         s.setSetupTicked({s.rows()[1].id()});
         // The reason is itself a finished sentence from InstallError, placed inside the
         // translated frame. It is turned back into std::string because L() takes its values in
         // that form. The long result tests how the line wraps.
         s.setSetupLine(
             qs(L("Not installed in {illustrator}: {reason}",
                  {{"illustrator", "Adobe Illustrator 2026"},
                   {"reason", InstallError::download(InstallError::connectionLine()).line().toStdString()}})));
         s.setRowNote(s.rows()[0].id(), RowNote{qs(L("Installed: Tarnwick {version}", {{"version", "2.1.0"}}))});
         s.setRowNote(s.rows()[1].id(), RowNote{qs(L("Download stopped")), true});
       }});
  scenes.append({"setup-row-error", true, true, [](ManagerState& s) {
                   s.setRelease(release());
                   twoRows(s);
                   s.setSetupTicked({s.rows()[1].id()});
                   rowError(s, s.rows()[1].id());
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
  // The removal screen where a remove-everything flow leaves it; the texts are made when the scene
  // is set, in the language it is drawn in.
  auto removal = [](const QString& name, RemovalRun run, bool running = false, std::optional<TWFailure> failure = {}) {
    // The values are captured by copy because the function runs long after allScenes() has
    // returned. The flow is played through anew for each drawing, so no drawing sees what an
    // earlier one left behind.
    return Scene{name, false, true, [run, running, failure](ManagerState& s) {
                   twoRows(s, "2.0.0", "2.0.0");
                   s.setRemoval(removalAfter(run, running));
                   if (failure) s.setError(ErrorKey::removal, s.shownError(*failure, 0));
                   s.setScreen(Screen::removal);
                 }};
  };
  scenes.append(Scene{"removal-running", false, true, [](ManagerState& s) {
                        twoRows(s, "2.0.0", "2.0.0");
                        // The first moment of a removal, written by hand since no step has been
                        // answered yet: phase 0, running, not finished, and all texts empty.
                        // removalAfter() fills the same fields in the same order.
                        s.setRemoval(RemovalScreen{0, true, {}, {}, {}, {}, {}, false, {}, {}});
                        s.setScreen(Screen::removal);
                      }});
  RemovalRun pluginFails;
  pluginFails.pluginFails = true;
  // The run alone shapes the removal screen's texts; the failure passed here adds the error card.
  // Both have to tell of the same step, as nothing ties them together.
  scenes.append(removal("removal-failed-card", pluginFails, false, kFailureRemoveFailed));
  scenes.append(removal("removal-failed-card-details", pluginFails, false, kFailureRemoveFailed).then(openDetails));
  RemovalRun unconfirmed;
  unconfirmed.signOutUnconfirmed = true;
  scenes.append(removal("removal-signout-unconfirmed", unconfirmed));
  RemovalRun atManager;
  atManager.stopAtManager = true;
  scenes.append(removal("removal-running-line", atManager));
  RemovalRun managerFails;
  managerFails.managerFails = true;
  scenes.append(removal("removal-manager-kept", managerFails, false, kFailureRemoveManager));
  RemovalRun some;
  some.everything = false;
  scenes.append(removal("removal-finished-some", some));
  // A default run: both Illustrators are included and every step is reported as done, which gives
  // the plain finished screen.
  scenes.append(removal("removal-finished", {}));
  RemovalRun fromPackage;
  fromPackage.managerInPackage = true;
  scenes.append(removal("removal-finished-package", fromPackage));
  // ---- Menus and alerts, opened over the window they belong to
  scenes.append(Scene{
      "menu-account", false, true, [](ManagerState& s) {
        s.setRelease(release());
        twoRows(s);
      }}.opening([](ManagerState& s, QWidget& window) {
    // The menu has the window's view as its parent and the unique_ptr as its owner. That holds
    // because check() declares the popup after the window, so it is deleted first and leaves its
    // parent's list; the other way round it would be deleted twice.
    return std::unique_ptr<QWidget>(MenuEntry::menu(accountEntries(s, &window), &window));
  }));
  scenes.append(Scene{"menu-language", false, true, [](ManagerState& s) { s.setScreen(Screen::profile); }}.opening(
      [](ManagerState& s, QWidget& window) {
        return std::unique_ptr<QWidget>(MenuEntry::menu(languageEntries(s), &window));
      }));
  scenes.append(Scene{
      "alert-signout", false, true, [](ManagerState& s) {
        s.setRelease(release());
        twoRows(s);
      }}.opening([](ManagerState& s, QWidget& window) {
    // release() hands the alert over to the returned pointer, so it has a single owner besides its
    // parent. The same order of deletion applies as for the menus.
    return std::unique_ptr<QWidget>(signOutAlert(s, &window).release());
  }));
  scenes.append(Scene{
      "alert-remove", false, true, [](ManagerState& s) {
        s.setRelease(release());
        twoRows(s, "2.0.0", "2.0.0");
      }}.opening([](ManagerState& s, QWidget& window) {
    return std::unique_ptr<QWidget>(removeAlert(s, s.rows().first(), &window).release());
  }));
  return scenes;
}

// Puts a language into LANGUAGE for as long as the object lives: the scene's own if it has one,
// otherwise the tag of the core's current language. For "profile-long-language" that is "id" in
// every interface language. The core's language has to be chosen before this runs. It is made
// before the state, so that the state and window see the value from their start.
SceneDesktop::SceneDesktop(const Scene& scene) {
  const QByteArray language = scene.desktopLanguage.isEmpty()
                                  ? QByteArray::fromStdString(TWManagerCore::languageTag(TWManagerCore::language()))
                                  : scene.desktopLanguage;
  set_ = !language.isEmpty();
  // With no tag to set, the environment is left alone, and the destructor then has nothing to
  // undo.
  if (!set_) return;
  // qgetenv() gives an empty value both for a variable that is unset and for one that is set but
  // empty; this flag keeps the two apart for the way back.
  had_ = qEnvironmentVariableIsSet("LANGUAGE");
  before_ = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", language);
}

// Puts the earlier value back, or removes the variable if there was none, so the next scene starts
// from the same environment. Two of these alive at once would have to end in reverse order.
SceneDesktop::~SceneDesktop() {
  if (!set_) return;
  if (had_)
    qputenv("LANGUAGE", before_);
  else
    qunsetenv("LANGUAGE");
}

// Gives a scene a world of its own inside `root`. The setup holds paths into that folder, which is
// deleted along with `root`, so `root` has to live longer than the state built from this.
ManagerSetup sceneSetup(const QTemporaryDir& root, const Scene& scene) {
  for (const char* folder : {"Tarnwick", "config", "tmp", "Applications", "home"}) QDir(root.path()).mkpath(folder);
  // Narrows the folder to its owner, whatever the process's umask allowed when it was made.
  QFile::setPermissions(root.filePath("Tarnwick"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ManagerSetup setup;
  // The build's settings come first and the lines below replace some of them; in the other order
  // the build's values would overwrite the scene's.
  setup.settings = AppSettings::fromBuild();
  // The server is this computer itself, so a request that a scene happens to start does not reach
  // the real service.
  setup.settings.server = "https://127.0.0.1:9";
  setup.settings.supportFolder = root.filePath("Tarnwick").toStdString();
  setup.settings.configFolder = root.filePath("config").toStdString();
  setup.settings.tempBase = root.filePath("tmp").toStdString();
  setup.settings.sourceId = "0123456789abcdef0123456789abcdef";
  // A fixed name, so that a text naming the computer has the same width wherever the scenes are
  // drawn.
  setup.settings.computerName = "Demo computer";
  setup.desktop = std::make_shared<FakeDesktop>();
  setup.clipboard = std::make_shared<FakeClipboard>();
  setup.defaults = std::make_shared<MemoryDefaults>();
  setup.notifier = std::make_shared<FakeNotifier>();
  setup.applications = root.filePath("Applications");
  setup.home = root.filePath("home");
  setup.runsAsSetup = scene.setupMode;
  // Being signed in is nothing but a licence record in the support folder. It has to be written
  // here, before the state is made from the setup.
  if (scene.signedIn) {
    brindle::LicenseFile record;
    record.key = "demo-key";
    record.account_id = "acct_demo";
    // The same account that the removal and sign-out helpers name, so one drawing does not show
    // two people.
    record.account_email = "ada@example.com";
    QFile file(root.filePath("Tarnwick/license.json"));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(brindle::WriteLicenseFile(record)));
    // The file closes at the end of this block, which writes out what is still buffered; the
    // record is complete before the setup is returned.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  return setup;
}

// Rebuilds, lays out and sizes the window by hand. A new size can wrap texts differently and so
// change the height asked for, which is why the round is run three times. The count is fixed:
// nothing here tests whether the last round still moved something.
void showFitted(MainWindow& window) {
  window.show();
  for (int turn = 0; turn < 3; ++turn) {
    window.root()->refreshNow();
    // Layout requests are posted as events, so they have to be handled before fit() measures, and
    // again after it for the resize to reach the widgets.
    QApplication::processEvents();
    window.fit();
    QApplication::processEvents();
  }
}

// Returns the open menu or alert, or null when the window itself is what the scene shows. The
// state must already be set and the window made on it. The caller has to keep the result while it
// looks at it, and drop it before the window goes.
std::unique_ptr<QWidget> showScene(MainWindow& window, ManagerState& state, const Scene& scene) {
  // Comes before the first fit, so that the window does not first grow to the full height of its
  // content. Zero or less means the scene has no limit of its own.
  if (scene.heightLimit > 0) window.setHeightLimit(scene.heightLimit);
  showFitted(window);
  if (scene.after) {
    // Runs on a fitted window because it looks for widgets that showing creates; the second fit
    // then takes in the height it has changed.
    scene.after(window);
    showFitted(window);
  }
  if (!scene.popup) return nullptr;
  // Opened from inside the window's root view, as the application opens them.
  std::unique_ptr<QWidget> popup = scene.popup(state, *window.root());
  // popup() and show() return at once, whereas exec() would wait for a user and stop the run. A
  // menu also needs a place: 16 to the right and 48 down from the window's corner, turned into
  // screen coordinates.
  if (auto* menu = qobject_cast<QMenu*>(popup.get()))
    menu->popup(window.mapToGlobal(QPoint(16, 48)));
  else
    popup->show();
  // Lets the popup be laid out and painted before the caller measures and grabs it.
  QApplication::processEvents();
  return popup;
}
