#include "main/platform/installer/PrivateTemp.h"

#include <gtest/gtest.h>

#include "core/encoding/PrivateFiles.h"
#include "main/platform/files/Place.h"
#include "support/OtherUser.h"
#include "support/ScopedEnvironment.h"
#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace {

unsigned ModeOf(const QString& path) {
  struct stat info {};
  return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool Own(const QString& folder) { return brindle::IsOwnPrivateFolder(QFile::encodeName(folder).toStdString()); }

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

QStringList logged;
void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); }

// The usual base taken by something that is not this user's own private folder: the jobs go to a
// private folder no one could name in advance, the same one for the whole process, and the log
// says why. The planted thing is left as it is.
TEST(PrivateTemp, AUsualBaseThatIsNotTheUsersOwnIsReplacedAndTheLogSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(const QString& temp, const QString& usual)> plant;
    const char* why;
  };
  std::vector<Case> cases = {
      {"a folder others may enter",
       [](const QString&, const QString& usual) {
         ASSERT_TRUE(QDir().mkpath(usual));
         chmod(QFile::encodeName(usual).constData(), 0755);
       },
       "others may enter it"},
      {"a link to a private folder",
       [](const QString& temp, const QString& usual) {
         ASSERT_TRUE(QDir().mkpath(temp + "/planted"));
         chmod(QFile::encodeName(temp + "/planted").constData(), 0700);
         ASSERT_EQ(symlink("planted", QFile::encodeName(usual).constData()), 0);
       },
       "it is a link"},
      {"a file",
       [](const QString&, const QString& usual) {
         QFile file(usual);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "it is not a folder"},
  };
  if (getuid() == 0) {  // only root can hand a folder to another user
    cases.push_back(
        {"another user's private folder",
         [](const QString&, const QString& usual) {
           ASSERT_TRUE(QDir().mkpath(usual));
           chmod(QFile::encodeName(usual).constData(), 0700);
           ASSERT_EQ(chown(QFile::encodeName(usual).constData(), testsupport::kOtherUser, testsupport::kOtherGroup), 0);
         },
         "it belongs to user 65534"});
  }
  const QtMessageHandler before = qInstallMessageHandler(Keep);
  for (const Case& c : cases) {
    for (const bool withRuntime : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (withRuntime ? ", with a runtime folder" : ", without one"));
      QTemporaryDir temp;
      QTemporaryDir runtime;
      chmod(QFile::encodeName(runtime.path()).constData(), 0700);
      testsupport::ScopedEnvironment environment;
      if (withRuntime) {
        environment.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).toStdString());
      } else {
        environment.unset("XDG_RUNTIME_DIR");
      }
      const QString usual = temp.path() + QString("/tarnwick-%1").arg(getuid());
      c.plant(temp.path(), usual);
      const QFileInfo planted(usual);
      logged.clear();

      const QString base = PrivateTempBase(temp.path());
      EXPECT_NE(base, usual);
      EXPECT_TRUE(Own(base));
      if (withRuntime) {
        EXPECT_EQ(QFileInfo(base).path(), runtime.path());
      } else {
        EXPECT_EQ(QFileInfo(base).path(), temp.path());
        // Made with a random name, so no one could have made it first.
        EXPECT_TRUE(QRegularExpression(QString("^tarnwick-%1-.{6}$").arg(getuid()))
                        .match(QFileInfo(base).fileName())
                        .hasMatch())
            << base.toStdString();
      }
      ASSERT_EQ(logged.size(), 1);
      EXPECT_TRUE(logged[0].contains(usual) && logged[0].contains(base) && logged[0].contains(c.why))
          << logged[0].toStdString();

      const QString folder = MakePrivateTempFolder(temp.path(), "Tarnwick-install-");
      EXPECT_EQ(QFileInfo(folder).path(), base);
      EXPECT_EQ(PrivateTempBase(temp.path()), base);
      EXPECT_EQ(logged.size(), 1) << "said once";
      EXPECT_EQ(QFileInfo(usual).isSymLink(), planted.isSymLink());
      EXPECT_TRUE(!QFileInfo::exists(temp.path() + "/planted") || QDir(temp.path() + "/planted").isEmpty());
      RemoveFolderQuietly(folder);
      RemoveFolderQuietly(base);
    }
  }
  qInstallMessageHandler(before);
}

// Without a runtime folder, the replacement of a taken usual base is made once: later starts find
// it again, by its owner and mode, and their clean-up reaches what earlier jobs left there. A
// folder of the same form that is not this user's own private folder is never taken for it.
TEST(PrivateTemp, ReplacementsInTheTemporaryFolderAreFoundAgainByOwnerAndModeNeverByName) {
  QTemporaryDir temp;
  testsupport::ScopedEnvironment environment;
  environment.unset("XDG_RUNTIME_DIR");
  const QString usual = temp.path() + QString("/tarnwick-%1").arg(getuid());
  ASSERT_TRUE(QDir().mkpath(usual));
  chmod(QFile::encodeName(usual).constData(), 0755);  // not private: taken
  // Planted beforehand with the replacements' form: an open folder and a link to a private one.
  const QString open = temp.path() + QString("/tarnwick-%1-AAAAAA").arg(getuid());
  ASSERT_TRUE(QDir().mkpath(open));
  chmod(QFile::encodeName(open).constData(), 0755);
  ASSERT_TRUE(QDir().mkpath(temp.path() + "/private"));
  chmod(QFile::encodeName(temp.path() + "/private").constData(), 0700);
  ASSERT_TRUE(QFile::link(temp.path() + "/private", temp.path() + QString("/tarnwick-%1-BBBBBB").arg(getuid())));

  const QString base = PrivateTempBase(temp.path());
  EXPECT_TRUE(Own(base));
  EXPECT_NE(base, open);
  const QString stale = base + "/Tarnwick-install-STALE";
  ASSERT_TRUE(QDir().mkpath(stale));

  // A start that has not made the replacement itself: this process, reaching the same temporary
  // folder by a name it has not used before.
  const QString sameTemp = temp.path() + "/same";
  ASSERT_TRUE(QFile::link(temp.path(), sameTemp));
  const QString again = PrivateTempBase(sameTemp);
  EXPECT_EQ(PlaceOf(again), PlaceOf(base));
  EXPECT_TRUE(RemoveFolderUnlessInUse(again + "/Tarnwick-install-STALE"));
  EXPECT_FALSE(QFileInfo::exists(stale));
  const QStringList replacements =
      QDir(temp.path()).entryList({QString("tarnwick-%1-*").arg(getuid())}, QDir::AllEntries | QDir::System);
  EXPECT_EQ(replacements.size(), 3) << "the two planted ones and the one replacement";
  RemoveFolderQuietly(base);
}

TEST(PrivateTemp, ATemporaryFolderThatIsMissingIsAnError) {
  QTemporaryDir temp;
  EXPECT_THROW(MakePrivateTempFolder(temp.path() + "/missing", "Tarnwick-install-"), std::system_error);
}

// A job folder is marked in use from the moment it is made until it is removed: the clean-up
// leaves it alone meanwhile, and removes a folder whose mark no one holds, or one without a mark.
TEST(PrivateTemp, OnlyAFolderWhoseMarkNoOneHoldsIsRemovedAsUnused) {
  QTemporaryDir temp;
  const QString held = MakePrivateTempFolder(temp.path(), "Tarnwick-install-");
  EXPECT_FALSE(RemoveFolderUnlessInUse(held));
  EXPECT_TRUE(QFileInfo::exists(held));

  const QString base = PrivateTempBase(temp.path());
  const QString unmarked = base + "/Tarnwick-install-OLD";
  ASSERT_TRUE(QDir().mkpath(unmarked + "/unpacked"));
  EXPECT_TRUE(RemoveFolderUnlessInUse(unmarked));
  EXPECT_FALSE(QFileInfo::exists(unmarked));

  RemoveFolderQuietly(held);  // the job ends: its mark goes with it
  ASSERT_TRUE(QDir().mkpath(held));
  QFile mark(held + "/.in-use");
  ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
  mark.close();
  EXPECT_TRUE(RemoveFolderUnlessInUse(held));
  EXPECT_FALSE(QFileInfo::exists(held));
}

}  // namespace
