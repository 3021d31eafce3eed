/*
 * Checks that a bundle's signature holds only while the bundle and its signed list stay as they
 * were signed, and that signing refuses certain input. The fixture makes a signed bundle in a
 * temporary folder before each test. A test then changes the files on disk and asks again for the
 * signed team, where no value means that the signature does not hold. Changes stay on disk until
 * the test ends, so a test that tries several starts each from a new bundle.
 */
#include "main/platform/installer/BundleSignature.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <functional>

#include "support/trees/PluginBundles.h"

namespace {

using trees::kTestTeam;

// Append mode creates a missing file, so the same helper lengthens an existing file or adds a new
// one. A failed ASSERT leaves only this helper, not the test that called it.
void Append(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
}

// symlink() fails when the name already exists, so the old entry goes first; this is also how a
// regular file becomes a link. The target is stored as given and need not exist.
void Relink(const QString& link, const QByteArray& target) {
  QFile::remove(link);
  ASSERT_EQ(symlink(target.constData(), QFile::encodeName(link).constData()), 0);
}

class Signature : public testing::Test {
 protected:
  void SetUp() override {
    bundle = root.path() + "/Tarnwick.aip";
    ASSERT_TRUE(trees::MakeSignedPluginBundle(bundle, key));
  }
  // Accepts the fixture's own key alone and reads the bundle's state at the time of the call.
  std::optional<QString> team() const { return BundleSignature::signedTeam(bundle, {key.publicKey}); }

  QTemporaryDir root;
  trees::BundleKey key;
  QString bundle;
};

TEST_F(Signature, HoldsForTheSignedBundleAndNamesItsTeam) {
  EXPECT_EQ(team(), QString(kTestTeam));
  // Signing the same bundle a second time must replace the team, not fail on the signature already
  // there.
  ASSERT_TRUE(trees::SignBundle(bundle, key, "OTHERTEAM9"));
  EXPECT_EQ(team(), QString("OTHERTEAM9"));
  // Moving the bundle elsewhere keeps it whole.
  ASSERT_TRUE(QDir().rename(bundle, root.path() + "/Moved.aip"));
  EXPECT_EQ(BundleSignature::signedTeam(root.path() + "/Moved.aip", {key.publicKey}), QString("OTHERTEAM9"));
}

TEST_F(Signature, BreaksOnAnyChangeToTheBundleOrTheSignedList) {
  struct Case {
    const char* label;
    std::function<void(const QString& bundle)> change;
  };
  const std::vector<Case> cases{
      {"one byte more", [](const QString& b) { Append(b + "/Contents/Resources/label.txt", "x"); }},
      {"one byte changed",
       [](const QString& b) {
         QFile file(b + "/Contents/MacOS/Tarnwick");
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // Opening with ReadWrite does not truncate, so the fourth byte is overwritten in place
         // and the size stays the same; only the content can give the change away.
         file.seek(3);
         file.write("X");
       }},
      {"an extra file", [](const QString& b) { Append(b + "/Contents/Resources/extra.txt", "new"); }},
      {"an extra empty folder", [](const QString& b) { ASSERT_TRUE(QDir().mkpath(b + "/Contents/Empty")); }},
      {"a missing file", [](const QString& b) { ASSERT_TRUE(QFile::remove(b + "/Contents/Resources/label.txt")); }},
      {"a mode changed",
       [](const QString& b) { QFile::setPermissions(b + "/Contents/Resources/label.txt", QFile::ReadOwner); }},
      {"a link retargeted inside",
       [](const QString& b) { Relink(b + "/Contents/Resources/current", "../Info.plist"); }},
      {"a link leaving the bundle",
       [](const QString& b) { Relink(b + "/Contents/Resources/current", "../../../elsewhere"); }},
      {"an absolute link", [](const QString& b) { Relink(b + "/Contents/Resources/current", "/etc/passwd"); }},
      {"a file turned into a link", [](const QString& b) { Relink(b + "/Contents/Resources/label.txt", "current"); }},
      {"the team in the list rewritten",
       [](const QString& b) {
         const QString path = b + "/" + BundleSignature::file;
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
         QByteArray text = file.readAll();
         // The file has to be closed before the same QFile can be opened again for writing.
         file.close();
         text.replace(QByteArray("team ") + kTestTeam, "team OTHERTEAM9");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write(text);
       }},
      {"the signature file removed",
       [](const QString& b) { ASSERT_TRUE(QFile::remove(b + "/" + BundleSignature::file)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(trees::MakeSignedPluginBundle(bundle, key));
    // Proves that the bundle was good before the change, so the missing team below can only come
    // from the change.
    ASSERT_TRUE(team());
    c.change(bundle);
    EXPECT_EQ(team(), std::nullopt);
    // Clears the whole bundle so that nothing one case added, such as extra.txt, reaches the next.
    QDir(bundle).removeRecursively();
  }
}

TEST_F(Signature, OnlyTheTrustedKeysCount) {
  trees::BundleKey other;
  EXPECT_EQ(BundleSignature::signedTeam(bundle, {other.publicKey}), std::nullopt);
  // The same id with another key's bytes.
  brindle::LicensePublicKey sameId = other.publicKey;
  // Finding a key by its id is not enough: the id now matches the signature, but the bytes belong
  // to another key.
  sameId.id = key.id.toStdString();
  EXPECT_EQ(BundleSignature::signedTeam(bundle, {sameId}), std::nullopt);
  EXPECT_EQ(BundleSignature::signedTeam(bundle, {}), std::nullopt);
  // The matching key stands second, so a key that does not fit must not end the search.
  EXPECT_EQ(BundleSignature::signedTeam(bundle, {other.publicKey, key.publicKey}), QString(kTestTeam));
}

TEST_F(Signature, SigningRefusesWhatCouldNotBeCheckedLater) {
  QString why;
  // Three steps up from Contents/Resources lead to the folder that holds the bundle, so this
  // target lies just outside it.
  Relink(bundle + "/Contents/Resources/current", "../../../outside");
  EXPECT_FALSE(BundleSignature::sign(bundle, key.privateKeyPem, key.id, kTestTeam, &why));
  EXPECT_TRUE(why.contains("link leaves")) << why.toStdString();
  // The link is put back first, so the next refusal can only be due to the tab in the file name.
  Relink(bundle + "/Contents/Resources/current", "label.txt");
  Append(bundle + "/Contents/Resources/tab\tname", "x");
  EXPECT_FALSE(BundleSignature::sign(bundle, key.privateKeyPem, key.id, kTestTeam, &why));
  ASSERT_TRUE(QFile::remove(bundle + "/Contents/Resources/tab\tname"));
  EXPECT_FALSE(BundleSignature::sign(bundle, "not a key", key.id, kTestTeam, &why));
  EXPECT_FALSE(BundleSignature::sign(bundle, key.privateKeyPem, key.id, "TWO WORDS", &why));
  // With all arguments good again, signing works, so the refusals above did not spoil the bundle.
  EXPECT_TRUE(BundleSignature::sign(bundle, key.privateKeyPem, key.id, kTestTeam, &why)) << why.toStdString();
}

}  // namespace
