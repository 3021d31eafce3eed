#include "main/platform/installer/PrivateTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "core/encoding/PrivateFiles.h"

#include "main/platform/files/LockedFile.h"

namespace {

// The file inside a job folder whose lock marks the folder in use.
constexpr char kMarkName[] = "/.in-use";
// A new folder is given up and another name tried when a clean-up took it before it was marked.
constexpr int kMakeAttempts = 8;

[[noreturn]] void Fail(int error, const QString& what) {
  throw std::system_error(error, std::generic_category(), what.toStdString());
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

bool Own(const QString& folder) { return brindle::IsOwnPrivateFolder(Encoded(folder).toStdString()); }

// Why a folder is not this user's own private folder, for the log.
QString WhyNotOwn(const QString& folder) {
  struct stat info {};
  if (lstat(Encoded(folder).constData(), &info) != 0) return QString::fromLocal8Bit(strerror(errno));
  if (S_ISLNK(info.st_mode)) return QStringLiteral("it is a link");
  if (!S_ISDIR(info.st_mode)) return QStringLiteral("it is not a folder");
  if (info.st_uid != geteuid()) return QStringLiteral("it belongs to user %1").arg(info.st_uid);
  return QStringLiteral("others may enter it (mode %1)").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// The replacements chosen in this process, by the usual base they stand for, so that every job
// and the clean-up of this process find the same one.
std::mutex replacementsMutex;
std::map<QString, QString> replacements;

// A replacement made by an earlier start of this user: the name only narrows the search, the
// folder must be this user's own private folder. Reusing it keeps one replacement in the
// temporary folder, and its leftovers are cleaned as the usual base's are.
QString EarlierReplacement(const QString& temp, const QString& stem) {
  const QStringList names = QDir(temp).entryList({stem + QStringLiteral("??????")},
                                                 QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : names) {
    const QString folder = temp + QLatin1Char('/') + name;
    if (Own(folder)) return folder;
  }
  return {};
}

// A private base no one else can name in advance: the session's own runtime folder when there is
// one, else a folder of a random name in the temporary folder, made once for this user.
QString MakeReplacement(const QString& temp) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime) && Own(runtime)) {
    const QString folder = QDir::cleanPath(runtime) + QStringLiteral("/tarnwick-temp");
    mkdir(Encoded(folder).constData(), 0700);
    if (Own(folder)) return folder;
  }
  const QString stem = QStringLiteral("tarnwick-%1-").arg(geteuid());
  const QString earlier = EarlierReplacement(temp, stem);
  if (!earlier.isEmpty()) return earlier;
  QByteArray pattern = Encoded(temp + QLatin1Char('/') + stem + QStringLiteral("XXXXXX"));
  if (mkdtemp(pattern.data()) == nullptr) Fail(errno, QFile::decodeName(pattern));
  return QFile::decodeName(pattern);
}

QString ReplacementFor(const QString& temp, const QString& usual) {
  const std::lock_guard<std::mutex> lock(replacementsMutex);
  const auto known = replacements.find(usual);
  if (known != replacements.end() && Own(known->second)) return known->second;
  const QString replacement = MakeReplacement(temp);
  qWarning("Temporary folders go to %s: %s is not this user's own private folder (%s).", qUtf8Printable(replacement),
           qUtf8Printable(usual), qUtf8Printable(WhyNotOwn(usual)));
  replacements[usual] = replacement;
  return replacement;
}

// The marks this process holds, by folder: the open, locked mark file.
std::mutex marksMutex;
std::map<QString, int> marks;

// Creates the folder's mark and locks it. False when the folder went meanwhile (a clean-up took
// it before it was marked).
bool Mark(const QString& folder) {
  const QString mark = folder + kMarkName;
  const int file = OpenLocked(mark, O_RDWR | O_CREAT | O_EXCL);
  if (file < 0) return false;
  struct stat held {};
  struct stat named {};
  // Still the file at that name: a clean-up that got in first removed it.
  if (fstat(file, &held) != 0 || lstat(Encoded(mark).constData(), &named) != 0 || held.st_ino != named.st_ino ||
      held.st_dev != named.st_dev) {
    close(file);
    return false;
  }
  const std::lock_guard<std::mutex> lock(marksMutex);
  marks[folder] = file;
  return true;
}

void LetGo(const QString& folder) {
  const std::lock_guard<std::mutex> lock(marksMutex);
  const auto held = marks.find(folder);
  if (held == marks.end()) return;
  close(held->second);
  marks.erase(held);
}

}  // namespace

QString PrivateTempBase(const QString& tempBase) {
  const QString temp = QDir::cleanPath(tempBase.isEmpty() ? QDir::tempPath() : tempBase);
  const QString usual = temp + QStringLiteral("/tarnwick-%1").arg(geteuid());
  if (mkdir(Encoded(usual).constData(), 0700) != 0 && errno != EEXIST) Fail(errno, usual);
  // Someone else's folder, a link or a folder others may enter is never used.
  if (Own(usual)) return usual;
  return ReplacementFor(temp, usual);
}

QString MakePrivateTempFolder(const QString& tempBase, const QString& prefix) {
  const QString base = PrivateTempBase(tempBase);
  for (int attempt = 0; attempt < kMakeAttempts; ++attempt) {
    const QString folder = base + "/" + prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QByteArray path = Encoded(folder);
    if (mkdir(path.constData(), 0700) != 0) Fail(errno, folder);
    chmod(path.constData(), 0700);  // whatever the umask took away
    if (Mark(folder)) return folder;
  }
  Fail(EAGAIN, base);
}

void RemoveFolderQuietly(const QString& folder) {
  if (folder.isEmpty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(Encoded(folder).toStdString(), ignored);
  LetGo(folder);
}

bool RemoveFolderUnlessInUse(const QString& folder) {
  // The lock is kept while the folder goes, so no job takes it back meanwhile.
  const int file = OpenLocked(folder + kMarkName, O_RDONLY);
  if (file < 0 && errno != ENOENT) return false;
  std::error_code ignored;
  std::filesystem::remove_all(Encoded(folder).toStdString(), ignored);
  if (file >= 0) close(file);
  return true;
}

TempFolder::TempFolder(const QString& tempBase, const QString& prefix)
    : path_(MakePrivateTempFolder(tempBase, prefix)) {}

TempFolder TempFolder::adopt(QString folder) {
  TempFolder adopted;
  adopted.path_ = std::move(folder);
  return adopted;
}

TempFolder::~TempFolder() { RemoveFolderQuietly(path_); }

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(other.release()) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    RemoveFolderQuietly(path_);
    path_ = other.release();
  }
  return *this;
}

QString TempFolder::release() { return std::exchange(path_, QString()); }
