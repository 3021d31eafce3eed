// The test build as a user starts it: against the local test service with a settings file and
// its own folders, it shows the window, draws it and quits on its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>

#include "main/platform/settings/testing/TestSettingsFile.h"
#include "state/StateWorld.h"
#include "support/WaitBound.h"
#include "tests/screens/app/TestBuildProgram.h"

namespace {

TEST(Smoke, TheTestBuildShowsItsWindowDrawsItAndQuits) {
  // Building this test does not build the program it starts, so a missing binary stops the test
  // here with a hint instead of failing later as a process that never started.
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  statetest::StateWorld world(1);
  const QString settings = world.qpath("settings.json");
  {
    // The inner scope ends the file's life before the program starts: its destructor closes it,
    // which flushes the buffered settings to disk.
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(testSettingsText(world.settings())));
  }
  QDir(world.root.path()).mkpath("runtime");
  // A runtime folder is expected to be open to its owner alone, while mkpath leaves the mode to
  // the umask.
  QFile::setPermissions(world.qpath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", world.qpath("home"));
  environment.insert("XDG_CONFIG_HOME", world.qpath("home/config"));
  environment.insert("XDG_DATA_HOME", world.qpath("home/data"));
  environment.insert("XDG_RUNTIME_DIR", world.qpath("runtime"));
  // With no X display the program draws off screen; where DISPLAY is set, the desktop's own
  // platform is used.
  if (!environment.contains("DISPLAY")) environment.insert("QT_QPA_PLATFORM", "offscreen");
  const QString png = world.qpath("window.png");

  QProcess app;
  app.setProcessEnvironment(environment);
  app.setProcessChannelMode(QProcess::ForwardedChannels);
  app.start(TestBuildProgram(), {"--settings", settings, "--applications", world.qpath("Applications"), "--grab", png});
  ASSERT_TRUE(app.waitForStarted(testsupport::WaitBoundMs()));
  ASSERT_TRUE(app.waitForFinished(testsupport::WaitBoundMs()));
  // The exit code only means something after a normal exit, so a crash is told apart first.
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);

  const QImage window(png);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window.width(), 380 * window.devicePixelRatio());
  EXPECT_GT(window.height(), 100);
}

}  // namespace
