#include "main/platform/installer/PrivateTemp.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

unsigned ModeOf(const QString& path) {
  struct stat info {};
  return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(PrivateTemp, OnlyARealOwnerOnlyFolderOfThisUserIsOwnPrivate) {
  QTemporaryDir temp;
  const auto folder = [&](const char* name, mode_t mode) {
    const QString path = temp.path() + "/" + name;
    EXPECT_TRUE(QDir().mkpath(path));
    chmod(QFile::encodeName(path).constData(), mode);
    return path;
  };
  const QString own = folder("own", 0700);
  const QString groupReads = folder("group", 0750);
  const QString othersEnter = folder("others", 0701);
  const QString link = temp.path() + "/link";
  ASSERT_EQ(symlink("own", QFile::encodeName(link).constData()), 0);
  QFile file(temp.path() + "/file");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  EXPECT_TRUE(IsOwnPrivateFolder(own));
  for (const QString& refused : {groupReads, othersEnter, link, file.fileName(), temp.path() + "/missing", QString()})
    EXPECT_FALSE(IsOwnPrivateFolder(refused)) << refused.toStdString();

  if (getuid() == 0) {  // only root can hand a folder to another user
    const QString theirs = folder("theirs", 0700);
    ASSERT_EQ(chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    EXPECT_FALSE(IsOwnPrivateFolder(theirs));
  }
}

TEST(PrivateTemp, FoldersLiveOwnerOnlyInAPerUserBase) {
  QTemporaryDir temp;
  const QString base = temp.path() + QString("/tarnwick-%1").arg(getuid());
  const QString first = MakePrivateTempFolder(temp.path(), "Tarnwick-install-");
  const QString second = MakePrivateTempFolder(temp.path(), "Tarnwick-install-");
  EXPECT_NE(first, second);
  EXPECT_EQ(QFileInfo(first).path(), base);
  EXPECT_TRUE(QRegularExpression("^Tarnwick-install-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                  .match(QFileInfo(first).fileName())
                  .hasMatch())
      << first.toStdString();
  EXPECT_EQ(ModeOf(base), 0700u);
  EXPECT_EQ(ModeOf(first), 0700u);

  RemoveFolderQuietly(first);
  EXPECT_FALSE(QFileInfo::exists(first));
  RemoveFolderQuietly("");
  EXPECT_TRUE(QFileInfo::exists(second));
}

TEST(PrivateTemp, ABaseOthersCouldReachIsRefused) {
  QTemporaryDir temp;
  const QString base = temp.path() + QString("/tarnwick-%1").arg(getuid());
  const auto refused = [&] {
    try {
      MakePrivateTempFolder(temp.path(), "Tarnwick-install-");
    } catch (const std::system_error&) {
      return true;
    }
    return false;
  };

  ASSERT_TRUE(QDir().mkpath(base));
  chmod(QFile::encodeName(base).constData(), 0755);
  EXPECT_TRUE(refused());
  ASSERT_TRUE(QDir(base).removeRecursively());

  // A link planted where the base belongs, even to a private folder.
  ASSERT_TRUE(QDir().mkpath(temp.path() + "/planted"));
  chmod(QFile::encodeName(temp.path() + "/planted").constData(), 0700);
  ASSERT_EQ(symlink("planted", QFile::encodeName(base).constData()), 0);
  EXPECT_TRUE(refused());
  EXPECT_TRUE(QDir(temp.path() + "/planted").isEmpty());
  ASSERT_TRUE(QFile::remove(base));

  if (getuid() == 0) {  // only root can hand a folder to another user
    ASSERT_TRUE(QDir().mkpath(base));
    chmod(QFile::encodeName(base).constData(), 0700);
    ASSERT_EQ(chown(QFile::encodeName(base).constData(), 65534, 65534), 0);
    EXPECT_TRUE(refused());
    ASSERT_TRUE(QDir(base).removeRecursively());
  }

  EXPECT_FALSE(refused());
  EXPECT_THROW(MakePrivateTempFolder(temp.path() + "/missing", "Tarnwick-install-"), std::system_error);
}

}  // namespace
