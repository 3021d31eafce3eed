/*
 * Opens and locks a file in one call, so the caller gets either a locked descriptor or -1, never
 * an unlocked one.
 */
#include "main/platform/files/LockedFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int OpenLocked(const QString& path, int flags) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  // close() may overwrite errno, so the value flock set is kept for the caller.
  const int error = errno;
  ::close(fd);
  errno = error;
  return -1;
}
