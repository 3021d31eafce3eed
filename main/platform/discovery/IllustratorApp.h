// One Adobe Illustrator installation, and every question about it answered from the file
// system: which installations exist, its plug-ins folder, the plug-in copies it loads (also from
// the additional folder its preferences name), the installed version and whether it runs.
//
// Paths are absolute texts. Every member reads the file system afresh; nothing is cached, and
// nothing throws: an unreadable folder or file counts as empty or absent.
#pragma once

#include <QString>
#include <QStringList>

#include "main/platform/discovery/ProcessTable.h"

#include <memory>
#include <optional>
#include <vector>

class UserDefaults;

// Where installations are looked for and whom discovery asks.
struct IllustratorPlaces {
  QString applications = "/Applications";   // the applications folder
  QString home;                             // the user's home; preferences in "Library/Preferences"
  std::shared_ptr<UserDefaults> defaults;   // holds "chosenIllustratorApps"; none: nothing chosen
  std::shared_ptr<ProcessTable> processes;  // none: nothing runs

  // "/Applications", the user's home, the given defaults and this computer's processes.
  static std::shared_ptr<const IllustratorPlaces> system(std::shared_ptr<UserDefaults> defaults);
};

class IllustratorApp {
 public:
  using Places = std::shared_ptr<const IllustratorPlaces>;

  IllustratorApp(QString name, QString folder, QString appURL, QString bundleId, QString version, Places places = {});

  QString name;      // the folder's last name
  QString folder;    // the folder that holds the application; the plug-ins folder lies in it
  QString appURL;    // the application bundle
  QString bundleId;  // "com.adobe.illustrator" or "com.adobe.illustratorBeta"
  QString version;   // the application's short version
  Places places;     // where this installation was found; not part of its value

  QString id() const { return appURL; }
  bool isBeta() const;
  QString pluginsFolder() const;
  QStringList preferencesFiles() const;
  QStringList additionalFolders() const;
  QStringList copies() const;
  QStringList ownCopies() const;
  QStringList extraCopies() const;
  QString installedVersion() const;
  // The same answers from copies already read (copies()), for a caller that asks several of them.
  static QStringList ownAmong(const QStringList& copies);
  static QString installedVersionAmong(const QStringList& copies);
  bool isRunning() const;
  // Whether one of the given processes (a single look at the process table, shared by many
  // installations) runs this installation.
  bool isRunningAmong(const std::vector<ProcessTable::Running>& processes) const;

  static const QString chosenKey;  // "chosenIllustratorApps"
  static QStringList chosenPaths(const IllustratorPlaces& places);

  static std::vector<IllustratorApp> findAll(const Places& places);
  // The installation when `app` is an Illustrator application.
  static std::optional<IllustratorApp> made(const QString& folder, const QString& app, const Places& places);
  // The installation at a folder or application the user picked; remembers its path.
  static std::optional<IllustratorApp> choose(const QString& picked, const Places& places);
  // Plug-in bundles in the folder, down to `depth` levels, each folder in sorted order.
  static QStringList bundles(const QString& folder, int depth);
  // The bundle's short version; "1.0" when it gives none.
  static QString bundleVersion(const QString& bundle);
  // The icon file the application names ("Contents/Resources/<name>"), when it exists; empty
  // otherwise, and the window then shows a generic application icon.
  static QString ownIcon(const QString& app);

  // The five fields; where it was found does not count.
  friend bool operator==(const IllustratorApp& a, const IllustratorApp& b) {
    return a.name == b.name && a.folder == b.folder && a.appURL == b.appURL && a.bundleId == b.bundleId &&
           a.version == b.version;
  }
};
