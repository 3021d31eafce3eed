#include "main/platform/discovery/ProcessTable.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "main/platform/discovery/PropertyList.h"

namespace {

const QString kExecutables = "/Contents/MacOS/";

// The application bundle whose "Contents/MacOS/" directly holds the executable; empty otherwise.
QString BundleOfExecutable(const QString& executable) {
  const qsizetype at = executable.lastIndexOf(kExecutables);
  if (at <= 0) return {};
  const QString name = executable.mid(at + kExecutables.size());
  if (name.isEmpty() || name.contains('/')) return {};
  const QString bundle = executable.left(at);
  return bundle.endsWith(".app") ? bundle : QString();
}

// Where the process's executable link points; empty when it cannot be read.
QString ExecutableOf(const QByteArray& link) {
  char target[4096];
  const ssize_t length = readlink(link.constData(), target, sizeof target);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return {};
  return QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
}

class ProcProcessTable final : public ProcessTable {
 public:
  std::vector<Running> running() const override {
    std::vector<Running> found;
    const uid_t me = getuid();
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
      bool numeric = false;
      const long long pid = entry.toLongLong(&numeric);
      if (!numeric || pid <= 0) continue;
      const QByteArray procPath = QFile::encodeName("/proc/" + entry);
      struct stat owner {};
      if (stat(procPath.constData(), &owner) != 0 || owner.st_uid != me) continue;
      const QString executable = ExecutableOf(procPath + "/exe");
      const QString bundle = BundleOfExecutable(executable);
      if (bundle.isEmpty()) continue;
      const auto info = PropertyList::readDictionary(bundle + "/Contents/Info.plist");
      const auto identifier = info ? info->text("CFBundleIdentifier") : std::nullopt;
      found.push_back({pid, bundle, identifier.value_or(QString())});
    }
    return found;
  }

  bool terminate(long long pid) const override {
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), SIGTERM) == 0;
  }
};

}  // namespace

std::shared_ptr<ProcessTable> ProcessTable::system() { return std::make_shared<ProcProcessTable>(); }
