// What the manager leaves on the computer outside its support files, what killed jobs left in the
// temporary base, moving the manager itself to the Trash, the desktop entries that make a copy of it known to the
// desktop, and the login item.
//
// The desktop's equivalents: the caches, data and state folders of the XDG base directories for
// the library folders, the per-user temporary base for the temporary folder, the user's
// applications entry for the registered copy, and the XDG autostart entry for the login item.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "main/platform/files/Place.h"
#include "main/platform/installer/DesktopEntry.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

const QString kSupportName = QStringLiteral("Tarnwick");
// The folders jobs make in the per-user temporary base: a build's download and unpacked copy, a
// batch's, a removal's, the manager's own download and its unpacked new copy.
const QStringList kTemporaryPrefixes = {"Tarnwick-install-", "Tarnwick-manager-", "Tarnwick-many-", "Tarnwick-remove-",
                                        "Tarnwick-update-"};

bool isTemporaryFolderName(const QString& name) {
  return std::any_of(kTemporaryPrefixes.cbegin(), kTemporaryPrefixes.cend(),
                     [&name](const QString& prefix) { return name.startsWith(prefix); });
}

QString xdgFolder(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  return QDir::cleanPath(QDir::isAbsolutePath(value) ? value : QDir::homePath() + QLatin1Char('/') + fallback);
}

// The value of an Exec line as the entry writes it: a string value holding one argument, quoted
// or plain (a command without spaces).
QString unquotedExec(const QString& line) {
  QString value = line.mid(5);  // after "Exec="
  if (value.endsWith(QStringLiteral(" %u"))) value.chop(3);
  QString text;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == QLatin1Char('%') && i + 1 < value.size() && value[i + 1] == QLatin1Char('%')) {
      text += c;
      ++i;
    } else if (c == QLatin1Char('\\') && i + 1 < value.size()) {
      const QChar next = value[++i];
      text += next == QLatin1Char('n')   ? QChar('\n')
              : next == QLatin1Char('t') ? QChar('\t')
              : next == QLatin1Char('r') ? QChar('\r')
                                         : next;
    } else {
      text += c;
    }
  }
  if (!text.startsWith(QLatin1Char('"'))) return text.contains(QLatin1Char(' ')) ? QString() : text;
  if (text.size() < 2 || !text.endsWith(QLatin1Char('"'))) return {};
  QString argument;
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == QLatin1Char('\\') && i + 2 < text.size()) ++i;
    argument += text[i];
  }
  return argument;
}

QString entryPath() { return desktopentry::UserApplications() + QLatin1Char('/') + desktopentry::EntryName(); }

}  // namespace

QList<QString> ManagerState::everythingLeftBehind(const QString& supportFolder) const {
  QStringList items;
  const QString support = QDir::cleanPath(supportFolder);
  if (QFileInfo(support).fileName() == kSupportName) items.append(support);

  const QString id = fromUtf8(setup_.settings.bundleId);
  if (!id.isEmpty()) {
    items.append(xdgFolder("XDG_CACHE_HOME", ".cache") + QLatin1Char('/') + id);        // caches, web storage
    items.append(xdgFolder("XDG_DATA_HOME", ".local/share") + QLatin1Char('/') + id);   // web data, cookies
    items.append(xdgFolder("XDG_STATE_HOME", ".local/state") + QLatin1Char('/') + id);  // saved window state
  }
  items.append(xdgFolder("XDG_STATE_HOME", ".local/state") + QLatin1Char('/') + kSupportName);  // logs

  // Only this user's own temporary folders: the per-user base, never the shared folder.
  QString base;
  try {
    base = PrivateTempBase(fromUtf8(setup_.settings.tempBase));
  } catch (const std::exception&) {
    return items;
  }
  items.append(base + QLatin1Char('/') + kSupportName);
  for (const QString& name :
       QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    if (isTemporaryFolderName(name)) items.append(base + QLatin1Char('/') + name);
  }
  return items;
}

void ManagerState::removeLeftoverFolders(const std::vector<ProcessTable::Running>& running) {
  QString base;
  try {
    base = PrivateTempBase(fromUtf8(setup_.settings.tempBase));
  } catch (const std::exception&) {
    return;
  }
  // Paths are compared resolved through every link on both sides: the running programs' paths
  // come resolved, and the base may be reached through a link (a linked home or temporary folder).
  base = PlaceOf(base);
  // A copy of the manager runs from its unpacked folder until its setup has put it in place.
  QStringList inUse{PlaceOf(managerBundle())};
  for (const ProcessTable::Running& process : running) inUse.append(PlaceOf(process.bundle));
  QStringList leftovers;
  for (const QString& name :
       QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
    const QString folder = base + QLatin1Char('/') + name;
    const auto inside = [&folder](const QString& bundle) { return bundle.startsWith(folder + QLatin1Char('/')); };
    if (isTemporaryFolderName(name) && std::none_of(inUse.cbegin(), inUse.cend(), inside)) leftovers.append(folder);
  }
  if (leftovers.isEmpty()) return;
  // A folder whose job runs in another process (another login of this user) keeps its mark.
  inBackground(
      this,
      [leftovers] {
        for (const QString& folder : leftovers) RemoveFolderUnlessInUse(folder);
      },
      [] {});
}

QString ManagerState::managerBundle() const {
  return setup_.managerBundle.isEmpty() ? Installer::runningBundle() : setup_.managerBundle;
}

QString ManagerState::managerPlace() const {
  return setup_.managerPlace.isEmpty() ? Installer::managerPlace() : setup_.managerPlace;
}

QString ManagerState::managerNotPlacedLine() const {
  const QString folder = QDir::cleanPath(QFileInfo(managerPlace()).absolutePath());
  return uiText(
      "Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try "
      "again.",
      {{"folder", utf8(folder)}});
}

bool ManagerState::moveManagerToTrash(const QString& bundle) {
  if (!setup_.desktop || !setup_.desktop->moveToTrash(utf8(bundle))) return false;
  if (QFileInfo::exists(bundle)) return false;
  QStringList forget{bundle};
  forget.append(otherRegisteredCopies());
  forgetRegisteredCopies(forget);
  return true;
}

QStringList ManagerState::otherRegisteredCopies() const {
  QFile entry(entryPath());
  if (!entry.open(QIODevice::ReadOnly)) return {};
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
    if (!line.startsWith(QStringLiteral("Exec="))) continue;
    QString executable = unquotedExec(line);
    // A command without spaces (the package's, say) is a link to the program inside the bundle.
    if (!executable.contains(QStringLiteral("/Contents/MacOS/"))) executable = PlaceOf(executable);
    const qsizetype inside = executable.lastIndexOf(QStringLiteral("/Contents/MacOS/"));
    if (inside > 0) return {executable.left(inside)};
  }
  return {};
}

void ManagerState::forgetRegisteredCopies(const QStringList& copies) const {
  QStringList registered;
  for (const QString& copy : otherRegisteredCopies()) registered.append(PlaceOf(copy));
  for (const QString& copy : copies) {
    if (registered.contains(PlaceOf(copy))) {
      QFile::remove(entryPath());
      return;
    }
  }
}

void ManagerState::dropOpenAtLogin() {
  if (setup_.defaults) setup_.defaults->remove(QStringLiteral("openAtLoginRemoved"));
  const QString autostart = xdgFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/autostart/") +
                            fromUtf8(setup_.settings.bundleId) + QStringLiteral(".desktop");
  if (!setup_.settings.bundleId.empty() && QFileInfo::exists(autostart)) QFile::remove(autostart);
}
