// The Linux desktop with stand-in xdg tools on the PATH: addresses go to xdg-open only when the
// desktop names a program for their scheme, the default browser's name comes from its desktop
// entry, and the Trash works also when the user's data folder did not exist yet (Qt then reports
// success but moves the item into "./files/").
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdlib>

#include "main/platform/seams/Desktop.h"
#include "support/ScopedEnvironment.h"
#include "support/WaitBound.h"

namespace {

class DesktopTest : public testing::Test {
 protected:
  QString made(const QString& name, const QByteArray& contents = "x",
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner) {
    QDir().mkpath(QFileInfo(root.path() + "/" + name).absolutePath());
    QFile file(root.path() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    file.setPermissions(permissions);
    return file.fileName();
  }
  // Stand-in xdg-mime (answers the handler of https only) and xdg-open (notes its arguments).
  void fakeTools() {
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    made("bin/xdg-mime", "#!/bin/sh\n[ \"$3\" = x-scheme-handler/https ] && echo test-browser.desktop\nexit 0\n",
         executable);
    made("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + root.path().toLocal8Bit() + "/opened\"\n",
         executable);
  }
  // What the stand-in xdg-open was given, once it has written a whole line.
  QString opened() {
    QString text;
    for (QDeadlineTimer bound(testsupport::WaitBoundMs()); !text.endsWith('\n') && !bound.hasExpired();) {
      QThread::msleep(10);
      QFile file(root.path() + "/opened");
      if (file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
    }
    return text;
  }

  QTemporaryDir root;
  // Only the stand-ins on the path: the machine may have the real xdg tools too.
  const testsupport::ScopedEnvironment environment{
      {"XDG_DATA_HOME", QFile::encodeName(root.path() + "/data").toStdString()},
      {"PATH", QFile::encodeName(root.path() + "/bin").toStdString()}};
  LinuxDesktop desktop;
};

TEST_F(DesktopTest, TheDefaultBrowsersNameComesFromItsDesktopEntry) {
  EXPECT_EQ(desktop.defaultBrowserName(), "");  // no xdg-mime at all
  fakeTools();
  EXPECT_EQ(desktop.defaultBrowserName(), "");  // no such entry
  made("data/applications/test-browser.desktop",
       "[Desktop Action new]\nName=New Window\n[Desktop Entry]\nType=Application\nName[fr]=Navigateur\n"
       "Name=Test Browser\nExec=tb %u\n");
  EXPECT_EQ(desktop.defaultBrowserName(), "Test Browser");
}

TEST_F(DesktopTest, AnAddressGoesToXdgOpenOnlyWhenItsSchemeHasAProgram) {
  fakeTools();
  EXPECT_FALSE(desktop.openUrl("mailto:support@tarnwick.app"));
  EXPECT_FALSE(desktop.openUrl(""));
  EXPECT_TRUE(desktop.openUrl("https://tarnwick.app/account?lang=de"));
  EXPECT_EQ(opened(), "https://tarnwick.app/account?lang=de\n");
}

TEST_F(DesktopTest, WithoutAFileManagerOnTheBusRevealOpensTheFolderThatHoldsTheItem) {
  fakeTools();
  const QString item = made("Backup/Adobe Illustrator 2026/Tarnwick.aip");
  EXPECT_FALSE(desktop.reveal((root.path() + "/Backup/missing").toStdString()));
  EXPECT_TRUE(desktop.reveal(item.toStdString()));
  EXPECT_EQ(opened(),
            QUrl::fromLocalFile(root.path() + "/Backup/Adobe Illustrator 2026").toString(QUrl::FullyEncoded) + "\n");
}

TEST_F(DesktopTest, AnItemGoesToTheUsersTrashEvenWithoutADataFolderYet) {
  ASSERT_FALSE(QDir(root.path() + "/data").exists());
  const QString item = made("Tarnwick Manager.app");
  const QString cwdFiles = QDir::currentPath() + "/files/Tarnwick Manager.app";
  EXPECT_TRUE(desktop.moveToTrash(item.toStdString()));
  EXPECT_FALSE(QFile::exists(item));
  EXPECT_TRUE(QFile::exists(root.path() + "/data/Trash/files/Tarnwick Manager.app"));
  EXPECT_FALSE(QFile::exists(cwdFiles));
}

TEST_F(DesktopTest, AMissingItemIsNotReportedAsTrashed) {
  EXPECT_FALSE(desktop.moveToTrash((root.path() + "/nothing here").toStdString()));
}

}  // namespace
