// The manager's own update with real processes of the test build: the running copy downloads the
// offered copy from the local test service and starts it; the new copy takes the one-instance
// door over and shows its setup screen, and the old copy is gone. With every Illustrator up to
// date, "Done" puts the new copy in the manager's place, and the placed copy opens on its home
// screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "state/StateWorld.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PlistFiles.h"
#include "support/trees/PluginBundles.h"

namespace {

QString program() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../main/app/tarnwick-manager-test");
}

// A manager bundle of the given version whose program is the test build.
QString MakeManager(const statetest::StateWorld& world, const std::string& folder, const QString& version) {
  const QString app = world.qpath(folder + "/Tarnwick Manager.app");
  EXPECT_TRUE(trees::WritePlist(app + "/Contents/Info.plist",
                                {{"CFBundleIdentifier", QString::fromStdString(world.settings().bundleId)},
                                 {"CFBundleExecutable", "Tarnwick Manager"},
                                 {"CFBundleShortVersionString", version}}));
  QDir().mkpath(app + "/Contents/MacOS");
  EXPECT_TRUE(QFile::copy(program(), app + "/Contents/MacOS/Tarnwick Manager"));
  return app;
}

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool Eventually(const std::function<bool()>& condition, int ms = 60000) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

// Publishes release 2.1.0, with the manager 99.0.0 whose program is the test build, and builds for
// the given Illustrator years.
void PublishRelease(statetest::StateWorld& world, const std::vector<std::string>& years = {}) {
  const QString offered = MakeManager(world, "offered", "99.0.0");
  const QString zip = world.qpath("manager.zip");
  ASSERT_TRUE(trees::MakeBuildZip(zip, {offered}));
  ServiceRelease release;
  release.version = "2.1.0";
  release.releasedAt = 1760000000;
  release.manager = ServiceManagerUpdate{"99.0.0", "TarnwickManager-99.0.0.zip", {}};
  {
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    release.manager->content = file.readAll().toStdString();
  }
  for (const std::string& year : years) {
    const QString bundle = world.qpath("build-" + year + "/Tarnwick.aip");
    trees::MakePluginBundle(bundle);
    const QString build = world.qpath("build-" + year + ".zip");
    ASSERT_TRUE(trees::MakeBuildZip(build, {bundle}));
    release.builds.push_back({year, "mac", "Tarnwick-2.1.0-AI" + year + ".zip", ReadAll(build).toLatin1().toStdString()});
  }
  world.service.publishRelease(release);
}

// The environment every copy runs with (a copy started by another inherits it): the world's
// folders, settings and a private runtime folder.
QProcessEnvironment Environment(const statetest::StateWorld& world) {
  const QString settings = world.qpath("settings.json");
  {
    QFile file(settings);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(testSettingsText(world.settings())));
  }
  const QString runtime = world.qpath("runtime");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", world.qpath("home"));
  environment.insert("XDG_CONFIG_HOME", world.qpath("home/config"));
  environment.insert("XDG_DATA_HOME", world.qpath("home/data"));
  environment.insert("XDG_RUNTIME_DIR", runtime);
  environment.insert("TARNWICK_SETTINGS", settings);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

// The process that holds the one-instance door, when it is not `other`.
qint64 DoorHolderOtherThan(const statetest::StateWorld& world, const QString& other) {
  const QString door = world.qpath("runtime") + "/" + QString::fromStdString(world.settings().bundleId) + ".instance.lock";
  qint64 pid = 0;
  QString host, application;
  QLockFile lock(door);
  return lock.getLockInfo(&pid, &host, &application) && QString::number(pid) != other ? pid : 0;
}

TEST(ManagerReplacement, TheNewCopyRunsOnItsSetupScreenAndTheOldOneIsGone) {
  ASSERT_TRUE(QFile::exists(program())) << "build tarnwick-manager-test first: " << program().toStdString();
  statetest::StateWorld world(1);
  world.storeSignIn();
  const QString old = MakeManager(world, "Manager", "1.0.0");
  PublishRelease(world);
  const QProcessEnvironment environment = Environment(world);

  // Both copies write to the same log: the new one inherits the old one's standard error.
  const QString log = world.qpath("log.txt");
  QProcess oldCopy;
  oldCopy.setProcessEnvironment(environment);
  oldCopy.setStandardErrorFile(log);
  oldCopy.start(old + "/Contents/MacOS/Tarnwick Manager", {"--update-manager"});
  ASSERT_TRUE(oldCopy.waitForStarted(10000));
  const QString oldPid = QString::number(oldCopy.processId());
  const bool oldEnded = oldCopy.waitForFinished(90000);
  EXPECT_TRUE(oldEnded) << ReadAll(log).toStdString();
  EXPECT_EQ(oldCopy.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(oldCopy.exitCode(), 0);
  if (!oldEnded) oldCopy.kill();

  // The new copy runs from its unpacked folder, holds the door and shows the setup screen.
  qint64 newPid = 0;
  EXPECT_TRUE(Eventually([&] { return (newPid = DoorHolderOtherThan(world, oldPid)) > 0; })) << ReadAll(log).toStdString();
  ASSERT_GT(newPid, 0);
  const QString running = QFile::symLinkTarget(QString("/proc/%1/exe").arg(newPid));
  EXPECT_TRUE(running.startsWith(PrivateTempBase(world.qpath("tmp")) + "/Tarnwick-manager-")) << running.toStdString();
  EXPECT_TRUE(running.endsWith("/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager")) << running.toStdString();
  const QString shown = QString("tarnwick-manager-test: %1 launched on the setup screen").arg(newPid);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(shown); })) << ReadAll(log).toStdString();
  EXPECT_FALSE(QFile::exists("/proc/" + oldPid + "/exe"));

  ::kill(static_cast<pid_t>(newPid), SIGTERM);
  EXPECT_TRUE(Eventually([&] { return !QFile::exists(QString("/proc/%1/exe").arg(newPid)); }));
}

TEST(ManagerReplacement, WithEverythingUpToDateDonePutsTheNewCopyInPlaceAndItOpensOnItsHomeScreen) {
  ASSERT_TRUE(QFile::exists(program())) << "build tarnwick-manager-test first: " << program().toStdString();
  statetest::StateWorld world(1);
  world.storeSignIn();
  // The installed copy runs from the manager's place; the one Illustrator has the release's plug-in.
  const QString place = MakeManager(world, "home/Applications", "1.0.0");
  const QString illustrator = trees::MakeIllustrator(world.qpath("Applications"), "2026", trees::kIllustratorId, "30.1");
  trees::MakePluginBundle(QFileInfo(illustrator).path() + "/Plug-ins.localized/Tarnwick.aip", "2.1.0");
  PublishRelease(world, {"2026"});
  QProcessEnvironment environment = Environment(world);
  environment.insert("TARNWICK_APPLICATIONS", world.qpath("Applications"));
  environment.insert("TARNWICK_MANAGER_PLACE", place);
  environment.insert("TARNWICK_PRESS_DONE", "1");

  const QString log = world.qpath("log.txt");
  QProcess oldCopy;
  oldCopy.setProcessEnvironment(environment);
  oldCopy.setStandardErrorFile(log);
  oldCopy.start(place + "/Contents/MacOS/Tarnwick Manager", {"--update-manager"});
  ASSERT_TRUE(oldCopy.waitForStarted(10000));
  const QString oldPid = QString::number(oldCopy.processId());
  if (!oldCopy.waitForFinished(90000)) oldCopy.kill();

  // The new copy shows its setup with nothing to install, "Done" is pressed, and the copy that
  // then holds the door runs from the place, which now holds the new version.
  const QString placedProgram = place + "/Contents/MacOS/Tarnwick Manager";
  qint64 placedPid = 0;
  EXPECT_TRUE(Eventually([&] {
    placedPid = DoorHolderOtherThan(world, oldPid);
    return placedPid > 0 && QFile::symLinkTarget(QString("/proc/%1/exe").arg(placedPid)) == placedProgram;
  })) << ReadAll(log).toStdString();
  EXPECT_TRUE(ReadAll(log).contains("launched on the setup screen")) << ReadAll(log).toStdString();
  EXPECT_TRUE(ReadAll(log).contains("pressed Done")) << ReadAll(log).toStdString();
  EXPECT_EQ(IllustratorApp::bundleVersion(place), "99.0.0");
  const QString shown = QString("tarnwick-manager-test: %1 launched on the home screen").arg(placedPid);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(shown); })) << ReadAll(log).toStdString();
  // The copy that ran from its unpacked folder has ended.
  EXPECT_EQ(ReadAll(log).count(" launched on the "), 3) << ReadAll(log).toStdString();

  if (placedPid > 0) ::kill(static_cast<pid_t>(placedPid), SIGTERM);
  EXPECT_TRUE(Eventually([&] { return !QFile::exists(QString("/proc/%1/exe").arg(placedPid)); }));
}

}  // namespace
