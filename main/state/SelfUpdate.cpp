// The manager's own update: download the offered archive, check its digest, unpack it into a
// private temporary folder (all on the shared pool), start the unpacked copy as a new program and
// end this one. The new copy runs as first-run setup, whose install puts it in its place; the
// folder it runs from goes as it ends.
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

#include "main/platform/files/Place.h"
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
// The whole download's deadline, however the bytes trickle in.
constexpr std::chrono::minutes kManagerDownloadDeadline{120};

// What the work on the pool made of the offer: the unpacked copy in its private folder, or the
// failure with its cause for the log.
struct Prepared {
  // Removed, with the copy, when nothing takes it: the update failed, or the state is gone.
  std::shared_ptr<TempFolder> folder;
  QString app;
  TWFailure failure = kFailureUpdateDownload;
  const char* cause = nullptr;
  // The archive arrived but holds no copy of this manager.
  bool notAManager = false;
};

// The private folder of the unpacked application: "<base>/Tarnwick-manager-<UUID>/unpacked/<app>".
QString UnpackFolderOf(const QString& app) { return QFileInfo(QFileInfo(app).path()).path(); }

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

  std::function<std::optional<QString>(const QString&)> unpack = setup_.unpackManager;
  if (!unpack) {
    unpack = [hold = holdInstaller()](const QString& archive) { return hold.installer->unpackedManager(archive); };
  }
  const std::int64_t deadline = setup_.clock->real(kManagerDownloadDeadline).count();
  // Download, digest and unpacking all run on the pool, like every other download and unzip. The
  // download stops as the application ends (ServerClient::cancelInFlight), and its folder goes
  // with this work, whatever its outcome.
  inBackground(
      this,
      [url = utf8(source->toString()), expected = managerUpdate_->sha256.toLower(),
       tempBase = fromUtf8(setup_.settings.tempBase), caFile = fromUtf8(setup_.settings.caFile), core = core_,
       unpack = std::move(unpack), deadline, stopped = ServerClient::cancelledFromNowOn()] {
        Prepared prepared;
        TempFolder downloads;
        try {
          downloads = TempFolder(tempBase, QStringLiteral("Tarnwick-update-"));
        } catch (const std::exception&) {
          prepared.cause = "no private temporary folder could be made";
          return prepared;
        }
        const QString file = downloads.path() + QStringLiteral("/manager.zip");
        BuildDownload download;
        download.url = url;
        download.destination = file;
        download.maxBytes = kMaxManagerBytes;
        download.caFile = caFile;
        download.allowed = [core](const std::string& address) { return core->downloadUrlAllowed(address); };
        download.stopped = stopped;
        download.deadline = std::chrono::milliseconds(deadline);
        const BuildDownload::Result result = download.run();
        // Any final answer counts as transferred; one that is not the archive fails at the digest.
        if (result.outcome != BuildDownload::Outcome::answered) {
          prepared.cause = "the download did not finish";
          return prepared;
        }
        const std::string sha256 = TWManagerCore::sha256OfFile(utf8(file)).value_or(std::string());
        if (sha256.empty() || fromUtf8(sha256).toLower() != expected) {
          prepared.failure = kFailureUpdateSig;
          prepared.cause = "the download's digest is not the offer's";
          return prepared;
        }
        // An application that ends meanwhile unpacks nothing.
        if (stopped()) {
          prepared.cause = "the application ends";
          return prepared;
        }
        const std::optional<QString> app = unpack(file);
        if (!app) {
          prepared.notAManager = true;
          prepared.cause = "the archive holds no copy of this manager";
          return prepared;
        }
        prepared.folder = std::make_shared<TempFolder>(TempFolder::adopt(UnpackFolderOf(*app)));
        prepared.app = *app;
        return prepared;
      },
      [this](const Prepared& prepared) {
        if (prepared.notAManager) {
          // Its own line, not the failure's: the download arrived, the archive is no manager.
          logUpdateFailure(kFailureUpdateDownload, prepared.cause);
          enterUpdatePhase(SelfUpdate::Phase::idle);
          setManagerUpdateFailure(InstallError::unzip().line());
          setError(ErrorKey::managerUpdate, shownError(kFailureUpdateDownload, 0));
          return;
        }
        if (prepared.app.isEmpty()) {
          failManagerUpdate(prepared.failure, prepared.cause);
          return;
        }
        // The new copy runs from the folder from now on, and removes it as it ends.
        if (startNewManager(prepared.app)) prepared.folder->release();
      });
}

bool ManagerState::startNewManager(const QString& app) {
  const std::vector<std::string> arguments{replacesArgument, std::to_string(QCoreApplication::applicationPid())};
  const bool started =
      setup_.desktop && setup_.desktop->startDetached(utf8(desktopentry::ExecutableOf(app)), arguments);
  if (!started) {
    failManagerUpdate(kFailureUpdateSig, "the new copy could not be started");
    return false;
  }
  SelfUpdate next = selfUpdate_;
  next.phase = SelfUpdate::Phase::startingCopy;
  const std::int32_t attempt = ++next.attempt;
  setSelfUpdate(next);
  QTimer::singleShot(setup_.clock->timerMs(newManagerWait), this, [this, attempt] {
    if (selfUpdate_.phase != SelfUpdate::Phase::startingCopy || attempt != selfUpdate_.attempt) return;
    failManagerUpdate(kFailureUpdateSig, "the new copy did not say it runs in time");
  });
  return true;
}

QString ManagerState::updateFolderRunningFrom() const {
  // Only an unpacked update's copy has a name like this on its path.
  if (!managerBundle().contains(QStringLiteral("/Tarnwick-manager-"))) return {};
  const QString bundle = PlaceOf(managerBundle());
  QString base;
  try {
    base = PlaceOf(PrivateTempBase(fromUtf8(setup_.settings.tempBase)));
  } catch (const std::exception&) {
    return {};
  }
  if (!bundle.startsWith(base + QLatin1Char('/'))) return {};
  const QString folder = bundle.section(QLatin1Char('/'), 0, base.count(QLatin1Char('/')) + 1);
  if (!QFileInfo(folder).fileName().startsWith(QStringLiteral("Tarnwick-manager-"))) return {};
  return folder;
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
