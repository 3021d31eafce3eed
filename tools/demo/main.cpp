// demo: makes the data a demonstration run needs, in one folder:
//
//   service/service.json, service/builds/*.zip   a release 2.1.0 with a signed plug-in build for
//                                                Illustrator 2025 and 2026 (testservice --data)
//   Applications/Adobe Illustrator 2025/...      Illustrator 29.0 holding an old plug-in (2.0.0)
//   Applications/Adobe Illustrator 2026/...      Illustrator 30.0 without the plug-in
//   home/                                        support, config and temporary folders
//   home/Applications/Tarnwick Manager.app       with --manager: the manager as setup leaves it
//   home/Downloads/Tarnwick Manager.app          with --manager and --setup: a downloaded copy,
//                                                which runs as the first-run setup
//   settings.base.json                           the test build's settings without the service
//                                                (testservice --settings-from adds it)
//
//   demo FOLDER [--standin PROGRAM] [--manager PROGRAM [--setup]]
//
// --standin copies PROGRAM into each Illustrator bundle as its executable, so the Illustrators
// can be started; --manager copies PROGRAM into the manager's bundle. Copies, not links: the
// manager knows a running application by the path of its executable.
//
// FOLDER must not exist yet or be empty. Prints the applications folder, the settings template's
// path, the service data and, with --manager, the manager's executable and its place.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "core/encoding/Base64Url.h"
#include "main/platform/settings/AppSettings.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PlistFiles.h"
#include "support/trees/PluginBundles.h"

namespace {

constexpr char kVersion[] = "2.1.0";
constexpr char kAccount[] = "demo@example.com";

struct Illustrator {
  const char* year;
  const char* version;
  const char* oldPlugin;  // the plug-in version already placed, or empty
};
constexpr Illustrator kIllustrators[] = {{"2025", "29.0", "2.0.0"}, {"2026", "30.0", ""}};

bool WriteJson(const QString& path, const QJsonObject& object) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QJsonDocument(object).toJson()) > 0 &&
         file.flush();
}

int Fail(const QString& what) {
  std::fprintf(stderr, "demo: %s\n", qPrintable(what));
  return 1;
}

// A copy of the program at "<app>/Contents/MacOS/<name>", runnable by its owner.
bool PlaceProgram(const QString& program, const QString& app, const QString& name) {
  const QString folder = app + "/Contents/MacOS";
  const QString copy = folder + "/" + name;
  return QDir().mkpath(folder) && QFile::copy(program, copy) &&
         QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

int Usage() {
  std::fprintf(stderr, "usage: demo FOLDER [--standin PROGRAM] [--manager PROGRAM [--setup]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  QString target, standin, manager;
  bool setup = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool valued = argument == "--standin" || argument == "--manager";
    if (valued && i + 1 >= arguments.size()) return Usage();
    if (argument == "--standin") {
      standin = arguments[++i];
    } else if (argument == "--manager") {
      manager = arguments[++i];
    } else if (argument == "--setup") {
      setup = true;
    } else if (target.isEmpty() && !argument.startsWith("--")) {
      target = argument;
    } else {
      return Usage();
    }
  }
  if (target.isEmpty() || (setup && manager.isEmpty())) return Usage();
  const QDir root(QDir::cleanPath(QDir::current().absoluteFilePath(target)));
  if (root.exists() && !root.isEmpty()) return Fail(root.path() + " is not empty");
  const QString service = root.filePath("service");
  const QString applications = root.filePath("Applications");
  const QString home = root.filePath("home");
  const QString staging = root.filePath(".staging");
  for (const QString& folder :
       {service + "/builds", applications, home + "/support", home + "/config", home + "/tmp"}) {
    if (!QDir().mkpath(folder)) return Fail("cannot make " + folder);
  }

  const trees::BundleKey key;
  QJsonArray builds;
  for (const Illustrator& illustrator : kIllustrators) {
    const QString year = illustrator.year;
    const QString app = trees::MakeIllustrator(applications, year, trees::kIllustratorId, illustrator.version);
    if (!standin.isEmpty() && !PlaceProgram(standin, app, "Adobe Illustrator")) {
      return Fail("cannot place " + standin + " in Illustrator " + year);
    }
    if (*illustrator.oldPlugin != '\0' &&
        !trees::MakeSignedPluginBundle(QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip", key,
                                       trees::kTestTeam, illustrator.oldPlugin,
                                       "Tarnwick " + QString(illustrator.oldPlugin))) {
      return Fail("cannot sign the old plug-in for Illustrator " + year);
    }
    const QString bundle = staging + "/" + year + "/Tarnwick.aip";
    const QString zip = QString("builds/Tarnwick-%1-AI%2.zip").arg(kVersion, year);
    if (!trees::MakeSignedPluginBundle(bundle, key, trees::kTestTeam, kVersion,
                                       QString("Tarnwick %1 for Illustrator %2").arg(kVersion, year)) ||
        !trees::MakeBuildZip(service + "/" + zip, {bundle})) {
      return Fail("cannot make the build for Illustrator " + year);
    }
    builds.append(QJsonObject{{"illustrator", year}, {"platform", "mac"}, {"file", zip}});
  }
  QDir(staging).removeRecursively();

  const QJsonObject release{{"version", kVersion},
                            {"released_at", 1765000000},
                            {"notes_url", "https://example.com/tarnwick/notes"},
                            {"builds", builds}};
  if (!WriteJson(service + "/service.json", QJsonObject{{"browser_account", kAccount}, {"release", release}})) {
    return Fail("cannot write the service data");
  }

  const std::string bundleKey =
      brindle::Base64UrlEncode(key.publicKey.publicKey.data(), key.publicKey.publicKey.size());
  const QJsonObject settings{
      {"teamID", trees::kTestTeam},
      {"bundleSignerKeys", QJsonArray{QJsonObject{{"id", key.id}, {"key", QString::fromStdString(bundleKey)}}}},
      {"supportFolder", home + "/support/Tarnwick"},
      {"configFolder", home + "/config"},
      {"tempBase", home + "/tmp"},
      {"sourceId", "demo-computer"},
      {"computerName", "Demo computer"}};
  const QString settingsPath = root.filePath("settings.base.json");
  if (!WriteJson(settingsPath, settings)) return Fail("cannot write " + settingsPath);

  std::printf("applications=%s\nsettings_template=%s\nservice_data=%s\n", qPrintable(applications),
              qPrintable(settingsPath), qPrintable(service));
  if (manager.isEmpty()) return 0;

  // The manager's bundle: where setup puts it, or where a download leaves it.
  const QString place = home + "/Applications/Tarnwick Manager.app";
  const QString app = setup ? home + "/Downloads/Tarnwick Manager.app" : place;
  const QString executable = "Tarnwick Manager";
  if (!trees::WritePlist(app + "/Contents/Info.plist",
                         {{"CFBundleIdentifier", QString::fromStdString(AppSettings::fromBuild().bundleId)},
                          {"CFBundleExecutable", executable},
                          {"CFBundleShortVersionString", QString::fromStdString(AppSettings::fromBuild().version)}}) ||
      !PlaceProgram(manager, app, executable)) {
    return Fail("cannot lay out " + app);
  }
  std::printf("manager=%s\nmanager_place=%s\n", qPrintable(app + "/Contents/MacOS/" + executable), qPrintable(place));
  return 0;
}
