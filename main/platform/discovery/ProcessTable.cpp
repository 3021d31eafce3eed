/*
 * Lists running application bundles by walking /proc, and ends a process by signal. Each numeric
 * entry's executable link is turned into a bundle path, then the owner is checked, and only then
 * is the bundle's Info.plist read. Processes that vanish or cannot be read midway are skipped.
 */
#include "main/platform/discovery/ProcessTable.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

#include "main/platform/discovery/PropertyList.h"

namespace {

const QString kExecutables = "/Contents/MacOS/";

// The application bundle whose "Contents/MacOS/" directly holds the executable; empty otherwise.
QString BundleOfExecutable(const QString& executable) {
  // "/Apps/X.app/Contents/MacOS/X" gives "/Apps/X.app". The last match counts, so a bundle nested
  // in another yields the inner one; a helper in a deeper folder yields none.
  const qsizetype at = executable.lastIndexOf(kExecutables);
  if (at <= 0) return {};
  const QString name = executable.mid(at + kExecutables.size());
  if (name.isEmpty() || name.contains('/')) return {};
  const QString bundle = executable.left(at);
  return bundle.endsWith(".app") ? bundle : QString();
}

// Where the process's executable link ("<pid>/exe" below /proc) points; empty when it cannot be read.
QString ExecutableOf(int proc, const std::string& link) {
  char target[4096];
  const ssize_t length = readlinkat(proc, link.c_str(), target, sizeof target);
  // readlinkat adds no terminator and cuts long targets silently, so a full buffer is treated as
  // cut.
  if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return {};
  return QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
}

class ProcProcessTable final : public ProcessTable {
 public:
  std::vector<Running> running() const override {
    std::vector<Running> found;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return found;
    const uid_t me = getuid();
    while (const dirent* entry = readdir(proc)) {
      char* end = nullptr;
      const long long pid = std::strtoll(entry->d_name, &end, 10);
      // Skips entries such as "self" that are not wholly a positive number.
      if (pid <= 0 || end == entry->d_name || *end != '\0') continue;
      // Most processes run no application bundle: the owner is asked only of those that do.
      const QString executable = ExecutableOf(dirfd(proc), std::string(entry->d_name) + "/exe");
      const QString bundle = BundleOfExecutable(executable);
      if (bundle.isEmpty()) continue;
      struct stat owner {};
      if (fstatat(dirfd(proc), entry->d_name, &owner, 0) != 0 || owner.st_uid != me) continue;
      const auto info = PropertyList::readDictionary(bundle + "/Contents/Info.plist");
      const auto identifier = info ? info->text("CFBundleIdentifier") : std::nullopt;
      found.push_back({pid, bundle, identifier.value_or(QString())});
    }
    closedir(proc);
    return found;
  }

  bool terminate(long long pid) const override {
    // To kill, zero and negative values mean groups of processes, not one.
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), SIGTERM) == 0;
  }
};

}  // namespace

std::shared_ptr<ProcessTable> ProcessTable::system() { return std::make_shared<ProcProcessTable>(); }
