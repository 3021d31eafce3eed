// What a ManagerState is made with: the application's settings and the seams through which it
// reaches the desktop, the clock, the stored preferences and the running processes. Production
// takes the build's settings and the real seams; tests and the demo pass their own.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/installer/Elevator.h"
#include "main/platform/installer/FileAccess.h"
#include "main/platform/installer/PackageOwner.h"
#include "main/platform/seams/Clipboard.h"
#include "main/platform/seams/Clock.h"
#include "main/platform/seams/Desktop.h"
#include "main/platform/seams/Notifier.h"
#include "main/platform/seams/UserDefaults.h"
#include "main/platform/settings/AppSettings.h"

struct ManagerSetup {
  AppSettings settings;
  std::shared_ptr<const Clock> clock;
  std::shared_ptr<Desktop> desktop;
  // The window layer hands in the real clipboard; without one nothing is copied.
  std::shared_ptr<Clipboard> clipboard;
  std::shared_ptr<UserDefaults> defaults;
  // Announces open requests to the plug-in.
  std::shared_ptr<Notifier> notifier;
  std::shared_ptr<ProcessTable> processes;
  // Where Illustrator installations are looked for, and the home whose preferences they read.
  QString applications = QStringLiteral("/Applications");
  QString home;
  // Whether this run is the first-run setup; none: the installer decides from where the
  // program was started.
  std::optional<bool> runsAsSetup;
  // The installer's administrator rights and its answer to "may this user write here"; none:
  // the system's.
  std::shared_ptr<Elevator> elevator;
  std::shared_ptr<FileAccess> fileAccess;
  // Which package of the system holds a path; none: the system's package database.
  std::shared_ptr<PackageOwner> packages;
  // The manager application the first-run setup copies into place, and where to; empty: the
  // running one, to the installer's place ("/opt/tarnwick-manager/Tarnwick Manager.app").
  QString managerBundle;
  QString managerPlace;
  // This run is the new copy a self-update started to replace an older one: once its setup has
  // put it in place, the placed copy takes over.
  bool afterSelfUpdate = false;
  // Unpacks the archive of the manager's own update, on a thread of the shared pool: the one
  // application in it, left in a private temporary folder ("<base>/Tarnwick-manager-<UUID>/
  // unpacked/"); none when it holds no copy of this manager. None: the installer's.
  std::function<std::optional<QString>(const QString& archive)> unpackManager;
  // How the application ends (after a started self-update, or the removal's last button); none:
  // the Qt application quits.
  std::function<void()> quit;

  // The build's settings, the user's folders and the real seams (no clipboard).
  static ManagerSetup production();
  // The places discovery searches, from the fields above.
  std::shared_ptr<const IllustratorPlaces> places() const;
};
