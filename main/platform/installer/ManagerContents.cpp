#include "main/platform/installer/ManagerContents.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "facade/PosixInstallFileSystem.h"
#include "main/platform/files/SomethingAt.h"
#include "main/platform/installer/Installer.h"

namespace managercontents {
namespace {

QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

bool Replace(const QString& part, const QString& place, const Rename& rename) {
  const Installer::ManagerSiblings siblings = Installer::managerSiblings(place);
  if (SomethingAt(siblings.fresh) || SomethingAt(siblings.entering)) return false;
  // From here on the new copy is whole under its journal name, and the replacement goes on.
  if (rename(Path(part), Path(siblings.fresh)) != 0) return false;
  return Finish(place, rename);
}

bool Finish(const QString& place, const Rename& rename) {
  const Installer::ManagerSiblings siblings = Installer::managerSiblings(place);
  brindle::PosixInstallFileSystem files;
  if (SomethingAt(siblings.fresh)) {
    // The old copy goes entry by entry (again, after a cut-off), then the new one moves in.
    for (const QString& name : EntriesOf(place)) {
      if (!files.Remove(Path(place + "/" + name))) return false;
    }
    if (rename(Path(siblings.fresh), Path(siblings.entering)) != 0) return false;
  }
  if (!SomethingAt(siblings.entering)) return false;
  for (const QString& name : EntriesOf(siblings.entering)) {
    if (rename(Path(siblings.entering + "/" + name), Path(place + "/" + name)) != 0) return false;
  }
  return ::rmdir(Path(siblings.entering).c_str()) == 0;
}

}  // namespace managercontents
