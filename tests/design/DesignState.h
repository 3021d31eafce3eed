// A manager state for view tests: private folders under one temporary root and fake seams; no
// service is reached (views only read published properties and call operations the tests see
// through the seams).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/platform/seams/testing/ScaledClock.h"
#include "main/state/ManagerState.h"

// Reports an empty process table and refuses to end anything, so a view test cannot touch a real
// process.
class NoProcesses final : public ProcessTable {
 public:
  std::vector<Running> running() const override { return {}; }
  bool terminate(long long) const override { return false; }
};

// Members are built in the order they are declared and destroyed in reverse: the folders and fakes
// exist before the state and outlive it. Keep state last.
class DesignState {
 public:
  DesignState() {
    // These names must match the path() calls below, which join text and create nothing.
    for (const char* folder : {"support", "config", "tmp", "Applications", "home"}) QDir(root.path()).mkpath(folder);
    ManagerSetup setup;
    setup.settings = AppSettings::fromBuild();
    setup.settings.supportFolder = path("support");
    setup.settings.tempBase = path("tmp");
    setup.settings.configFolder = path("config");
    setup.clock = std::make_shared<ScaledClock>(100);
    // The fake is shared, not handed over, so a test can read through desktop what the state asked
    // of it; clipboard works the same way.
    setup.desktop = desktop;
    setup.clipboard = clipboard;
    setup.defaults = std::make_shared<MemoryDefaults>();
    setup.notifier = std::make_shared<FakeNotifier>();
    setup.processes = std::make_shared<NoProcesses>();
    setup.applications = QString::fromStdString(path("Applications"));
    setup.home = QString::fromStdString(path("home"));
    setup.runsAsSetup = false;
    state = std::make_unique<ManagerState>(std::move(setup));
  }

  std::string path(const char* name) const { return root.path().toStdString() + "/" + name; }
  // Lets queued refreshes run.
  static void settle() {
    // Handling one event may queue another, so a single pass might stop too early.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Deletes the whole tree when it is destroyed.
  QTemporaryDir root;
  std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
  std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
  std::unique_ptr<ManagerState> state;
};

// The code is repeated in the texts, so the default gives "Error code: TW-INSTALL-SIG" and
// "details of TW-INSTALL-SIG".
inline ShownError sampleError(const QString& code = "TW-INSTALL-SIG") {
  return {code,           "Error code: " + code, "Check the internet connection.", "details of " + code,
          "Copy details", "Details copied."};
}
