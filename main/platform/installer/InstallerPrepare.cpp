// Preparing a build: private folder, download, size and digest, unpacking, signature,
// quarantine mark.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/stat.h>

#include "core/install/InstallScript.h"
#include "core/release/ReleaseDownload.h"
#include "facade/ChildProcess.h"
#include "main/platform/installer/BuildDownload.h"
#include "main/platform/installer/BundleSignature.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/installer/Quarantine.h"
#include "main/platform/installer/Unpacking.h"
#include "main/platform/threads/HandOff.h"

namespace {

const QString kInstallFolderPrefix = "Tarnwick-install-";

// The download as it arrived: its size and digest, taken while it was written.
struct Downloaded {
  QString path;
  // -1 stands for a size that could not be read, which keeps it apart from an empty file's 0.
  std::int64_t size = -1;
  std::optional<std::string> sha256;
};

// A missing digest counts as damaged, just as a wrong one does. With 1000 bytes expected and 999
// received, it throws before the digests are compared.
void CheckAgainst(const Downloaded& download, const TWReleaseFile& file) {
  if (download.size != file.size || !download.sha256 || *download.sha256 != file.sha256) throw InstallError::damaged();
}

// The answer to a relink, waited for on the preparation's thread.
class RelinkWait {
 public:
  void give(std::optional<TWRelease> fresh) {
    const std::lock_guard<std::mutex> lock(lock_);
    // The first answer wins. The destructor of Unanswered gives an empty one even after a real
    // answer, and without this check that would replace the fresh release.
    if (done_) return;
    fresh_ = std::move(fresh);
    done_ = true;
    answered_.notify_all();
  }

  // Blocks until the answer is given; on the main thread its event loop turns meanwhile, since
  // the answer comes through it.
  std::optional<TWRelease> wait(bool onMain) {
    std::unique_lock<std::mutex> lock(lock_);
    // The loop asks again after each wake-up, since a condition variable may wake without an
    // answer and the event loop wakes for any event.
    while (!done_) {
      if (!onMain) {
        answered_.wait(lock);
        continue;
      }
      // The answer may arrive inside processEvents on this same thread, where give takes the lock;
      // holding it here would deadlock.
      lock.unlock();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      lock.lock();
    }
    return fresh_;
  }

 private:
  std::mutex lock_;
  std::condition_variable answered_;
  bool done_ = false;
  std::optional<TWRelease> fresh_;
};

// An answer the relink never gives (its call dropped with the event loop, every copy of the
// answer gone) reads as no fresh release, so the wait always ends.
Installer::Answer AnswerTo(const std::shared_ptr<RelinkWait>& wait) {
  // Shared by every copy of the answer, so its destructor runs once, when the last copy is gone.
  // It cannot be copied itself, as a copy's end would answer too early.
  struct Unanswered {
    explicit Unanswered(std::shared_ptr<RelinkWait> waiting) : wait(std::move(waiting)) {}
    Unanswered(const Unanswered&) = delete;
    Unanswered& operator=(const Unanswered&) = delete;
    ~Unanswered() { wait->give(std::nullopt); }
    std::shared_ptr<RelinkWait> wait;
  };
  // This local reference ends with the function, leaving only the returned answer and its copies
  // to keep the object alive.
  auto unanswered = std::make_shared<Unanswered>(wait);
  return [unanswered](std::optional<TWRelease> fresh) { unanswered->wait->give(std::move(fresh)); };
}

// Asks for a fresh release on the main thread and waits here for its answer.
std::optional<TWRelease> AskRelink(const Installer::Relink& relink) {
  auto wait = std::make_shared<RelinkWait>();
  QCoreApplication* application = QCoreApplication::instance();
  const bool onMain = application != nullptr && QThread::currentThread() == application->thread();
  // Without an application there is no event loop to queue on, and on the main thread no hand-over
  // is needed, so both call relink directly.
  if (application == nullptr || onMain) {
    relink(AnswerTo(wait));
  } else {
    const HandOff handOff;
    QMetaObject::invokeMethod(application, handedOver(handOff, [relink, answer = AnswerTo(wait)] { relink(answer); }),
                              Qt::QueuedConnection);
  }
  return wait->wait(onMain);
}

Downloaded FetchBuild(Installer& installer, const TWReleaseFile& file, const QString& folder, bool relinked);

}  // namespace

Installer::Installer(TWManagerCore& core_, InstallerSettings settings_) : core(core_), settings(std::move(settings_)) {}

// Both refusals come before any folder is made or anything is downloaded.
Installer::Prepared Installer::prepare(const TWRelease& release, const IllustratorApp& illustrator) {
  if (illustrator.isRunning()) throw InstallError::running(illustrator.name);
  const auto file = release.fileForIllustratorVersion(illustrator.version.toStdString());
  if (!file) throw InstallError::noFile();
  return prepareFile(*file, illustrator);
}

// The local TempFolder owns the folder until the last line, so a throw at any step takes the
// download and the unpacked tree with it. The steps build on each other: nothing is unpacked
// before its size and digest match, and the quarantine mark stays until the signature holds.
Installer::Prepared Installer::prepareFile(const TWReleaseFile& file, const IllustratorApp& illustrator) {
  TempFolder folder(settings.tempBase, kInstallFolderPrefix);
  Downloaded download;
  try {
    download = FetchBuild(*this, file, folder.path(), false);
  } catch (const InstallError& error) {
    // Only an expired link is worth a fresh release, and only when a relink was set; any other
    // error goes to the caller unchanged.
    if (error.kind() != InstallError::Kind::linkExpired || !relink) throw;
    const auto fresh = AskRelink(relink);
    const auto freshFile = fresh ? fresh->fileForIllustratorVersion(illustrator.version.toStdString()) : std::nullopt;
    // The fresh release may only supply a new address for the same build. If it has moved on to
    // another build, the link counts as expired, since the check below and the record still use
    // the original file.
    if (!freshFile || !freshFile->isSameBuildAs(&file)) throw InstallError::linkExpired();
    // Runs inside the handler, so an error from this second attempt leaves the method and there is
    // no third.
    download = FetchBuild(*this, *freshFile, folder.path(), true);
  }
  CheckAgainst(download, file);
  const QString bundle = unpacked(download.path, folder.path());
  // Checked and unpacked, the archive has served: only the unpacked tree waits for placing.
  QFile::remove(download.path);
  if (!signatureHolds(bundle)) throw InstallError::signature();
  RemoveQuarantine(bundle);
  // From here the caller owns the folder and has to adopt it, as install and PreparedFolders do;
  // the bundle's path lies inside it.
  return Prepared{illustrator, file, folder.release(), bundle};
}

// Downloads without comparing size or digest to the release; checked does that.
QString Installer::fetch(const TWReleaseFile& file, const QString& folder, bool relinked) {
  return FetchBuild(*this, file, folder, relinked).path;
}

// Measures the file as it lies on disk, unlike prepareFile, which uses the values taken during the
// transfer. A file that stat cannot read gets size -1.
void Installer::checked(const QString& download, const TWReleaseFile& file) const {
  struct stat info {};
  const bool sized = stat(QFile::encodeName(download).constData(), &info) == 0;
  CheckAgainst({download, sized ? static_cast<std::int64_t>(info.st_size) : -1,
                TWManagerCore::sha256OfFile(QFile::encodeName(download).toStdString())},
               file);
}

QString Installer::unpacked(const QString& download, const QString& folder) const {
  const QString destination = folder + "/unpacked";
  if (!UnpackZip(download, destination, settings.unpackLimits)) throw InstallError::unzip();
  // Lists the top level only, hidden and system entries included, so that a second bundle is
  // counted whatever kind of entry it is.
  const QStringList names =
      QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  QStringList bundles;
  for (const QString& name : names) {
    if (TWManagerCore::isTarnwickBundleName(name.toStdString())) bundles.append(name);
  }
  // Other names may lie beside the bundle, but none or two of them is refused, since there would
  // be no telling which to install.
  if (bundles.size() != 1) throw InstallError::unzip();
  return destination + "/" + bundles.first();
}

bool Installer::signatureHolds(const QString& bundle) const {
  const auto team = BundleSignature::signedTeam(bundle, settings.signerKeys);
  if (!team) return false;
  // With no team set, every bundle is refused.
  return !settings.teamID.isEmpty() && *team == settings.teamID;
}

// Accepts by the same team rule as signatureHolds, then computes the digest from the text of the
// signed list. Each caller decides what an empty result means: place throws, while runElevated
// passes on a digest that cannot match.
std::optional<std::string> Installer::placedDigest(const QString& bundle) const {
  const auto contents = BundleSignature::signedContents(bundle, settings.signerKeys);
  if (!contents || settings.teamID.isEmpty() || contents->team != settings.teamID) return std::nullopt;
  return brindle::PlacedBundleDigest(contents->list.toStdString());
}

// Both output streams are discarded, so the exit status is all a caller learns. The tool itself is
// the first argument.
std::int32_t Installer::run(const QString& tool, const QStringList& arguments) {
  brindle::ChildRun child;
  child.arguments = {QFile::encodeName(tool).toStdString()};
  child.out = brindle::ChildStream::discarded;
  child.errors = brindle::ChildStream::discarded;
  for (const QString& argument : arguments) child.arguments.push_back(argument.toStdString());
  return brindle::RunChild(child).status;
}

namespace {

Downloaded FetchBuild(Installer& installer, const TWReleaseFile& file, const QString& folder, bool relinked) {
  const QString destination = folder + "/" + QString::fromStdString(file.name);
  const QUrl parsed(QString::fromStdString(file.url), QUrl::StrictMode);
  // Asked before anything is sent; the same rule goes along below as a callback, for the addresses
  // the download itself has to ask about.
  if (!installer.core.downloadUrlAllowed(file.url) || !parsed.isValid()) {
    throw InstallError::download(InstallError::addressRefusedLine());
  }
  BuildDownload download;
  download.url = file.url;
  download.destination = destination;
  // The release's size is also the limit, so too large an answer ends as damaged here, while one
  // too short is caught later by CheckAgainst.
  download.maxBytes = file.size;
  download.caFile = installer.settings.caFile;
  // Holds the installer by reference, which is fine only because the download ends within this
  // call.
  download.allowed = [&installer](const std::string& address) { return installer.core.downloadUrlAllowed(address); };
  const BuildDownload::Result result = download.run();
  switch (result.outcome) {
    case BuildDownload::Outcome::refused: throw InstallError::download(InstallError::addressRefusedLine());
    case BuildDownload::Outcome::tooLarge: throw InstallError::damaged();
    case BuildDownload::Outcome::transferFailed: throw InstallError::download(InstallError::connectionLine());
    // Answered only means that a status came back, possibly an error; the next switch judges it.
    case BuildDownload::Outcome::answered: break;
  }
  // The choice also depends on whether a relink was already used. Asking for one surfaces as
  // linkExpired, which prepareFile catches on its first attempt.
  switch (TWManagerCore::downloadActionForStatus(static_cast<std::int32_t>(result.status), relinked)) {
    case brindle::kDownloadUse: return {destination, result.bytes, result.sha256};
    case brindle::kDownloadRelink: throw InstallError::linkExpired();
    default: throw InstallError::download(InstallError::expiredLine());
  }
}

}  // namespace
