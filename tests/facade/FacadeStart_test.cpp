/*
 * Checks what the facade core settles when it is made: plain forms of the server and folder, the
 * mode of the support folder, and the machine id, which comes from the system id or else from a
 * fallback id kept in license.json. Further tests pin which download addresses are allowed, that a
 * folder owned by another user stays untouched, and what the production settings take from the
 * build and the environment. The tests read modes and the stored record from disk themselves, so
 * they see the effect and not only the core's own report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "core/account/LicenseFile.h"
#include "facade/Platform.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"
#include "support/OtherUser.h"
#include "support/ScopedEnvironment.h"

namespace {

using facadetest::FacadeFolder;

// Parses the file afresh from disk, so a test compares what was stored and not what a core holds
// in memory.
brindle::LicenseFile StoredRecord(const FacadeFolder& dir) {
  brindle::LicenseFile record;
  brindle::ReadLicenseFile(dir.read("license.json"), record);
  return record;
}

// A path that cannot be examined gives 0, which fails a comparison with an expected mode such as
// 0600. The mask keeps the set-id and sticky bits, so an extra one shows up too.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(FacadeStart, SettingsAreFixedFromTheRecord) {
  FacadeFolder dir;
  TWSettings settings = dir.settings("uuid-1");
  settings.server = "https://account.test///";
  // Both the doubled slash and the "." part have to go for the result to equal the plain folder.
  settings.supportFolder = dir.folder() + "//./";
  const TWManagerCore core(settings);

  EXPECT_EQ(core.server(), "https://account.test");
  EXPECT_EQ(core.supportFolder(), dir.folder());
  EXPECT_EQ(ModeOf(dir.folder()), 0700u);
  EXPECT_EQ(core.machineId(), brindle::LicenseMachineId("uuid-1"));
  EXPECT_EQ(core.computerName(), "Test Mac");
  EXPECT_EQ(core.appVersion(), "2.3.4");
  EXPECT_EQ(core.userAgent(), "Tarnwick");
  EXPECT_FALSE(core.testBuild());
  EXPECT_FALSE(core.releaseFromFolder());
  EXPECT_EQ(core.releaseFolder(), "");
  EXPECT_FALSE(core.hasKey());
  EXPECT_EQ(core.accountEmail(), "");
  // A system id leaves the stored sign-in alone.
  EXPECT_FALSE(dir.exists("license.json"));

  settings.version.clear();
  EXPECT_EQ(TWManagerCore(settings).appVersion(), "1.0.0");
}

TEST(FacadeStart, DownloadsOnlyFromTheBuildsPrefixOrTheHttpsService) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  EXPECT_TRUE(core.downloadUrlAllowed("https://account.test/v1/download/t.zip"));
  EXPECT_TRUE(core.downloadUrlAllowed(std::string(TW_SETTING_DOWNLOAD_PREFIX) + "t.zip"));
  // The prefix alone names no file, so it is refused even though the server matches.
  EXPECT_FALSE(core.downloadUrlAllowed("https://account.test/v1/download/"));
  EXPECT_FALSE(core.downloadUrlAllowed("https://account.test/v1/download/a b.zip"));
  EXPECT_FALSE(core.downloadUrlAllowed("https://elsewhere.test/v1/download/t.zip"));

  TWSettings plain = dir.settings();
  plain.server = "http://account.test";
  // The address lies under the core's own server, yet plain http is still refused.
  EXPECT_FALSE(TWManagerCore(plain).downloadUrlAllowed("http://account.test/v1/download/t.zip"));
}

TEST(FacadeStart, FallbackIdIsStoredOnceAndReused) {
  FacadeFolder dir;
  std::string first;
  {
    const TWManagerCore core(dir.settings(""));
    // The file holds the raw fallback id, while machineId() gives the value LicenseMachineId
    // derives from it, so the two are compared through that function.
    const std::string stored = StoredRecord(dir).machine_fallback_id;
    ASSERT_TRUE(brindle::LicenseMachineIdLooksRight(stored)) << stored;
    EXPECT_EQ(core.machineId(), brindle::LicenseMachineId(stored));
    EXPECT_EQ(ModeOf(dir / "license.json"), 0600u);
    first = core.machineId();
  }
  const std::string fileAfterFirst = dir.read("license.json");
  // A second core on the same folder stands for the next start; the unchanged file shows that no
  // new id was written.
  const TWManagerCore again(dir.settings(""));
  EXPECT_EQ(again.machineId(), first);
  EXPECT_EQ(dir.read("license.json"), fileAfterFirst);

  // Two computers without a system id do not share an identifier.
  FacadeFolder other;
  EXPECT_NE(TWManagerCore(other.settings("")).machineId(), first);
}

TEST(FacadeStart, StoredFallbackIdOfAnyFormIsUsedAsItIs) {
  FacadeFolder dir;
  brindle::LicenseFile record;
  record.key = "k1";
  // The form is not checked for an id that is already stored: replacing it would give this
  // computer another machine id.
  record.machine_fallback_id = "not even hex";
  dir.write("license.json", brindle::WriteLicenseFile(record));
  const std::string before = dir.read("license.json");

  const TWManagerCore core(dir.settings(""));
  EXPECT_EQ(core.machineId(), brindle::LicenseMachineId("not even hex"));
  EXPECT_EQ(dir.read("license.json"), before);
  EXPECT_TRUE(core.hasKey());
}

TEST(FacadeStart, OwnFolderWithLooseModeIsRepairedAndUsed) {
  FacadeFolder dir;
  ASSERT_EQ(::mkdir(dir.folder().c_str(), 0755), 0);
  // The mode given to mkdir is cut by the umask; chmod sets exactly 0755, so the loose mode is
  // certain.
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0755), 0);
  TWManagerCore core(dir.settings(""));
  EXPECT_EQ(ModeOf(dir.folder()), 0700u);
  EXPECT_TRUE(dir.exists("license.json"));
  EXPECT_TRUE(core.storeAnswer(core.answerWithStatus(200, std::string(R"({"key":"k"})"))));
}

TEST(FacadeStart, FolderOfAnotherUserIsNeverWrittenInto) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
  FacadeFolder dir;
  ASSERT_EQ(::mkdir(dir.folder().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0777), 0);
  ASSERT_EQ(::chown(dir.folder().c_str(), testsupport::kOtherUser, testsupport::kOtherGroup), 0);
  // Put there so that forgetLicence() below has a file it could remove.
  dir.write("sign_in_reason", "sign_in_expired\n");

  // The empty system id makes the core want to store a fallback id, which the folder's owner must
  // prevent.
  TWManagerCore core(dir.settings(""));
  EXPECT_EQ(ModeOf(dir.folder()), 0777u) << "another user's folder is not ours to change";
  EXPECT_FALSE(dir.exists("license.json")) << "the fallback id must not be stored there";
  EXPECT_FALSE(core.storeAnswer(core.answerWithStatus(200, std::string(R"({"key":"k"})"))));
  EXPECT_FALSE(dir.exists("license.json"));
  core.forgetLicence();
  EXPECT_TRUE(dir.exists("sign_in_reason")) << "nothing is removed there either";
}

TEST(FacadeStart, ProductionSettingsComeFromTheBuild) {
  testsupport::ScopedEnvironment environment{{"HOME", "/home/someone/"}, {"XDG_DATA_HOME", "/srv//data/"}};

  const TWSettings settings = TWProductionSettings();
  EXPECT_EQ(settings.supportFolder, "/srv/data/Tarnwick");
  ASSERT_EQ(settings.releaseKeys.size(), 1u);
  EXPECT_EQ(settings.releaseKeys[0].id, "r1");
  EXPECT_EQ(settings.releaseKeys[0].publicKey, TWReleaseKey("r1", TW_SETTING_RELEASE_KEY).publicKey);
  EXPECT_EQ(settings.server, TW_SETTING_ACCOUNT_SERVER);
  EXPECT_EQ(settings.downloadPrefix, TW_SETTING_DOWNLOAD_PREFIX);
  EXPECT_EQ(settings.supportAddress, TW_SETTING_SUPPORT_ADDRESS);
  EXPECT_EQ(settings.bundleId, TW_SETTING_BUNDLE_ID);
  EXPECT_EQ(settings.platform, "mac");
  EXPECT_EQ(settings.version, TW_SETTING_VERSION);
  EXPECT_FALSE(settings.sourceId.has_value()) << "the system is asked when the facade is made";

  // The base directory rules ignore a relative data folder.
  environment.set("XDG_DATA_HOME", "relative/data");
  // With the relative folder ignored, the path is built from HOME, whose trailing slash is
  // dropped.
  EXPECT_EQ(TWProductionSettings().supportFolder, "/home/someone/.local/share/Tarnwick");
}

TEST(FacadeStart, ReleaseKeyTakesAtMost32Bytes) {
  const std::string long_text(60, 'A');  // 45 bytes of zeros
  // 60 characters of 6 bits are 45 bytes, more than the key's 32. The leading "_" stands for 63,
  // six set bits, and the next "A" adds two zero bits, so the first byte is 0xFC.
  const auto key = TWReleaseKey("r1", "_" + long_text.substr(1));
  EXPECT_EQ(key.publicKey[0], 0xFC);
  // Three characters carry 18 bits, which is two whole bytes, both 0xFF; the rest of the key stays
  // zero.
  const auto shortKey = TWReleaseKey("r1", "__8");  // two bytes
  EXPECT_EQ(shortKey.publicKey[0], 0xFF);
  EXPECT_EQ(shortKey.publicKey[2], 0);
  EXPECT_EQ(shortKey.publicKey[31], 0);
}

}  // namespace
