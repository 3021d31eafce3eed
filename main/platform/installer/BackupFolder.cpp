// Where the copies an install or removal replaces are kept: one folder per Illustrator under the
// support folder's "Backup", named after the Illustrator's folder. Placing, the batch install and
// recovery all take the folder from here, so an interrupted change is found where it was staged.
#include <QCryptographicHash>
#include <QDir>

#include "main/platform/installer/Installer.h"

QString Installer::backupRoot() const {
  return QDir::cleanPath(QString::fromStdString(core.supportFolder()) + "/Backup");
}

QString Installer::backupFolder(const IllustratorApp& illustrator) const {
  return backupFolder(illustrator, IllustratorApp::findAll(illustrator.places));
}

QString Installer::backupFolder(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all) const {
  return backupRoot() + "/" + backupName(illustrator, all);
}

QString Installer::backupName(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all) {
  // The first installation of a name (discovery lists the applications folder before the ones
  // chosen by hand) keeps the plain name; a later one of the same name gets a suffix from its
  // own path, so two Illustrators never share one backup.
  for (const IllustratorApp& other : all) {
    if (other.id() == illustrator.id()) break;
    if (other.name != illustrator.name) continue;
    const QByteArray digest = QCryptographicHash::hash(illustrator.id().toUtf8(), QCryptographicHash::Sha256);
    return illustrator.name + "-" + QString::fromLatin1(digest.toHex().left(8));
  }
  return illustrator.name;
}
