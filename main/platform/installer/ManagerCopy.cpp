// The manager's own copy: its fixed place, whether the running copy is a first-run setup copy,
// and putting a copy in place so that the old one goes only once the new one is whole.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "BuildSettings.h"
#include "core/install/InstallScript.h"
#include "facade/PosixInstallFileSystem.h"
#include "main/platform/discovery/PropertyList.h"
#include "main/platform/files/Place.h"
#include "main/platform/files/SomethingAt.h"
#include "main/platform/installer/BundleSignature.h"
#include "main/platform/installer/DesktopEntry.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/ManagerContents.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/installer/Unpacking.h"

namespace {

std::string QuotedPath(const QString& path) { return brindle::ShellQuote(path.toStdString()); }

// The folder of the running program.
QString ProgramFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return QFileInfo(QString::fromStdString(executable.string())).path();
}

std::optional<QString> BundleId(const QString& app) {
  const std::optional<PropertyList> info = PropertyList::readDictionary(app + "/Contents/Info.plist");
  if (!info) return std::nullopt;
  return info->text("CFBundleIdentifier");
}

// A whole copy of the manager: its description names the identifier and a program that is there.
bool CompleteManager(const QString& app, const QString& bundleId) {
  struct stat info {};
  if (::lstat(QFile::encodeName(app).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  const std::optional<PropertyList> description = PropertyList::readDictionary(app + "/Contents/Info.plist");
  if (!description || description->text("CFBundleIdentifier") != bundleId) return false;
  const std::optional<QString> program = description->text("CFBundleExecutable");
  if (!program || program->isEmpty() || program->contains('/')) return false;
  const QFileInfo file(app + "/Contents/MacOS/" + *program);
  return file.isFile() && !file.isSymLink() && file.isExecutable();
}

// The one application directly inside the folder, when it is the manager.
std::optional<QString> OnlyManagerIn(const QString& folder, const QString& managerBundle) {
  QDir listing(folder);
  if (!listing.exists()) return std::nullopt;
  const QStringList apps =
      listing.entryList({"*.app"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::CaseSensitive);
  if (apps.size() != 1) return std::nullopt;
  const QString app = folder + "/" + apps.first();
  const std::optional<QString> running = BundleId(managerBundle);
  if (!running || !QFileInfo(app).isDir() || BundleId(app) != running) return std::nullopt;
  return app;
}

// Answers by which a file system says it has no exchange of two names (an overlay whose lower
// layer holds one of them says EXDEV), as opposed to a failure of this exchange.
bool CannotExchange(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EXDEV; }

}  // namespace

int Installer::ExchangeNames(const std::string& one, const std::string& other) {
  return ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

QString Installer::managerPlace() { return QStringLiteral(TW_SETTING_MANAGER_PLACE); }

QString Installer::runningBundle() {
  const QString folder = ProgramFolder();
  if (!folder.endsWith(".app/Contents/MacOS")) return {};
  return PlaceOf(folder + "/../..");
}

// A program outside a bundle is judged by its own folder.
bool Installer::runsAsSetup() {
  const QString bundle = runningBundle();
  return runsAsSetup(bundle.isEmpty() ? ProgramFolder() : bundle, managerPlace(), QDir::homePath());
}

// The running copy's path comes with every link resolved; the place and the home may be reached
// through links (a linked /opt): all three are compared as the places they name.
bool Installer::runsAsSetup(const QString& bundle, const QString& place, const QString& home) {
  const auto within = [](const QString& folder) {
    const QString where = PlaceOf(folder);
    return where.endsWith('/') ? where : where + "/";
  };
  const QString path = PlaceOf(bundle);
  if (path.startsWith(within(place + "/.."))) return false;
  return !path.startsWith(within(home + "/Applications"));
}

std::optional<QString> Installer::unpackedManager(const QString& archive) const {
  TempFolder folder;
  try {
    folder = TempFolder(settings.tempBase, "Tarnwick-manager-");
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const QString unpacked = folder.path() + "/unpacked";
  if (!UnpackZip(archive, unpacked, settings.unpackLimits)) return std::nullopt;
  const std::optional<QString> app = OnlyManagerIn(unpacked, managerBundle);
  if (app) folder.release();  // the application stays in its folder
  return app;
}

Installer::ManagerSiblings Installer::managerSiblings(const QString& place) {
  const QFileInfo info(place);
  const QString stem = info.path() + "/." + info.fileName();
  return {stem + ".part", stem + ".old", stem + ".staging", stem + ".new", stem + ".in"};
}

bool Installer::copyManager(const QString& from, const QString& place) const {
  brindle::PosixInstallFileSystem files;
  const ManagerSiblings siblings = managerSiblings(place);
  const std::string part = siblings.part.toStdString();
  const std::string old = siblings.old.toStdString();
  const std::string target = place.toStdString();
  // Missing parent folders are made as mkdir -p makes them, like the install plan's folders.
  if (!files.MakeFolders(QFileInfo(place).path().toStdString())) return false;
  files.Remove(part);
  if (!files.Copy(from.toStdString(), part)) {
    files.Remove(part);
    return false;
  }
  if (!SomethingAt(place)) {
    if (!files.Move(part, target)) return false;
    files.Remove(old);  // a copy set aside by a placement cut off earlier
    return true;
  }
  // One exchange of the two names: at no instant is the place empty. The old copy is then where
  // the new one was made, and goes.
  const int exchanged = exchangeNames(part, target);
  if (exchanged == 0) {
    files.Remove(part);
    return true;
  }
  if (!CannotExchange(exchanged)) {
    files.Remove(part);
    return false;
  }
  // A file system that cannot exchange: the old copy is set aside first; should this be cut off
  // before the new one is in, the next start puts the old one back (restoreManager).
  if (!files.Remove(old)) return false;
  const int setAside = renameNames(target, old);
  if (setAside == EXDEV) {
    // The place's folder cannot move at all (an overlay's lower layer holds it): the new copy
    // replaces what it holds, inside it, under the journal of ManagerContents.h.
    if (managercontents::Replace(siblings.part, place, renameNames)) return true;
    files.Remove(part);
    return false;
  }
  if (setAside != 0) {
    files.Remove(part);
    return false;
  }
  if (renameNames(part, target) != 0) {
    renameNames(old, target);
    files.Remove(part);
    return false;
  }
  files.Remove(old);
  return true;
}

int Installer::RenameNames(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace flag: test, then rename.
  if (SomethingAt(QFile::decodeName(to.c_str()))) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool Installer::restoreManager(const QString& place, const QString& bundleId) {
  if (place.isEmpty() || bundleId.isEmpty()) return false;
  const ManagerSiblings siblings = managerSiblings(place);
  if ((CompleteManager(siblings.fresh, bundleId) || SomethingAt(siblings.entering)) &&
      managercontents::Finish(place, RenameNames))
    return true;
  if (SomethingAt(place)) return false;
  const QString old = siblings.old;
  if (!CompleteManager(old, bundleId)) return false;
  return ::rename(QFile::encodeName(old).constData(), QFile::encodeName(place).constData()) == 0;
}

std::optional<InstallError> Installer::placeManager(const QString& place) {
  if (managerBundle.isEmpty()) return InstallError::failed(true);
  if (PlaceOf(place) == PlaceOf(managerBundle)) return std::nullopt;
  const ManyResult result = placeMany({}, place, {});
  if (result.managerPlaced) return std::nullopt;
  return result.managerError.value_or(InstallError::failed(true));
}

std::optional<std::string> Installer::managerDigest(const QString& bundle) {
  const std::optional<QByteArray> list = BundleSignature::listing(bundle);
  if (!list) return std::nullopt;
  return brindle::PlacedBundleDigest(list->toStdString());
}

std::string Installer::managerScript(const QString& from, const QString& place, const std::string& digest) {
  using Tools = brindle::InstallTools;
  const ManagerSiblings siblings = managerSiblings(place);
  const QString parent = QFileInfo(place).path(), name = QFileInfo(place).fileName();
  const auto here = [](const QString& path) { return QuotedPath("./" + QFileInfo(path).fileName()); };
  const std::string remove = std::string(Tools::kRemove) + " -rf -- ";
  const std::string move = std::string(Tools::kMove) + " -T -- ";
  const std::string target = here(place), old = here(siblings.old), staging = here(siblings.staging);
  const std::string staged = QuotedPath("./" + QFileInfo(siblings.staging).fileName() + "/" + name);
  const std::string undo = "{ " + remove + staging + "; exit 1; }";
  // Every user starts the copy at the system's place, so the user who asked for it must not be
  // able to change it afterwards without a password, nor choose what lands there. The folder is
  // entered once and named relative to itself from then on. The administrator makes the copy
  // anew in a folder of its own beside the place that nobody else may enter (place_new: no link
  // followed, every item root's from the moment it exists, nobody but its owner may write
  // anywhere in it, no link out of it), and it goes in only when it is the bundle the manager
  // listed before the prompt: a source that is a link, a link out of the bundle, or a folder of
  // the source swapped while the copy runs is refused, and what was read meanwhile stays
  // root's alone until it goes. The copy then takes the owner of the folder it is placed in:
  // root's at the system's place.
  const std::vector<std::string> lines = {
      "umask 022",
      brindle::PlaceNewFunctionLine(),
      std::string(Tools::kMakeFolders) + " -p -- " + QuotedPath(parent) + " && cd -P -- " + QuotedPath(parent) +
          " || exit 1",
      remove + staging + " && " + Tools::kMakeFolders + " -m 0700 -- " + staging + " || exit 1",
      std::string(brindle::kPlaceNewFunction) + " " + QuotedPath(from) + " " + staging + " " + QuotedPath(name) + " " +
          brindle::ShellQuote(digest) + " && " + Tools::kChown + " -R -h --reference=. -- " + staged + " || " + undo,
      // Then the same steps as copyManager: the old copy set aside, the new one renamed in (the
      // old one back when that fails), then the old one removed.
      remove + old + " || " + undo,
      "if [ -e " + target + " ] || [ -L " + target + " ]; then " + move + target + " " + old + " || " + undo + "; fi",
      move + staged + " " + target + " || { [ -e " + old + " ] && " + move + old + " " + target + "; " + remove +
          staging + "; exit 1; }",
      remove + staging + "; " + remove + old,
  };
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

std::optional<InstallError> Installer::removeManagerAsAdministrator(const QString& place) {
  // Only an application named at an absolute place, not through "." or "..", and not a link to
  // one elsewhere.
  const QFileInfo info(place);
  if (!info.isAbsolute() || QDir::cleanPath(place) != place || !info.fileName().endsWith(".app") || info.isSymLink() ||
      !info.isDir())
    return InstallError::failed(true);
  try {
    const TempFolder folder(settings.tempBase, "Tarnwick-remove-");
    const AdminScript script = adminscripts::Write(folder.path(), "remove-manager.sh", managerRemovalScript(place));
    if (runAsAdministrator(script, AdminAction::removeManager) != 0 || SomethingAt(place))
      return InstallError::failed(true);
    return std::nullopt;
  } catch (const InstallError& error) {
    return error;
  } catch (const std::exception&) {
    return InstallError::failed(true);
  }
}

std::string Installer::managerRemovalScript(const QString& place) {
  const QFileInfo info(place);
  const std::string name = QuotedPath("./" + info.fileName());
  // The folder is entered once, links resolved there, and the application is named within it
  // from then on, so a link renamed into the path later cannot send the removal elsewhere. rm
  // never follows the links inside the application, and stays on its file system.
  return "cd -P -- " + QuotedPath(info.path()) + " && [ -d " + name + " ] && [ ! -L " + name + " ] && " +
         brindle::InstallTools::kRemove + " -rf --one-file-system -- " + name + "\n";
}

void Installer::registerManager(const QString& place) { desktopentry::Register(place); }
