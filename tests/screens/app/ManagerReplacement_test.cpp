// The manager's own update with two real processes of the test build: the running copy downloads
// the offered copy from the local test service and starts it; the new copy takes the one-instance
// door over and shows its setup screen, and the old copy is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "state/StateWorld.h"
#include "support/trees/BuildZips.h"
#include "support/trees/PlistFiles.h"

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

TEST(ManagerReplacement, TheNewCopyRunsOnItsSetupScreenAndTheOldOneIsGone) {
  ASSERT_TRUE(QFile::exists(program())) << "build tarnwick-manager-test first: " << program().toStdString();
  statetest::StateWorld world(1);
  world.storeSignIn();
  const QString old = MakeManager(world, "Manager", "1.0.0");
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
  world.service.publishRelease(release);

  const QString settings = world.qpath("settings.json");
  {
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
  environment.insert("TARNWICK_SETTINGS", settings);  // the new copy is started with the old one's environment
  environment.insert("QT_QPA_PLATFORM", "offscreen");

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
  const QString door = runtime + "/" + QString::fromStdString(world.settings().bundleId) + ".instance.lock";
  qint64 newPid = 0;
  EXPECT_TRUE(Eventually([&] {
    QString host, application;
    QLockFile lock(door);
    return lock.getLockInfo(&newPid, &host, &application) && QString::number(newPid) != oldPid;
  })) << ReadAll(log).toStdString();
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

}  // namespace
