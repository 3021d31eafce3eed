// Bringing one Illustrator back to a consistent state after a change was cut off, and the
// writability test that decides between the user's own rights and administrator rights.
#include <sys/stat.h>

#include "main/platform/files/Place.h"
#include "main/platform/files/SomethingAt.h"
#include "main/platform/installer/FileAccess.h"
#include "main/platform/installer/InstallJournal.h"
#include "main/platform/installer/Installer.h"

namespace {

QStringList PlacesOf(const QStringList& paths) {
  QStringList places;
  for (const QString& path : paths) places.append(PlaceOf(path));
  return places;
}

}  // namespace

void Installer::recoverInterrupted(const IllustratorApp& illustrator) {
  recover(illustrator, illustrator.isRunning(), IllustratorApp::findAll(illustrator.places));
}

void Installer::recoverInterrupted(const IllustratorApp& illustrator,
                                   const std::vector<ProcessTable::Running>& running) {
  recover(illustrator, illustrator.isRunningAmong(running), IllustratorApp::findAll(illustrator.places));
}

void Installer::recoverInterrupted(const IllustratorApp& illustrator, const std::vector<ProcessTable::Running>& running,
                                   const std::vector<IllustratorApp>& all) {
  recover(illustrator, illustrator.isRunningAmong(running), all);
}

void Installer::recover(const IllustratorApp& illustrator, bool running, const std::vector<IllustratorApp>& all) {
  QStringList scan = illustrator.additionalFolders();
  scan.append(illustrator.pluginsFolder());
  // A running Illustrator's folders are left alone; the backup swap still completes.
  bool mayWrite = !running;
  for (const QString& folder : scan) {
    if (!mayWrite) break;
    mayWrite = writable(folder, *fileAccess);
  }
  const QString backup = backupFolder(illustrator, all);
  const QStringList before = PlacesOf(illustrator.ownCopies());
  core.recoverInstallWithCopies(pathTexts(illustrator.copies()), pathTexts(scan),
                                illustrator.pluginsFolder().toStdString(), backup.toStdString(), mayWrite);
  // A change cut off after its copies were placed or set aside, but before its record was written
  // or dropped, leaves the record behind the folders: it follows the copy in use now, when this
  // manager put that copy there (the journal names it, or the recovery just put it back). A copy
  // placed by hand gets no record.
  const QStringList own = illustrator.ownCopies();
  const QString inPlace = own.isEmpty() ? QString() : own.first();
  const QString version = inPlace.isEmpty() ? QString() : IllustratorApp::bundleVersion(inPlace);
  const std::optional<installjournal::Entry> journaled = installjournal::Take(backup);
  const bool ours = inPlace.isEmpty() || !before.contains(PlaceOf(inPlace)) ||
                    (journaled && PlaceOf(journaled->installed) == PlaceOf(inPlace) && journaled->version == version);
  if (!ours) return;
  core.alignInstallOf(illustrator.name.toStdString(), illustrator.appURL.toStdString(), inPlace.toStdString(),
                      version.toStdString());
}

bool Installer::writable(const QString& path) { return writable(path, *FileAccess::system()); }

bool Installer::writable(const QString& path, const FileAccess& access) {
  if (path.isEmpty()) return false;
  // A relative path counts from the current folder; its place is whole, so the walk ends at "/".
  QString current = PlaceOf(path);
  while (!SomethingAt(current) && current != "/") {
    const qsizetype slash = current.lastIndexOf('/');
    current = slash <= 0 ? QStringLiteral("/") : current.left(slash);
  }
  return access.writable(current);
}
