/*
 * Takes one extended attribute off the root, then off each entry a recursive walk yields.
 */
#include "main/platform/installer/Quarantine.h"

#include <QFile>

#include <sys/xattr.h>
#include <filesystem>

namespace {

constexpr char kQuarantine[] = "user.com.apple.quarantine";

}  // namespace

void RemoveQuarantine(const QString& root) {
  const std::filesystem::path top(QFile::encodeName(root).toStdString());
  // The walk never yields its own start, so it goes first.
  lremovexattr(top.c_str(), kQuarantine);
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator walk(top, error), end; !error && walk != end;
       walk.increment(error)) {
    lremovexattr(walk->path().c_str(), kQuarantine);
  }
}
