// The manager's own update: download the offered archive, check its digest, unpack it into a
// private temporary folder, start the unpacked copy as a new program and end this one. The new
// copy runs as first-run setup, whose install puts it in its place.
//
// Only one process may hold the one-instance door, so the new copy is told which process it
// replaces: it asks this one for the door through the door itself. The door goes over once no
// job on plug-ins runs (one that began during the download ends first), and this process ends
// once the new copy holds the door and shows its window; when the new copy does not say it runs
// in time, or never shows its window, the update fails and this process keeps working. No update
// starts while a job on plug-ins runs.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "main/platform/installer/BuildDownload.h"
#include "main/platform/installer/DesktopEntry.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/server/ServerClient.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// Far above any manager archive; a larger answer stops the transfer.
constexpr std::int64_t kMaxManagerBytes = std::int64_t{2} << 30;

// The download's outcome: the file's digest (empty when nothing usable arrived), or a transfer
// that failed.
struct Fetched {
  bool transferred = false;
  std::string sha256;
  QString folder;  // the private folder holding the download
  QString file;
};

}  // namespace

std::optional<QUrl> ManagerState::managerUpdateSource(const QString& address) const {
  if (!core_->downloadUrlAllowed(utf8(address))) return std::nullopt;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  return url;
}

bool ManagerState::managerUpdateStartable() const { return managerUpdate_ && !jobRuns(kAnyJob); }

void ManagerState::updateManager() {
  if (!managerUpdateStartable()) return;
  const std::optional<QUrl> source = managerUpdateSource(managerUpdate_->url);
  if (!source) return;
  enterUpdatePhase(SelfUpdate::Phase::preparing);
  setManagerUpdateFailure(QString());
  removeError(ErrorKey::managerUpdate);

  const QString expected = managerUpdate_->sha256.toLower();
  const QString tempBase = fromUtf8(setup_.settings.tempBase);
  const QString caFile = fromUtf8(setup_.settings.caFile);
  std::shared_ptr<TWManagerCore> core = core_;
  inBackground(
      this,
      [url = utf8(source->toString()), tempBase, caFile, core] {
        Fetched fetched;
        try {
          fetched.folder = MakePrivateTempFolder(tempBase, QStringLiteral("Tarnwick-update-"));
        } catch (const std::exception&) {
          return fetched;
        }
        fetched.file = fetched.folder + QStringLiteral("/manager.zip");
        BuildDownload download;
        download.url = url;
        download.destination = fetched.file;
        download.maxBytes = kMaxManagerBytes;
        download.caFile = caFile;
        download.allowed = [core](const std::string& address) { return core->downloadUrlAllowed(address); };
        const BuildDownload::Result result = download.run();
        // Any final answer counts as transferred; one that is not the archive fails at the digest.
        fetched.transferred = result.outcome == BuildDownload::Outcome::answered;
        fetched.sha256 = TWManagerCore::sha256OfFile(utf8(fetched.file)).value_or(std::string());
        return fetched;
      },
      [this, expected](const Fetched& fetched) {
        auto cleanUp = [folder = fetched.folder] { RemoveFolderQuietly(folder); };
        if (!fetched.transferred) {
          cleanUp();
          failManagerUpdate(kFailureUpdateDownload, "the download did not finish");
          return;
        }
        if (fromUtf8(fetched.sha256).toLower() != expected || fetched.sha256.empty()) {
          cleanUp();
          failManagerUpdate(kFailureUpdateSig, "the download's digest is not the offer's");
          return;
        }
        const std::optional<QString> app = installer().unpackedManager(fetched.file);
        cleanUp();
        if (!app) {
          // Its own line, not the failure's: the download arrived, the archive is no manager.
          logUpdateFailure(kFailureUpdateDownload, "the archive holds no copy of this manager");
          enterUpdatePhase(SelfUpdate::Phase::idle);
          setManagerUpdateFailure(InstallError::unzip().line());
          setError(ErrorKey::managerUpdate, shownError(kFailureUpdateDownload, 0));
          return;
        }
        startNewManager(*app);
      });
}

void ManagerState::startNewManager(const QString& app) {
  const std::vector<std::string> arguments{replacesArgument, std::to_string(QCoreApplication::applicationPid())};
  const bool started =
      setup_.desktop && setup_.desktop->startDetached(utf8(desktopentry::ExecutableOf(app)), arguments);
  if (!started) {
    failManagerUpdate(kFailureUpdateSig, "the new copy could not be started");
    return;
  }
  SelfUpdate next = selfUpdate_;
  next.phase = SelfUpdate::Phase::startingCopy;
  const std::int32_t attempt = ++next.attempt;
  setSelfUpdate(next);
  QTimer::singleShot(setup_.clock->timerMs(newManagerWait), this, [this, attempt] {
    if (selfUpdate_.phase != SelfUpdate::Phase::startingCopy || attempt != selfUpdate_.attempt) return;
    failManagerUpdate(kFailureUpdateSig, "the new copy did not say it runs in time");
  });
}

void ManagerState::newManagerRuns() {
  if (selfUpdate_.phase != SelfUpdate::Phase::startingCopy) {
    if (doorHandOver_.decline) doorHandOver_.decline();
    return;
  }
  enterUpdatePhase(SelfUpdate::Phase::handOverWaits);
  continueHandOver();
}

bool ManagerState::continueHandOver() {
  if (selfUpdate_.phase != SelfUpdate::Phase::handOverWaits || jobRuns(kPluginJobs)) return false;
  enterUpdatePhase(SelfUpdate::Phase::handingOver);
  auto ended = [this] {
    enterUpdatePhase(SelfUpdate::Phase::idle);
    // Nothing of this process waits for an answer any more.
    ServerClient::cancelInFlight();
    quitApplication();
  };
  if (!doorHandOver_.give) {
    ended();
    return true;
  }
  QPointer<ManagerState> self(this);
  doorHandOver_.give([self, ended](bool shown) {
    if (!self) return;
    if (!shown) {
      self->failManagerUpdate(kFailureUpdateSig, "the new copy did not show its window");
      return;
    }
    ended();
  });
  return true;
}

void ManagerState::enterUpdatePhase(SelfUpdate::Phase phase) {
  SelfUpdate next = selfUpdate_;
  next.phase = phase;
  setSelfUpdate(next);
}

void ManagerState::logUpdateFailure(TWFailure failure, const char* cause) const {
  const TWErrorView view = TWManagerCore::errorViewForFailure(failure, core_->appVersion(), {}, 0);
  qWarning("The manager's update failed with %s: %s.", view.code.c_str(), cause);
}

void ManagerState::failManagerUpdate(TWFailure failure, const char* cause) {
  logUpdateFailure(failure, cause);
  enterUpdatePhase(SelfUpdate::Phase::idle);
  setManagerUpdateFailure(fromUtf8(TWManagerCore::managerUpdateFailureLine(failure)));
  setError(ErrorKey::managerUpdate, shownError(failure, 0));
}

void ManagerState::quitApplication() {
  if (setup_.quit) {
    setup_.quit();
    return;
  }
  QCoreApplication::quit();
}
