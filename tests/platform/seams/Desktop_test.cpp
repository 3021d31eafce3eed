// The Linux desktop's Trash: an item moved there is gone from its place, also when the user's
// data folder did not exist yet (Qt then reports success but moves it into "./files/").
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "main/platform/seams/Desktop.h"

namespace {

class DesktopTrashTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("XDG_DATA_HOME");
    if (saved) saved_ = saved;
    hadSaved_ = saved != nullptr;
    ::setenv("XDG_DATA_HOME", (root.path() + "/data").toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    if (hadSaved_) {
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

  QString made(const QString& name) {
    QFile file(root.path() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return file.fileName();
  }

  QTemporaryDir root;
  LinuxDesktop desktop;

 private:
  std::string saved_;
  bool hadSaved_ = false;
};

TEST_F(DesktopTrashTest, AnItemGoesToTheUsersTrashEvenWithoutADataFolderYet) {
  ASSERT_FALSE(QDir(root.path() + "/data").exists());
  const QString item = made("Tarnwick Manager.app");
  const QString cwdFiles = QDir::currentPath() + "/files/Tarnwick Manager.app";
  EXPECT_TRUE(desktop.moveToTrash(item.toStdString()));
  EXPECT_FALSE(QFile::exists(item));
  EXPECT_TRUE(QFile::exists(root.path() + "/data/Trash/files/Tarnwick Manager.app"));
  EXPECT_FALSE(QFile::exists(cwdFiles));
}

TEST_F(DesktopTrashTest, AMissingItemIsNotReportedAsTrashed) {
  EXPECT_FALSE(desktop.moveToTrash((root.path() + "/nothing here").toStdString()));
}

}  // namespace
