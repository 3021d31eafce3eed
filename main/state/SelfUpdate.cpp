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

constexpr TWFailure kUpdateNotVerified = 23;
constexpr TWFailure kUpdateNotDownloaded = 24;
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

bool ManagerState::managerUpdateStartable() const {
  return managerUpdate_ && !managerUpdating_ && !installing() && busyWork() == 0;
}

void ManagerState::updateManager() {
  if (!managerUpdateStartable()) return;
  const std::optional<QUrl> source = managerUpdateSource(managerUpdate_->url);
  if (!source) return;
  setManagerUpdating(true);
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
          failManagerUpdate(kUpdateNotDownloaded);
          return;
        }
        if (fromUtf8(fetched.sha256).toLower() != expected || fetched.sha256.empty()) {
          cleanUp();
          failManagerUpdate(kUpdateNotVerified);
          return;
        }
        const std::optional<QString> app = installer().unpackedManager(fetched.file);
        cleanUp();
        if (!app) {
          setManagerUpdating(false);
          setManagerUpdateFailure(InstallError::unzip().line());
          setError(ErrorKey::managerUpdate, shownError(kUpdateNotDownloaded, 0));
          return;
        }
        startNewManager(*app);
      });
}

void ManagerState::startNewManager(const QString& app) {
  const std::vector<std::string> arguments{replacesArgument, std::to_string(QCoreApplication::applicationPid())};
  const bool started = setup_.desktop && setup_.desktop->startDetached(utf8(desktopentry::ExecutableOf(app)), arguments);
  if (!started) {
    failManagerUpdate(kUpdateNotVerified);
    return;
  }
  awaitingNewManager_ = true;
  const std::int32_t attempt = ++newManagerAttempt_;
  QTimer::singleShot(setup_.clock->timerMs(newManagerWait), this, [this, attempt] {
    if (!awaitingNewManager_ || attempt != newManagerAttempt_) return;
    awaitingNewManager_ = false;
    failManagerUpdate(kUpdateNotVerified);
  });
}

void ManagerState::newManagerRuns() {
  if (!awaitingNewManager_) {
    if (doorHandOver_.decline) doorHandOver_.decline();
    return;
  }
  awaitingNewManager_ = false;
  handOverWaits_ = true;
  continueHandOver();
}

bool ManagerState::continueHandOver() {
  if (!handOverWaits_ || installing() || busyWork() != 0) return false;
  handOverWaits_ = false;
  auto ended = [this] {
    setManagerUpdating(false);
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
      self->failManagerUpdate(kUpdateNotVerified);
      return;
    }
    ended();
  });
  return true;
}

void ManagerState::failManagerUpdate(TWFailure failure) {
  setManagerUpdating(false);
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
