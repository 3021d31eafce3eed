// User defaults in a JSON file: every kind of value survives a new reader, a one-element list
// stays a list, the file is private and replaced whole, and a damaged file holds nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "main/platform/seams/UserDefaults.h"

namespace {

// Each test has its own temporary folder and one file path in it, which several JsonFileDefaults
// objects open in turn. Values are written through one object and often read through a second one,
// so the checks cover what reached the file and not just what the writer remembers. Failures are
// told through return values: a change answers false, and a read gives nullopt or an undefined
// value.
class JsonFileDefaultsTest : public testing::Test {
 protected:
  QTemporaryDir root;
  // Neither folder below the root exists at first, so the first store has to make both.
  QString path() const { return root.path() + "/config/Tarnwick/app.tarnwick.manager.json"; }
};

TEST_F(JsonFileDefaultsTest, ValuesKeepTheirKindThroughTheFile) {
  JsonFileDefaults writer(path());
  writer.setStringList("AppleLanguages", {"fr"});
  writer.setValue("name", QJsonValue("fr"));
  writer.setValue("openAtLoginRemoved", true);
  writer.setStringList("chosenIllustratorApps", {"/a/Adobe Illustrator.app", "/b/Adobe Illustrator 2025.app"});

  const JsonFileDefaults reader(path());
  // The pair of checks keeps {"fr"} and "fr" apart: a list of one does not shrink to a string, and
  // a string is not read as a list of one.
  EXPECT_EQ(reader.stringList("AppleLanguages"), QStringList{"fr"});
  EXPECT_EQ(reader.stringList("name"), std::nullopt);
  EXPECT_EQ(reader.value("name"), QJsonValue("fr"));
  EXPECT_EQ(reader.flag("openAtLoginRemoved"), true);
  // A value of another kind gives no answer, which a caller can tell from a stored false.
  EXPECT_EQ(reader.flag("AppleLanguages"), std::nullopt);
  EXPECT_EQ(reader.stringList("chosenIllustratorApps"),
            (QStringList{"/a/Adobe Illustrator.app", "/b/Adobe Illustrator 2025.app"}));
  EXPECT_TRUE(reader.value("missing").isUndefined());
}

TEST_F(JsonFileDefaultsTest, TheFileAndItsFolderAreTheOwnersOnly) {
  JsonFileDefaults defaults(path());
  defaults.setValue("openAtLoginRemoved", true);
  // Qt keeps each class of permissions in its own hex digit: owner 0x4000, user 0x0400, group
  // 0x0040, others 0x0004 for reading. A file with mode 0600 gives 0x6600, and the mask 0x0077
  // leaves 0.
  EXPECT_EQ(QFile::permissions(path()) & 0x0077, 0);  // no group or other bits
  // Qt reports the current user's rights beside the owner's, so a folder with mode 0700 shows both
  // sets.
  EXPECT_EQ(QFile::permissions(QFileInfo(path()).absolutePath()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                                      QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST_F(JsonFileDefaultsTest, RemovingAndClearing) {
  JsonFileDefaults defaults(path());
  defaults.setStringList("AppleLanguages", {"de"});
  defaults.setValue("openAtLoginRemoved", true);
  defaults.remove("AppleLanguages");
  defaults.remove("never stored");
  EXPECT_TRUE(defaults.value("AppleLanguages").isUndefined());
  EXPECT_EQ(defaults.flag("openAtLoginRemoved"), true);
  defaults.clear();
  // Clearing deletes the file instead of leaving an empty object in it, and the same object must
  // forget its values too.
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_TRUE(defaults.value("openAtLoginRemoved").isUndefined());
}

TEST_F(JsonFileDefaultsTest, EveryChangeAnswersWhetherItIsStored) {
  JsonFileDefaults defaults(path());
  EXPECT_TRUE(defaults.setValue("openAtLoginRemoved", true));
  EXPECT_TRUE(defaults.remove("openAtLoginRemoved"));
  // Removing an absent key counts as success, since the wanted state already holds.
  EXPECT_TRUE(defaults.remove("never stored"));
  EXPECT_TRUE(defaults.clear());
  EXPECT_TRUE(defaults.clear());  // nothing left to remove

  // Where the folder cannot be made (a file holds its name), nothing is stored and every change
  // says so; a clear that cannot remove what holds the file's name says so too.
  const QString blocked = root.path() + "/blocked";
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  JsonFileDefaults unwritable(blocked + "/app.tarnwick.manager.json");
  EXPECT_FALSE(unwritable.setValue("openAtLoginRemoved", true));
  EXPECT_FALSE(unwritable.setStringList("AppleLanguages", {"de"}));
  // The refused value must not linger in memory either, or reads would disagree with the file.
  EXPECT_TRUE(unwritable.value("openAtLoginRemoved").isUndefined());
  // The clear above freed this path, so a folder can take the file's name; being non-empty, it
  // cannot be removed as a file.
  ASSERT_TRUE(QDir().mkpath(path() + "/inside"));
  EXPECT_FALSE(JsonFileDefaults(path()).clear());
}

TEST_F(JsonFileDefaultsTest, ADamagedFileHoldsNothingAndIsReplacedOnTheNextChange) {
  // Three kinds of damage: JSON cut off inside a list, whole JSON whose root is an array instead
  // of an object, and an empty file.
  for (const QByteArray& damaged : {QByteArray("{\"AppleLanguages\": [\"fr\""), QByteArray("[\"fr\"]"), QByteArray()}) {
    SCOPED_TRACE(damaged.toStdString());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QFile file(path());
    // From the second round on the file holds the value stored in the round before; truncating
    // leaves only the damaged bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();

    JsonFileDefaults defaults(path());
    EXPECT_TRUE(defaults.value("AppleLanguages").isUndefined());
    defaults.setValue("openAtLoginRemoved", true);
    EXPECT_EQ(JsonFileDefaults(path()).flag("openAtLoginRemoved"), true);
  }
}

}  // namespace
