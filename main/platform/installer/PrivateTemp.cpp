#include "main/platform/installer/PrivateTemp.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(int error, const QString& what) {
  throw std::system_error(error, std::generic_category(), what.toStdString());
}

}  // namespace

bool IsOwnPrivateFolder(const QString& folder) {
  if (folder.isEmpty()) return false;
  struct stat info {};
  if (lstat(QFile::encodeName(folder).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

QString PrivateTempBase(const QString& tempBase) {
  const QString base = QDir::cleanPath(tempBase.isEmpty() ? QDir::tempPath() : tempBase) +
                       QString("/tarnwick-%1").arg(getuid());
  const QByteArray path = QFile::encodeName(base);
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) Fail(errno, base);
  // Someone else's folder, a link or a folder others may enter is never used.
  if (!IsOwnPrivateFolder(base)) Fail(EACCES, base);
  return base;
}

QString MakePrivateTempFolder(const QString& tempBase, const QString& prefix) {
  const QString folder =
      PrivateTempBase(tempBase) + "/" + prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  const QByteArray path = QFile::encodeName(folder);
  if (mkdir(path.constData(), 0700) != 0) Fail(errno, folder);
  chmod(path.constData(), 0700);  // whatever the umask took away
  return folder;
}

void RemoveFolderQuietly(const QString& folder) {
  if (folder.isEmpty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ignored);
}
