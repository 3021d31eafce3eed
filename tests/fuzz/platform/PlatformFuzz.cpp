/*
 * Makes one scratch folder per process on first use and writes input files into it by name,
 * aborting when a step fails so that no target runs on a missing or partial file.
 */
#include "PlatformFuzz.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace fuzzing {

const QString& ScratchFolder() {
  static const QString folder = [] {
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/tw-fuzz-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern must be writable.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] { QDir(ScratchFolder()).removeRecursively(); });
    return QString::fromLocal8Bit(pattern);
  }();
  return folder;
}

QString ScratchFile(const std::string& name, const std::string& bytes) {
  const QString path = ScratchFolder() + "/" + QString::fromStdString(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    std::abort();
  }
  return path;
}

}  // namespace fuzzing
