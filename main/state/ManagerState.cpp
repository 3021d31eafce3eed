// The manager state's object: construction, the published properties with their two observers,
// the callbacks of the application frame, and the answers about busy work and closing.
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

#include <QDir>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include "main/platform/installer/Installer.h"
#include "main/platform/server/ServerClient.h"
#include "main/platform/signin/LoopbackListener.h"
#include "main/state/Task.h"

// Turns a setup into a running state and answers what work is under way. Setters announce each
// assignment, and each announcement also compares the running jobs with those seen before, which
// is how the end of a job is noticed. The close decision, its line and the idle report all rest on
// that one reading of the job fields. Installer errors are mapped here to the failures that the
// error cards describe.
ManagerState::ManagerState() : ManagerState(ManagerSetup::production()) {}

// The initialisers of places_ and core_ read setup_, which works because setup_ is declared before
// them in the class.
ManagerState::ManagerState(ManagerSetup setup, QObject* parent)
    : QObject(parent),
      setup_(std::move(setup)),
      places_(setup_.places()),
      core_(std::make_shared<TWManagerCore>(setup_.settings.facade())) {
  // Filled in before the server client receives the clock; now() dereferences it without a check.
  if (!setup_.clock) setup_.clock = systemClock();
  ServerClient::configure(setup_.settings, setup_.clock);
  if (setup_.notifier) core_->setOpenRequestNotifier(setup_.notifier->asFunction());
  refreshGap_ = static_cast<double>(setup_.settings.refreshGap.count());
  setupMode_ = setup_.runsAsSetup ? *setup_.runsAsSetup : Installer::runsAsSetup();
  selfUpdate_.replacing = setup_.afterSelfUpdate;
  runningFrom_ = TempFolder::adopt(updateFolderRunningFrom());
  readSignIn();
  // Needs signedIn_ from readSignIn() and setupMode_ from above, so this choice comes after both.
  screen_ = signedIn_ ? homeScreen() : Screen::signIn;
  if (screen_ == Screen::signIn) signInLine_ = fromUtf8(TWManagerCore::signInStripLine(core_->signInReasonAtStart()));
}

// A browser sign-in or a code polling may still be under way, so each is ended if present.
ManagerState::~ManagerState() {
  if (listener_) listener_->close();
  if (pollTask_) pollTask_->cancel();
}

Installer& ManagerState::installer() {
  if (installer_) return *installer_;
  installer_ = std::make_shared<Installer>(*core_, InstallerSettings::from(setup_.settings));
  // Only what the setup supplies replaces the installer's own parts; a null or empty field leaves
  // them as they are.
  if (setup_.elevator) installer_->elevator = setup_.elevator;
  if (setup_.fileAccess) installer_->fileAccess = setup_.fileAccess;
  if (!setup_.managerBundle.isEmpty()) installer_->managerBundle = setup_.managerBundle;
  return *installer_;
}

ManagerState::InstallerHold ManagerState::holdInstaller() {
  // Called for its effect: it makes installer_ if needed, so the hold below never carries a null
  // installer.
  installer();
  return {installer_, core_};
}

void ManagerState::setInstallingRow(std::optional<QString> row) {
  installingRow_ = std::move(row);
  announce("installingRow");
  // A close warning speaks of running work, so it goes with the row; setting a row leaves it
  // alone.
  if (!installingRow_) setCloseWarned(false);
}

void ManagerState::setSetupInstalling(bool installing) {
  setupInstalling_ = installing;
  announce("setupInstalling");
  if (!setupInstalling_) setCloseWarned(false);
}

void ManagerState::setError(const QString& key, const ShownError& error) {
  // The whole map is copied, changed and assigned through the setter, because an insert in place
  // would not emit changed().
  ErrorCards cards = errors_;
  cards.insert(key, error);
  setErrors(std::move(cards));
}

void ManagerState::removeError(const QString& key) {
  ErrorCards cards = errors_;
  cards.remove(key);
  setErrors(std::move(cards));
}

void ManagerState::setRowNote(const QString& rowId, const RowNote& note) {
  RowNotes notes = rowNotes_;
  notes.insert(rowId, note);
  setRowNotes(std::move(notes));
}

void ManagerState::readSignIn() {
  setSignedIn(core_->hasKey());
  if (!signedIn_) setCheckFailureLine(QString());
  setAccountEmail(fromUtf8(core_->accountEmail()));
  setAccountPrivateRelay(core_->accountPrivateRelay());
}

void ManagerState::callBack(const std::function<void()>& callback) const {
  if (callback) callback();
}

ManagerState::WallTime ManagerState::now() const { return setup_.clock->wallNow(); }

Screen ManagerState::homeScreen() const {
  if (!setupMode_) return Screen::home;
  return setupFinished_ ? Screen::setupDone : Screen::setup;
}

// ---- Busy work and closing --------------------------------------------------------------------

Works ManagerState::runningJobs() const {
  // Kinds add up: an updating row with a holder flow present gives update and waitingForQuit
  // together.
  Works running;
  if (removal_ && removal_->running) running |= Work::removal;
  if (installingRow_) running |= busyIsUpdate_ ? Work::update : Work::install;
  if (setupInstalling_) running |= Work::install;
  if (holderFlow_) running |= Work::waitingForQuit;
  if (selfUpdate_.running()) running |= Work::managerUpdate;
  return running;
}

bool ManagerState::jobRuns(Works kinds) const { return (runningJobs() & kinds) != Works(); }

void ManagerState::noticeJobs() {
  const Works now = runningJobs();
  // Kinds seen last time and absent now have ended. With install and waitingForQuit seen before
  // and only install now, waitingForQuit is left, so a job ended although another still runs.
  const bool ended = (jobsSeen_ & ~now) != Works();
  jobsSeen_ = now;
  // jobsSeen_ is already renewed at this point, and one queued report serves several ends in the
  // same turn.
  if (!ended || idleReportQueued_) return;
  // Not at once: the code that ended the job finishes its turn first, and a job it starts next
  // (the one a wait for Illustrator to quit let go, say) holds the hand-over as any other.
  idleReportQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the report, so a job that ends during reportIdle() can queue a new one.
        idleReportQueued_ = false;
        reportIdle();
      },
      Qt::QueuedConnection);
}

TWBusyWork ManagerState::busyWork() const {
  // The weightiest job names the wait: a removal over an update over an install.
  if (jobRuns(Work::removal)) return kBusyRemoval;
  if (jobRuns(Work::update)) return kBusyUpdate;
  if (jobRuns(Work::install)) return kBusyInstall;
  // A wait for Illustrator to quit and the manager's own update also end up here, so neither
  // weighs in the close decision.
  return kBusyNothing;
}

bool ManagerState::closeAllowed() {
  const TWCloseDecision decision = TWManagerCore::decideCloseForWork(busyWork());
  if (!decision.allowed()) setCloseWarned(true);
  return decision.allowed();
}

QString ManagerState::closeLine() const {
  // Decided anew at each read, so the line disappears once closing is allowed, even if
  // closeWarned_ is still set.
  const TWCloseDecision decision = TWManagerCore::decideCloseForWork(busyWork());
  if (closeWarned_ && !decision.allowed()) return fromUtf8(decision.line());
  return {};
}

bool ManagerState::releaseQuiet() const {
  // The state is recognised by its wording, so releaseLine_ has to hold the facade's sentence in
  // the current language.
  return !release_ && sameText(releaseLine_, fromUtf8(TWManagerCore::releaseNotYetLine()));
}

QString ManagerState::browserName() const {
  if (!setup_.desktop) return {};
  QString name = fromUtf8(setup_.desktop->defaultBrowserName());
  // The suffix has four characters: "Browser.app" becomes "Browser".
  if (name.endsWith(QStringLiteral(".app"))) name.chop(4);
  return name;
}

std::optional<TWFailure> installFailure(const InstallError& error) {
  switch (error.kind()) {
    case InstallError::Kind::running: return kFailureInstallLocked;
    case InstallError::Kind::download:
    case InstallError::Kind::noFile:
    case InstallError::Kind::linkExpired: return kFailureInstallDownload;
    case InstallError::Kind::damaged: return kFailureInstallSha;
    case InstallError::Kind::signature: return kFailureInstallSig;
    case InstallError::Kind::failed:
    case InstallError::Kind::unzip: return kFailureInstallWrite;
    // No failure means no card: the caller must handle the empty result.
    case InstallError::Kind::cancelled: return std::nullopt;
  }
  // Reached only by a kind outside the cases above, which then counts as a failed write instead of
  // passing as cancelled.
  return kFailureInstallWrite;
}

ShownError withSystemMessage(ShownError shown, const InstallError& error) {
  // Without this check an empty message would leave a bare label at the end of the details.
  if (!error.systemMessage().isEmpty())
    shown.details += QStringLiteral("\nAdministrator prompt: ") + error.systemMessage();
  return shown;
}

// ---- Error cards --------------------------------------------------------------------------------

ShownError ManagerState::shownError(TWFailure failure, int status) const {
  // The running system by its distribution's name and version, where the card names the system.
  const std::string system = QSysInfo::prettyProductName().toStdString();
  const TWErrorView view = TWManagerCore::errorViewForFailure(failure, core_->appVersion(), system, status);
  return ShownError{fromUtf8(view.code),    fromUtf8(view.codeLine),     fromUtf8(view.action),
                    fromUtf8(view.details), fromUtf8(view.detailsLabel), fromUtf8(view.copiedLine)};
}
