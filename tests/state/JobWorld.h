// A world for jobs that write into plug-in folders: a signed-in computer with a test Illustrator
// 2026, a signed build of the plug-in published by the local test service, and the administrator
// prompt and folder access played by test doubles. Header-only, shared by the job tests.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PlistFiles.h"
#include "support/trees/PluginBundles.h"

namespace statetest {

struct JobWorld {
  // managerPlace: where the setup puts the manager, below the world's root.
  // adjust: changes to the setup before the state is made.
  explicit JobWorld(bool setupMode = false, double factor = 20,
                    const std::string& managerPlace = "Applications/Tarnwick Manager.app",
                    const std::function<void(ManagerSetup&)>& adjust = {})
      : world(factor) {
    world.storeSignIn();
    apps = {trees::MakeIllustrator(world.qpath("Applications"), "2026", trees::kIllustratorId, "30.1")};
    publish();
    state = world.makeState([&](ManagerSetup& made) {
      made.settings.teamID = trees::kTestTeam;
      made.settings.bundleSignerKeys = {key.publicKey};
      made.runsAsSetup = setupMode;
      made.elevator = elevator;
      made.fileAccess = access;
      made.managerPlace = world.qpath(managerPlace);
      made.managerBundle = managerBundle();
      made.quit = [this] { ++quits; };
      if (adjust) adjust(made);
    });
    state->setOnIdle([this] { ++idles; });
    state->fetchRelease();
    EXPECT_TRUE(statetest::waitUntil([&] { return state->release().has_value(); }));
  }
  // Publishes release 2.1.0 with a build for Illustrator 2026, and the manager's own update when given.
  void publish(std::optional<ServiceManagerUpdate> manager = std::nullopt) {
    const QString source = world.qpath("source-" + std::to_string(++published));
    const QString bundle = source + "/Tarnwick.aip";
    EXPECT_TRUE(trees::MakeSignedPluginBundle(bundle, key));
    const QString zip = source + "/build.zip";
    EXPECT_TRUE(trees::MakeBuildZip(zip, {bundle}));
    ServiceRelease release;
    release.version = "2.1.0";
    release.releasedAt = 1760000000;
    release.builds.push_back({"2026", "mac", "Tarnwick-2.1.0-AI2026.zip", trees::ReadAll(zip).toStdString()});
    release.manager = std::move(manager);
    world.service.publishRelease(release);
    lastRelease = release;
  }
  // A manager application bundle of the build's identifier, standing for the running manager;
  // made when missing.
  QString managerBundle() const {
    const QString bundle = world.qpath("Manager/Tarnwick Manager.app");
    if (!QFileInfo::exists(bundle)) {
      trees::WritePlist(bundle + "/Contents/Info.plist",
                        {{"CFBundleIdentifier", QString::fromStdString(world.settings().bundleId)},
                         {"CFBundleExecutable", "Tarnwick Manager"},
                         {"CFBundleShortVersionString", "1.0.0"}});
      QDir().mkpath(bundle + "/Contents/MacOS");
      QFile program(bundle + "/Contents/MacOS/Tarnwick Manager");
      if (program.open(QIODevice::WriteOnly)) program.write("#!/bin/sh\n");
    }
    return bundle;
  }
  static QString pluginsOf(const QString& app) { return QFileInfo(app).path() + "/Plug-ins.localized"; }
  // Illustrator 2025 holding the plug-in 2.0.0, with a signed build of 2.1.0 for it on the service:
  // an Illustrator that offers an update. Its path.
  QString addIllustratorWithAnOldCopy() {
    const QString app = trees::MakeIllustrator(world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0");
    EXPECT_TRUE(trees::MakeSignedPluginBundle(pluginsOf(app) + "/Tarnwick.aip", key, trees::kTestTeam, "2.0.0"));
    const QString bundle = world.qpath("source-2025/Tarnwick.aip");
    EXPECT_TRUE(trees::MakeSignedPluginBundle(bundle, key));
    EXPECT_TRUE(trees::MakeBuildZip(world.qpath("source-2025/build.zip"), {bundle}));
    world.service.addBuild({"2025", "mac", "Tarnwick-2.1.0-AI2025.zip",
                            trees::ReadAll(world.qpath("source-2025/build.zip")).toStdString()});
    return app;
  }
  // Build and manager downloads the service answered so far.
  int downloads() const {
    int count = 0;
    for (const ServiceRequest& request : world.service.requests()) count += request.path.starts_with("/v1/download/");
    return count;
  }
  RowState row(int index = 0) const { return state->rows().at(index); }
  bool finished() const { return !state->installingRow() && !state->setupInstalling(); }
  RowNote note(const QString& id) const { return state->rowNotes().value(id); }
  // The idle reports, the one due in the turn after a job's end included.
  int settledIdles() {
    QCoreApplication::sendPostedEvents();
    return idles;
  }

  StateWorld world;
  trees::BundleKey key;
  QStringList apps;
  std::shared_ptr<ShellElevator> elevator = std::make_shared<ShellElevator>();
  std::shared_ptr<ListedFileAccess> access = std::make_shared<ListedFileAccess>();
  std::unique_ptr<ManagerState> state;
  int idles = 0;
  int quits = 0;
  int published = 0;
  ServiceRelease lastRelease;  // what publish() published last
};

}  // namespace statetest
