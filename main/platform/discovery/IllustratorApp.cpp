/*
 * Finds Illustrator installations by reading bundles' Info.plist files, and derives the rest from
 * their folders and preferences. findAll and choose both build their results through made, which
 * decides what counts as an installation; choose also stores the path that a later findAll reads
 * back. For one installation, the preferences files lead to additional folders, and these with the
 * plug-ins folder are searched for plug-in copies. The order of that list carries meaning: its
 * first entry decides which copies are own, which are extra and which version is reported.
 */
#include "main/platform/discovery/IllustratorApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "facade/TWManagerCore.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/discovery/PropertyList.h"
#include "main/platform/files/Place.h"
#include "main/platform/seams/UserDefaults.h"

namespace {

const QString kIllustratorId = "com.adobe.illustrator";
const QString kBetaId = "com.adobe.illustratorBeta";
const QString kIllustratorFolderPrefix = "Adobe Illustrator";
const QString kAppName = "Adobe Illustrator.app";
const QString kPrefsName = "Adobe Illustrator Prefs";
// Far above any preferences file; a larger one is skipped.
constexpr qint64 kMaxPrefsBytes = 64 * 1024 * 1024;

// The folder's entry names sorted by character (capital letters first); none when it cannot be
// listed.
QStringList SortedEntries(const QString& folder) {
  // Left unsorted by QDir, since std::sort on QString compares character codes and so gives the
  // same order under every locale.
  QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
  std::sort(names.begin(), names.end());
  return names;
}

QString Join(const QString& folder, const QString& name) { return folder + "/" + name; }

// The place of the folder an item stands in.
QString FolderPlaceOf(const QString& path) { return PlaceOf(path + "/.."); }

void AppendNew(QStringList& list, const QString& item) {
  if (!list.contains(item)) list.append(item);
}

// The copies in the same folder as the first one (beside), or the others, in order.
QStringList CopiesBesideFirst(const QStringList& copies, bool beside) {
  if (copies.isEmpty()) return {};
  const QString reference = FolderPlaceOf(copies.first());
  QStringList kept;
  for (const QString& copy : copies) {
    // With copies in /P/a, /P/b and /Q/c, the first one's folder is /P: beside true keeps a and b,
    // false keeps c.
    if ((FolderPlaceOf(copy) == reference) == beside) kept.append(copy);
  }
  return kept;
}

}  // namespace

std::shared_ptr<const IllustratorPlaces> IllustratorPlaces::system(std::shared_ptr<UserDefaults> defaults) {
  auto places = std::make_shared<IllustratorPlaces>();
  places->home = QDir::homePath();
  places->defaults = std::move(defaults);
  places->processes = ProcessTable::system();
  return places;
}

const QString IllustratorApp::chosenKey = "chosenIllustratorApps";

IllustratorApp::IllustratorApp(QString name_, QString folder_, QString appURL_, QString bundleId_, QString version_,
                               Places places_)
    : name(std::move(name_)),
      folder(std::move(folder_)),
      appURL(std::move(appURL_)),
      bundleId(std::move(bundleId_)),
      version(std::move(version_)),
      places(std::move(places_)) {}

bool IllustratorApp::isBeta() const { return bundleId == kBetaId; }

// The localized folder wins when both exist. When neither does, its path is returned all the same,
// so callers must not take the result as proof of a folder; listing it then simply finds nothing.
QString IllustratorApp::pluginsFolder() const {
  const QString localized = Join(folder, "Plug-ins.localized");
  if (QFileInfo::exists(localized)) return localized;
  const QString plain = Join(folder, "Plug-ins");
  if (QFileInfo::exists(plain)) return plain;
  return localized;
}

QStringList IllustratorApp::preferencesFiles() const {
  if (!places || places->home.isEmpty()) return {};
  const QString preferences = Join(places->home, "Library/Preferences");
  const QStringList parts = version.split('.', Qt::SkipEmptyParts);
  // Version "28.1.0" gives major "28", and so the folder "Adobe Illustrator 28 Settings" for a
  // release that is not a beta.
  const QString major = parts.isEmpty() ? QString() : parts.first();

  QStringList settingsFolders;
  if (!isBeta()) {
    settingsFolders.append("Adobe Illustrator " + major + " Settings");
  } else {
    // A beta's folder carries the full version. The exact match goes first, then other betas of
    // the same major; the dot that ends the prefix keeps major 2 from matching 28. AppendNew stops
    // the exact folder from being listed twice.
    settingsFolders.append("Adobe Illustrator " + version + " Beta Settings");
    const QString begins = "Adobe Illustrator " + major + ".";
    for (const QString& entry : SortedEntries(preferences)) {
      if (entry.startsWith(begins) && entry.endsWith(" Beta Settings")) AppendNew(settingsFolders, entry);
    }
  }

  QStringList files;
  for (const QString& settings : settingsFolders) {
    const QString settingsPath = Join(preferences, settings);
    // The preferences file is sought one level down, in every entry of the settings folder
    // whatever its name, so one installation can yield several files.
    for (const QString& entry : SortedEntries(settingsPath)) {
      const QString candidate = Join(Join(settingsPath, entry), kPrefsName);
      if (QFileInfo::exists(candidate)) files.append(candidate);
    }
  }
  return files;
}

QStringList IllustratorApp::additionalFolders() const {
  QStringList folders;
  for (const QString& prefs : preferencesFiles()) {
    QFile file(prefs);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPrefsBytes) continue;
    const QByteArray contents = file.readAll();
    const QString named =
        QString::fromStdString(TWManagerCore::additionalPluginsFolderFromPrefs(contents.toStdString()));
    // Only a whole path names a place; a relative one would depend on where the program started.
    if (named.isEmpty() || !named.startsWith('/') || !QFileInfo::exists(named)) continue;
    // Compared by place, so several preferences files that name the same folder add it once.
    AppendNew(folders, PlaceOf(named));
  }
  return folders;
}

QStringList IllustratorApp::copies() const {
  QStringList result;
  // The plug-ins folder has to stay first: ownAmong, extraCopies and installedVersionAmong all
  // measure from the first copy. Only when it holds none does a copy from an additional folder
  // take that role.
  QStringList folders{pluginsFolder()};
  folders.append(additionalFolders());
  for (const QString& searched : folders) {
    for (const QString& bundle : bundles(searched, 2)) AppendNew(result, bundle);
  }
  return result;
}

QStringList IllustratorApp::ownCopies() const { return ownAmong(copies()); }

QStringList IllustratorApp::extraCopies() const { return CopiesBesideFirst(copies(), false); }

QString IllustratorApp::installedVersion() const { return installedVersionAmong(copies()); }

QStringList IllustratorApp::ownAmong(const QStringList& copies) { return CopiesBesideFirst(copies, true); }

QString IllustratorApp::installedVersionAmong(const QStringList& copies) {
  return copies.isEmpty() ? QString() : bundleVersion(copies.first());
}

bool IllustratorApp::isRunning() const {
  if (!places || !places->processes) return false;
  return isRunningAmong(places->processes->running());
}

bool IllustratorApp::isRunningAmong(const std::vector<ProcessTable::Running>& processes) const {
  // Both sides go through PlaceOf, because a process names its bundle with links followed while
  // appURL keeps the path as found or picked.
  const QString own = PlaceOf(appURL);
  for (const ProcessTable::Running& process : processes) {
    if (PlaceOf(process.bundle) == own) return true;
  }
  return false;
}

QStringList IllustratorApp::chosenPaths(const IllustratorPlaces& places) {
  if (!places.defaults) return {};
  return places.defaults->stringList(chosenKey).value_or(QStringList());
}

// The applications folder comes first, then the chosen paths, so an installation reached both ways
// keeps the entry from the applications folder. A chosen path that no longer holds an Illustrator
// is passed over but stays in the defaults, and shows again once the application is back.
std::vector<IllustratorApp> IllustratorApp::findAll(const Places& places) {
  std::vector<IllustratorApp> found;
  if (!places) return found;
  for (const QString& entry : SortedEntries(places->applications)) {
    if (!entry.startsWith(kIllustratorFolderPrefix)) continue;
    const QString folder = Join(places->applications, entry);
    if (auto app = made(folder, Join(folder, kAppName), places)) found.push_back(*app);
  }
  for (const QString& path : chosenPaths(*places)) {
    auto app = made(QFileInfo(path).path(), path, places);
    if (!app) continue;
    const QString place = PlaceOf(app->appURL);
    const bool listed = std::any_of(found.begin(), found.end(),
                                    [&](const IllustratorApp& other) { return PlaceOf(other.appURL) == place; });
    if (!listed) found.push_back(*app);
  }
  return found;
}

// Requires a readable Info.plist, exactly one of the two known identifiers, and a version string.
// The folder is taken as given and only supplies the name.
std::optional<IllustratorApp> IllustratorApp::made(const QString& folder, const QString& app, const Places& places) {
  const auto info = PropertyList::readDictionary(Join(app, "Contents/Info.plist"));
  if (!info) return std::nullopt;
  const auto identifier = info->text("CFBundleIdentifier");
  if (!identifier || (*identifier != kIllustratorId && *identifier != kBetaId)) return std::nullopt;
  const auto shortVersion = info->text("CFBundleShortVersionString");
  if (!shortVersion) return std::nullopt;
  return IllustratorApp(QFileInfo(folder).fileName(), folder, app, *identifier, *shortVersion, places);
}

std::optional<IllustratorApp> IllustratorApp::choose(const QString& picked, const Places& places) {
  // Also drops a trailing slash, without which "X.app/" would have an empty file name and so no
  // "app" suffix.
  const QString chosen = QDir::cleanPath(picked);
  QStringList candidates;
  if (QFileInfo(chosen).suffix() == "app") candidates.append(chosen);
  // The candidates run from the likeliest reading of the pick to the loosest: the pick itself, the
  // standard name inside it, then other matching applications inside. The first that made accepts
  // wins.
  candidates.append(Join(chosen, kAppName));
  for (const QString& entry : SortedEntries(chosen)) {
    if (entry.startsWith(kIllustratorFolderPrefix) && entry.endsWith(".app")) candidates.append(Join(chosen, entry));
  }
  for (const QString& candidate : candidates) {
    auto app = made(QFileInfo(candidate).path(), candidate, places);
    if (!app) continue;
    // Without defaults the installation is still returned, just not remembered. A path already in
    // the list is not written again.
    if (places && places->defaults) {
      QStringList paths = chosenPaths(*places);
      if (!paths.contains(app->appURL)) {
        paths.append(app->appURL);
        places->defaults->setStringList(chosenKey, paths);
      }
    }
    return app;
  }
  return std::nullopt;
}

QStringList IllustratorApp::bundles(const QString& folder, int depth) {
  if (depth < 1) return {};
  QStringList found;
  for (const QString& entry : SortedEntries(folder)) {
    const QString path = Join(folder, entry);
    if (!QFileInfo(path).isDir()) continue;
    if (TWManagerCore::isTarnwickBundleName(entry.toStdString())) {
      found.append(path);
    } else if (!entry.endsWith(".aip") && !entry.endsWith(".app")) {
      found.append(bundles(path, depth - 1));
    }
  }
  return found;
}

// The fallback keeps an installed copy from reporting an empty version, so an empty
// installedVersionAmong means that there are no copies.
QString IllustratorApp::bundleVersion(const QString& bundle) {
  const auto info = PropertyList::readDictionary(Join(bundle, "Contents/Info.plist"));
  const auto shortVersion = info ? info->text("CFBundleShortVersionString") : std::nullopt;
  return shortVersion && !shortVersion->isEmpty() ? *shortVersion : QString("1.0");
}

QString IllustratorApp::ownIcon(const QString& app) {
  const auto info = PropertyList::readDictionary(Join(app, "Contents/Info.plist"));
  const auto named = info ? info->text("CFBundleIconFile") : std::nullopt;
  // A name with a slash is refused, so the icon is looked for directly in Resources. "AppIcon"
  // becomes "AppIcon.icns", while a name that already has a suffix is used as written.
  if (!named || named->isEmpty() || named->contains('/')) return {};
  QString file = *named;
  if (QFileInfo(file).suffix().isEmpty()) file += ".icns";
  const QString path = Join(app, "Contents/Resources/" + file);
  return QFileInfo(path).isFile() ? path : QString();
}
