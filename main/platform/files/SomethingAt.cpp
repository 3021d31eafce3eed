/*
 * Asks lstat alone, so a path that cannot be examined, as below an unsearchable folder, counts as
 * free.
 */
#include "main/platform/files/SomethingAt.h"

#include <sys/stat.h>

#include <QFile>

bool SomethingAt(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}
