// ManagerState: the one observable controller behind the window. It runs every user operation,
// calls the platform services and the facade, and publishes on the main thread everything the
// screens show.
//
// Published properties have a getter and a setter; every assignment, also of an equal value, emits
// changed() with the property's name, so views refresh (coalesced to one refresh per event-loop
// turn). Plain fields announce nothing. Everything is read and written on the main thread only:
// slow work runs in background tasks whose results come back to the main thread, and a result for
// an attempt that has ended is dropped.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "facade/TWBulkButton.h"
#include "facade/TWExtraCopy.h"
#include "facade/TWMainPlan.h"
#include "facade/TWManagerCore.h"
#include "facade/TWNoIllustratorView.h"
#include "facade/TWOpenFlow.h"
#include "facade/TWRelease.h"
#include "facade/TWRemoveFlow.h"
#include "facade/TWSignIn.h"
#include "facade/TWSignInAttempt.h"
#include "facade/TWSupportAddressView.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/instance/LaunchArguments.h"
#include "main/state/ManagerSetup.h"
#include "main/state/ManagerValues.h"
#include "main/state/Published.h"
#include "main/state/RowState.h"
#include "main/state/SelfUpdate.h"
#include "main/state/Work.h"

class LoopbackListener;
class HeldCallback;
class QTimer;
struct ReleaseResult;

// The failure row an installer error stands for; none for a cancelled prompt.
std::optional<TWFailure> installFailure(const InstallError& error);
// The card with the system's own message of the installer error (a password prompt's, say)
// added to the details a user copies for support, when there is one.
ShownError withSystemMessage(ShownError shown, const InstallError& error);

using RowNotes = QMap<QString, RowNote>;               // by row id
using ErrorCards = QMap<QString, ShownError>;          // by ErrorKey or row id
using ExtraCopyWarnings = QMap<QString, TWExtraCopy>;  // by row id

class ManagerState : public QObject {
  Q_OBJECT

 public:
  using WallTime = std::chrono::system_clock::time_point;

  // The production state: the build's settings and the real seams.
  ManagerState();
  // A state on the given settings and seams (tests, the demo).
  explicit ManagerState(ManagerSetup setup, QObject* parent = nullptr);
  ~ManagerState() override;

  // ---- Screen and account ---------------------------------------------------------------
  TW_PUBLISHED(Screen, screen, setScreen, Screen::signIn);
  TW_PUBLISHED(bool, signedIn, setSignedIn, false);
  TW_PUBLISHED(QString, accountEmail, setAccountEmail);
  // The stored e-mail is a private relay address.
  TW_PUBLISHED(bool, accountPrivateRelay, setAccountPrivateRelay, false);
  TW_PUBLISHED(QString, signInLine, setSignInLine);
  TW_PUBLISHED(bool, busy, setBusy, false);
  TW_PUBLISHED(std::int64_t, languageTick, setLanguageTick, 0);

  // ---- Browser and device-code sign-in -----------------------------------------------------
  TW_PUBLISHED(QString, userCode, setUserCode);
  TW_PUBLISHED(QString, codeLine, setCodeLine);
  TW_PUBLISHED(bool, codeProblem, setCodeProblem, false);
  TW_PUBLISHED(bool, browserWaiting, setBrowserWaiting, false);
  TW_PUBLISHED(bool, browserOpened, setBrowserOpened, true);
  TW_PUBLISHED(bool, browserFinishing, setBrowserFinishing, false);
  TW_PUBLISHED(bool, switching, setSwitching, false);
  TW_PUBLISHED(std::optional<SwitchNote>, switchNote, setSwitchNote);
  TW_PUBLISHED(std::optional<QUrl>, accountPageLink, setAccountPageLink);

  // ---- Sign-out ------------------------------------------------------------------------------
  TW_PUBLISHED(std::optional<SignOutChoice>, signOutChoice, setSignOutChoice);
  TW_PUBLISHED(QString, signOutLink, setSignOutLink);
  TW_PUBLISHED(QString, signOutDetails, setSignOutDetails);

  // ---- Illustrator rows ------------------------------------------------------------------------
  TW_PUBLISHED(QList<RowState>, rows, setRows);
  // The launch's look at the running programs is out: the rows are read once it is back, and
  // until then nothing is said about them (not even that there are none).
  TW_PUBLISHED(bool, rowsPending, setRowsPending, false);
  // The launch's refresh and release fetch are out: their answer (or their failure, offline) is
  // not in yet.
  TW_PUBLISHED(bool, launchAnswerPending, setLaunchAnswerPending, false);
  // An answer of the service has come back and waits for its turn on the main thread.
  bool answerInHand() const { return answersInHand_->load() > 0; }
  TW_PUBLISHED(std::optional<TWNoIllustratorView>, noIllustrator, setNoIllustrator);
  TW_PUBLISHED(ExtraCopyWarnings, extraCopyWarnings, setExtraCopyWarnings);
  TW_PUBLISHED(QString, chooseLine, setChooseLine);
  TW_PUBLISHED(QString, host, setHostValue);
  TW_PUBLISHED(RowNotes, rowNotes, setRowNotes);
  TW_PUBLISHED(bool, updateNoticed, setUpdateNoticed, false);
  TW_PUBLISHED(QString, updateLine, setUpdateLine);
  TW_PUBLISHED(bool, checking, setChecking, false);
  // The failure line of the last update check whose sign-in refresh failed.
  TW_PUBLISHED(QString, checkFailureLine, setCheckFailureLine);

  // ---- Release and self-update -------------------------------------------------------------
  TW_PUBLISHED(std::optional<TWRelease>, release, setRelease);
  TW_PUBLISHED(QString, releaseLine, setReleaseLine);
  TW_PUBLISHED(bool, releaseOffline, setReleaseOffline, false);
  TW_PUBLISHED(std::optional<ShownError>, releaseFailure, setReleaseFailure);
  TW_PUBLISHED(std::optional<ManagerUpdateOffer>, managerUpdate, setManagerUpdate);
  // Where the manager's own update stands (see SelfUpdate.h).
  TW_PUBLISHED(SelfUpdate, selfUpdate, setSelfUpdate);
  TW_PUBLISHED(QString, managerUpdateFailure, setManagerUpdateFailure);

  // ---- Install and the wait for Illustrator to quit ---------------------------------------
  const std::optional<QString>& installingRow() const { return installingRow_; }
  // Clearing it also clears closeWarned.
  void setInstallingRow(std::optional<QString> row);
  TW_PUBLISHED(QString, installLine, setInstallLine);
  TW_PUBLISHED(bool, installLineIsProblem, setInstallLineIsProblem, false);
  TW_PUBLISHED(std::optional<HolderPrompt>, holderPrompt, setHolderPrompt);
  TW_PUBLISHED(bool, closeWarned, setCloseWarned, false);

  // ---- First-run setup -------------------------------------------------------------------------
  TW_PUBLISHED(bool, setupFinished, setSetupFinished, false);
  TW_PUBLISHED(QSet<QString>, setupTicked, setSetupTicked);
  bool setupInstalling() const { return setupInstalling_; }
  // Setting it to false also clears closeWarned.
  void setSetupInstalling(bool installing);
  TW_PUBLISHED(QString, setupLine, setSetupLine);

  // ---- Remove everything -----------------------------------------------------------------------
  TW_PUBLISHED(std::optional<RemovalScreen>, removal, setRemoval);
  // The removal choice screen's check rows write these two directly.
  TW_PUBLISHED(QSet<QString>, removalTicked, setRemovalTicked);
  TW_PUBLISHED(bool, removalEverything, setRemovalEverything, true);
  // The last removal started was not "everything": its finished screen closes rather than quits.
  bool removalPartial() const { return removalPartial_; }

  // ---- Errors and support ------------------------------------------------------------------------
  TW_PUBLISHED(ErrorCards, errors, setErrors);
  TW_PUBLISHED(QString, copiedError, setCopiedError);
  TW_PUBLISHED(bool, supportAddressShown, setSupportAddressShown, false);
  TW_PUBLISHED(bool, supportCopied, setSupportCopied, false);

  // Sets or replaces the card under a key; removing the key hides it.
  void setError(const QString& key, const ShownError& error);
  void removeError(const QString& key);
  void setRowNote(const QString& rowId, const RowNote& note);

  // ---- Callbacks of the application frame (none until it sets them) -------------------------
  void setOnWantsFront(std::function<void()> callback) { onWantsFront_ = std::move(callback); }
  void setOnLanguageChange(std::function<void()> callback) { onLanguageChange_ = std::move(callback); }
  void setOnIdle(std::function<void()> callback) { onIdle_ = std::move(callback); }

  // ---- Plain fields worth reading ----------------------------------------------------------------
  TWManagerCore& core() const { return *core_; }
  // Made on first use and kept.
  Installer& installer();
  bool setupMode() const { return setupMode_; }
  bool releaseAsked() const { return releaseAsked_; }
  const std::optional<WallTime>& lastRefresh() const { return lastRefresh_; }
  double refreshGap() const { return refreshGap_; }
  bool finishingSwitch() const { return finishingSwitch_; }
  const QSet<QString>& setupTouched() const { return setupTouched_; }
  bool busyIsUpdate() const { return busyIsUpdate_; }
  const TWOpenFlow* holderFlow() const { return holderFlow_.get(); }

  // ---- Derived answers (computed at each read) ----------------------------------------------
  // The screen that stands for "home": home, or the setup screens in first-run setup.
  Screen homeScreen() const;
  // Whether a job of one of these kinds runs now (a job waiting for Illustrator to quit counts
  // as waitingForQuit).
  bool jobRuns(Works kinds) const;
  // The running job as the close decision weighs it: 0 none, 1 install, 2 update, 3 removal.
  TWBusyWork busyWork() const;
  // The window may close; when not, closeWarned turns true so the close line shows.
  bool closeAllowed();
  QString closeLine() const;
  // The setup screen keeps quiet about the release: none held and the line says "up to date".
  bool releaseQuiet() const;
  // The display name of the default browser; empty when none is known.
  QString browserName() const;
  TWMainPlan plan() const;
  QList<RowState> orderedRows() const;
  bool accountOnline() const;
  bool accountStripShown() const;
  // The one-line account text of the stored sign-in; empty when signed out.
  QString summaryAccount() const;
  TWBulkButton bulk() const;
  bool setupAvailable(const RowState& row) const;
  bool setupUpToDate(const RowState& row) const;
  bool setupCanTick(const RowState& row) const;
  bool setupNothingToDo() const;
  // The row's stamp: installed|available|upToDate|signedIn.
  QString noteStamp(const RowState& row) const;
  struct CopyLists {
    std::vector<std::string> names;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::vector<bool> ours;
  };
  // The plug-in copies of each row (IllustratorApp::copies), by row id.
  using CopiesById = QHash<QString, QStringList>;
  static CopyLists copyLists(const QList<RowState>& of, const CopiesById& copies);
  // The line under the language menu's first entry.
  QString languageLine() const;
  // The host of the service's base address.
  QString webHost() const;
  TWSupportAddressView supportView() const;
  // The display names of the other rows that load the same plug-in copy.
  QStringList sharing(const RowState& row) const;
  // The error card of a failure, with this manager's version and the system's name.
  ShownError shownError(TWFailure failure, int status) const;
  // The line shown when an install finds no release to download.
  QString noDownloadLine() const;
  // The setup's last line when the running copy could not be put in its place: the plug-ins are
  // installed, and Done tries again.
  QString managerNotPlacedLine() const;

  // ---- Start-up ----------------------------------------------------------------------------------
  void started();
  void cameToFront();

  // ---- Rows ----------------------------------------------------------------------------------------
  // The one writer of rows; rebuilds the rows, notes, warnings, update-ready file and setup ticks.
  void reloadRows();
  void reloadIllustrators() { reloadRows(); }
  void findAgain();
  // Adopts the Illustrator in a folder (or application) the user chose.
  void adoptChosenFolder(const QUrl& chosen);
  void showExtraCopy(const TWExtraCopy& warning);
  void setHost(const QString& appPath);

  // ---- Release and update checks -------------------------------------------------------------------
  // Fetches the release; done (if given) runs on the main thread once the result is published.
  void fetchRelease(std::function<void()> done = {});
  // The release in hand when younger than 600 s, else a fresh fetch's.
  void releaseForDownload(std::function<void(std::optional<TWRelease>)> done);
  void retryRelease();
  void checkForUpdates();
  void lookForUpdatesBehind(std::function<void()> done = {});

  // ---- Sign-in refresh ---------------------------------------------------------------------------
  void refreshIfDue(bool force);
  // One refresh; done gets the failure line (empty unless nothing usable came back).
  void refresh(std::function<void(QString)> done = {});
  void reloadLicence();

  // ---- Browser sign-in -----------------------------------------------------------------------------
  void startBrowserSignIn(bool switchingAccount);
  void tryAgain() { startBrowserSignIn(false); }
  void openBrowserAgain();
  void copyBrowserLink();
  void stopBrowserSignIn();
  void resetSignIn();

  // ---- Device-code sign-in -------------------------------------------------------------------------
  void useCode();
  void cancelCode();
  void copyCode();

  // ---- Account switch ------------------------------------------------------------------------------
  void switchAccount();
  void retrySwitch();
  // Completes a recorded switch, if any; done runs when it has ended (or at once).
  void finishSwitch(std::function<void()> done = {});

  // ---- Sign-out and the account page -----------------------------------------------------------
  void signOut(bool localOnly);
  void showProfile();
  void backHome();
  void openAccountInBrowser();
  void copyAccountPageLink();

  // ---- Support and language -------------------------------------------------------------------------
  void copyErrorDetails(const ShownError& error);
  void contactSupport(const ShownError& about);
  void openSupport();
  void copySupportAddress();
  // A core language code, or none to follow the system's languages.
  void changeLanguage(const std::optional<QString>& code);

  // ---- Jobs on rows ---------------------------------------------------------------------------------
  // Install or update one row (after the Illustrators holding it quit); nothing without a release.
  void install(const RowState& row);
  // Install again, when the core's gate allows; otherwise the gate's line under the row.
  void reinstall(const RowState& row);
  // The operation whose failure a row shows, which its "Try again" repeats.
  enum class RowJob { install, remove };
  RowJob rowJob(const QString& rowId) const;
  // Repeats the operation that produced the row's error: the removal for a failed removal (the
  // window asks the removal's confirmation first), the install otherwise.
  void retryRow(const RowState& row);
  // "Install in all" or "Update all".
  void bulkRun();
  void toggleSetup(const RowState& row);
  void runSetup();
  void open(const RowState& row);
  void reveal(const RowState& row);
  void remove(const RowState& row);
  // Whether the application should end now that the user brought this Illustrator forward.
  bool endsWhenIllustratorComesForward(const QString& app) const;

  // ---- Waiting for Illustrator to quit ----------------------------------------------------------
  // Runs the job now when no running Illustrator holds the plug-in of the rows, else after the
  // user let them quit; a second job while one waits is dropped.
  void withClosedIllustrators(TWHolderOperation operation, const QList<RowState>& jobRows, std::function<void()> run);
  // The running rows that hold the plug-in of these rows (the rows themselves, or another row
  // loading the same copy), from the current rows.
  QList<RowState> holders(const QList<RowState>& of) const;
  struct HolderLists {
    std::vector<std::string> names;
    std::vector<std::string> apps;
  };
  HolderLists holderLists(const QList<RowState>& holderRows) const;
  void showHolderPrompt();
  void holderCloseAndContinue();
  void holderCancel();

  // ---- Remove everything ------------------------------------------------------------------------
  // Ticks every Illustrator with the plug-in and "everything", and shows the choice; nothing while
  // a job runs.
  void removeFromThisMac();
  void removalChoiceCancel();
  // Builds the flow of steps and runs it once no Illustrator holds the plug-in.
  void removalChoiceConfirm();
  // Whether the removal includes the sign-out.
  bool removalSignedIn() const;
  void showRemoval(bool running);
  void runRemoveSteps();
  void removalTryAgain();
  void removalSignOutLocalOnly();
  void removalShowFolder();
  void removalClose();
  void removalQuit();

  // What both "Done" buttons of the first-run setup do: the running copy is put in the manager's
  // place first when the setup has not put it there yet (with nothing to install, or when the
  // install could not place it), plainly or behind at most one prompt; then the application
  // ends, or, when this copy is the new one a self-update started, the placed copy is started to
  // take over and opens on its home screen. A placement that fails leaves the setup open with
  // its line.
  void finishSetup();

  // ---- The manager's own update ----------------------------------------------------------------
  // Downloads, checks and unpacks the offered copy, starts it and ends this one once it runs;
  // nothing while a job on plug-ins runs or waits.
  void updateManager();
  // An update is offered, none runs, and no job on plug-ins runs or waits.
  bool managerUpdateStartable() const;
  // The new copy this update started runs and asks for the one-instance door: once no job on
  // plug-ins runs (a job begun meanwhile ends first), the door goes over, and this process ends
  // when the new copy shows its window. When the new copy never gets there, the update fails and
  // this one keeps working. A copy that asks too late is turned away.
  void newManagerRuns();
  // How this process gives the one-instance door to the new copy of its update.
  struct DoorHandOver {
    // Gives the door over; `done(true)` once the new copy holds it and shows its window,
    // `done(false)` when it does not get there (this process serves the door again).
    std::function<void(std::function<void(bool)> done)> give;
    // Tells the new copy that the update does not go on.
    std::function<void()> decline;
  };
  // Without one, this process ends as soon as the new copy runs.
  void setDoorHandOver(DoorHandOver handOver) { doorHandOver_ = std::move(handOver); }
  // How long the new copy has to say it runs before the update fails.
  static constexpr std::chrono::seconds newManagerWait{30};
  // The launch argument that tells the new copy which process it replaces: "--replaces <pid>".
  static constexpr const char* replacesArgument = LaunchArguments::replacesArgument;

  // ---- Local data -----------------------------------------------------------------------------------
  // Everything the manager leaves behind besides its preferences, in the order it is trashed.
  QStringList everythingLeftBehind(const QString& supportFolder) const;
  // Removes, in the background, this user's temporary job folders that no job of this process owns
  // (at start, with the one-instance door held, that is every one), but a folder a running copy
  // of the manager (in `running`, or this one) runs from.
  void removeLeftoverFolders(const std::vector<ProcessTable::Running>& running);
  // Moves the manager's copy to the Trash and forgets its desktop entry; whether it went.
  bool moveManagerToTrash(const QString& bundle);
  // The manager copies the desktop knows through our applications entry.
  QStringList otherRegisteredCopies() const;
  // Removes our applications entry when it names one of the copies.
  void forgetRegisteredCopies(const QStringList& copies) const;
  // Forgets the open-at-login preference and removes the autostart entry.
  void dropOpenAtLogin();

 signals:
  // Every assignment to a published property, equal values included.
  void changed(const QString& property);

 private:
  struct Task;  // a cancellable piece of work, e.g. the device-code polling
  // Every published property's setter passes here, the fields every job runs under among them.
  void announce(const char* property) {
    emit changed(QString::fromLatin1(property));
    noticeJobs();
  }
  void readSignIn();
  void callBack(const std::function<void()>& callback) const;

  // Posts a body to a path off the main thread; done gets the facade's reading on the main thread.
  // Without a body nothing is sent and done gets the reading of no answer.
  void ask(const QString& path, const std::optional<std::string>& body, std::function<void(const TWAnswer&)> done);
  void serverRelease(std::function<void(const ReleaseResult&)> done);
  // Calls done on the main thread after the span of the clock, unless the task was cancelled.
  void sleep(std::chrono::milliseconds span, const std::shared_ptr<Task>& task, std::function<void()> done);
  WallTime now() const;
  void copyText(const QString& text);
  // Opens a link in the program the desktop names for it; false when none took it.
  bool openLink(const QString& link);

  // The rows rebuilt from a look at the process table taken a moment ago.
  void reloadRows(const std::vector<ProcessTable::Running>& running);
  // The launch's work that needs the running programs: the watch, the recovery, the leftover
  // folders and the rows.
  void startAmong(const std::vector<ProcessTable::Running>& running);
  // Puts the manager's copy back where a replacement cut off had set it aside; says in the log
  // what it did, or why the place stays empty.
  void restoreManagerCopy();
  // Watches from the programs running now.
  void watchIllustrators(const std::vector<ProcessTable::Running>& running);
  static QSet<QString> illustratorsAmong(const std::vector<ProcessTable::Running>& processes);
  void settleRowNotes();
  void refreshSearchNotes(const CopiesById& copies);
  void settleSetupTicks();
  void publishRelease(const ReleaseResult& result);

  void waitForBrowser(const std::shared_ptr<LoopbackListener>& listener, const std::string& state, std::int32_t port);
  void readBrowserCallback(const std::shared_ptr<LoopbackListener>& listener, const std::shared_ptr<HeldCallback>& held,
                           std::int32_t port, const std::string& cancelledPage);
  void finishSignIn(const std::string& code, const std::string& verifier);
  void handleSignIn(const TWAnswer& answer, std::optional<std::int32_t> attemptNumber);
  void answerBrowser(const std::optional<QString>& error);
  void switchFailed(const QString& reason);
  void handleSwitchSignIn(const TWAnswer& answer, std::int32_t attemptNumber);
  void noteSwitchEnd(std::int32_t end, const QString& from, const QString& to, const QString& reason);
  void pollCode(std::int32_t attemptNumber, const std::shared_ptr<Task>& task);
  void pollLoop(std::int32_t attemptNumber, const std::shared_ptr<Task>& task, const TWAnswer& start, int waitSeconds,
                Clock::Instant deadline, int serverErrors);
  void openAccountPage(const QUrl& address);

  void performInstall(const RowState& row);
  void performUpdateAll(const QList<RowState>& jobRows);
  void performSetup(const QList<RowState>& jobRows);
  // What an install into several Illustrators did, and the release it installed.
  struct ManyInstall {
    TWRelease release;
    Installer::ManyResult result;
  };
  // Installs into the rows' Illustrators behind at most one prompt; none when no release could be had.
  void installMany(const QList<RowState>& jobRows, bool withManager,
                   std::function<void(std::optional<ManyInstall>)> done);
  void removeNow(const RowState& row);
  void showRowError(const QString& rowId, const InstallError& error, RowJob job);
  void clearRowResult(const QString& rowId);
  QList<RowState> currentRows(const QList<RowState>& of) const;
  void holderTick();
  void stopHolderTimer();
  void dropUnstartedRemoval();
  // The kinds of the jobs that run or wait now.
  Works runningJobs() const;
  // The one place every job's end passes through: once a job of some kind ended, the turn after
  // it reports idle (reportIdle), unless a job began meanwhile.
  void noticeJobs();
  // Tells the frame the state is idle when no job runs or waits; an update waiting to hand over
  // goes on instead.
  void reportIdle();
  // The installer for background work: the work keeps it, and the facade it uses, alive.
  struct InstallerHold {
    std::shared_ptr<Installer> installer;
    std::shared_ptr<TWManagerCore> core;
  };
  InstallerHold holdInstaller();

  // One chosen Illustrator of a remove-everything flow, in the flow's order.
  struct RemoveTarget {
    QString rowId;
    std::string name;
    enum State { pending, done, failed } state = pending;
  };
  QList<RowState> rowsWithPlugin() const;
  Screen backScreen() const;
  RemoveTarget* targetOf(const TWRemoveStep& step);
  void removeStep(const std::shared_ptr<TWRemoveFlow>& flow);
  // The manager step for the copy at the manager's place in a folder the user may not write.
  void removeManagerAsAdministrator(const QString& bundle, std::function<void(bool, const QString&)> reported);
  QString managerBundle() const;
  // The copy "remove everything" removes: the running one, or the one at the manager's place once
  // the running one is gone (another copy replaced it there while this one ran).
  QString copyToRemove() const;
  QString managerPlace() const;
  // Ends the first-run setup once the copy is in its place (see finishSetup).
  void endSetup();
  std::optional<QUrl> managerUpdateSource(const QString& address) const;
  // Starts the copy to take over; false, with the update failed, when it could not be started.
  bool startNewManager(const QString& app);
  // The private temporary folder of an unpacked update this copy runs from; empty when it runs
  // from anywhere else.
  QString updateFolderRunningFrom() const;
  // Ends the update with a failure; the cause goes to the log, for failures that several causes share.
  void failManagerUpdate(TWFailure failure, const char* cause);
  void logUpdateFailure(TWFailure failure, const char* cause) const;
  void enterUpdatePhase(SelfUpdate::Phase phase);
  // Gives the door to the new copy when it waits and no job runs; whether the hand-over began.
  bool continueHandOver();
  void quitApplication();

  ManagerSetup setup_;
  std::shared_ptr<const IllustratorPlaces> places_;
  std::shared_ptr<TWManagerCore> core_;
  std::shared_ptr<Installer> installer_;
  TWSignInAttempt attempt_;

  bool finishingSwitch_ = false;
  std::optional<TWSignIn> signIn_;
  std::int32_t browserAttemptId_ = 0;
  std::shared_ptr<LoopbackListener> listener_;
  std::shared_ptr<HeldCallback> heldBrowser_;
  std::shared_ptr<Task> pollTask_;
  std::optional<WallTime> lastRefresh_;
  // Between started() and the next turn of the event loop.
  bool startingThisTurn_ = false;
  // Answers back from a pool thread and not yet applied on the main thread.
  std::shared_ptr<std::atomic<int>> answersInHand_ = std::make_shared<std::atomic<int>>(0);
  double refreshGap_ = 300;

  TWReleaseOutcome lastSignOutOutcome_ = 2;
  QString lastSignOutReason_;

  bool releaseAsked_ = false;
  std::optional<WallTime> releaseFetched_;

  std::optional<QString> installingRow_;
  bool busyIsUpdate_ = false;
  std::unique_ptr<TWOpenFlow> holderFlow_;
  QTimer* holderTimer_ = nullptr;
  int holderSeconds_ = 0;
  QStringList holderAffected_;
  std::function<void()> holderRun_;
  QMap<QString, RowJob> rowJobs_;

  bool setupMode_ = false;
  bool setupInstalling_ = false;
  QSet<QString> setupTouched_;

  std::shared_ptr<TWRemoveFlow> removeFlow_;
  std::vector<RemoveTarget> removeTargets_;
  bool removalPartial_ = false;

  DoorHandOver doorHandOver_;
  // The unpacked update this copy runs from goes as it ends.
  TempFolder runningFrom_;
  // The jobs that ran when noticeJobs last looked, and whether its report is on its way.
  Works jobsSeen_;
  bool idleReportQueued_ = false;

  std::function<void()> onWantsFront_;
  std::function<void()> onLanguageChange_;
  std::function<void()> onIdle_;

  QTimer* watchTimer_ = nullptr;
  bool watchLooking_ = false;
  QSet<QString> watchedIllustrators_;
};
