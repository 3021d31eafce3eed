#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/account/LicenseFile.h"
#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"
#include "core/text/ManagerText.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;
using facadetest::LicenseText;

const std::string kDigest(64, 'a');

std::string FileJson(const std::string& year, const std::string& url = "https://downloads.test/t.zip",
                     const std::string& platform = "mac") {
  return R"({"illustrator":")" + year + R"(","platform":")" + platform + R"(","name":"Tarnwick-)" + year +
         R"(.zip","size":1234,"sha256":")" + kDigest + R"(","url":")" + url + R"("})";
}

class ReleaseBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    brindle::SetManagerLanguage("en");
    dir.write("license.json", LicenseText("k-1", "a1", "one@x"));
  }

  // A release signed with the facade's key; the builds are for 2025 and 2026 unless given.
  std::string Release(const std::string& version, std::int64_t iat,
                      const std::string& files = "[" + FileJson("2025") + "," + FileJson("2026") + "]") const {
    return dir.signer.sign(R"({"v":1,"typ":"tarnwick.release","kid":"r1","version":")" + version +
                           R"(","notes_url":"https://account.test/notes/)" + version +
                           R"(","channel":"stable","platform":"mac","iat":)" + std::to_string(iat) + R"(,"files":)" +
                           files + "}");
  }

  brindle::LicenseFile Stored() const {
    brindle::LicenseFile record;
    brindle::ReadLicenseFile(dir.read("license.json"), record);
    return record;
  }

  ino_t FileId() const {
    struct stat info {};
    return ::stat((dir / "license.json").c_str(), &info) == 0 ? info.st_ino : 0;
  }

  FacadeFolder dir;
  TWManagerCore core{dir.settings("uuid")};
};

TEST_F(ReleaseBridgeTest, AcceptedReleaseIsRememberedOnceAndKeepsTheSignIn) {
  const std::string text = Release("1.4.2", 100);
  std::string why;
  const auto release = core.releaseFromText(text + "\r\n \n", &why);
  ASSERT_TRUE(release.has_value()) << why;
  EXPECT_EQ(why, "accept");
  EXPECT_EQ(release->version, "1.4.2");
  EXPECT_EQ(release->notesUrl, "https://account.test/notes/1.4.2");
  EXPECT_EQ(release->text, text);

  const brindle::LicenseFile stored = Stored();
  ASSERT_EQ(stored.releases_seen.size(), 1u);
  EXPECT_EQ(stored.releases_seen[0].version, "1.4.2");
  EXPECT_EQ(stored.key, "k-1");
  EXPECT_EQ(stored.account_email, "one@x");

  // The same release again finds nothing to remember: the file is not written.
  const ino_t written = FileId();
  const std::string bytes = dir.read("license.json");
  ASSERT_TRUE(core.releaseFromText(text, &why).has_value());
  EXPECT_EQ(FileId(), written);
  EXPECT_EQ(dir.read("license.json"), bytes);
}

TEST_F(ReleaseBridgeTest, RefusedReleasesLeaveTheFileAlone) {
  ASSERT_TRUE(core.releaseFromText(Release("1.4.2", 100)).has_value());
  const ino_t written = FileId();
  const std::string bytes = dir.read("license.json");

  const TestSigner stranger;
  const std::string foreign =
      stranger.sign(R"({"v":1,"typ":"tarnwick.release","kid":"r1","version":"9.0","files":[]})");
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"older version", Release("1.4.1", 200), "reject: older version than seen"},
      {"older issue", Release("1.5.0", 50), "reject: older than seen"},
      {"trailing tab", Release("1.5.0", 300) + "\t", "reject: malformed"},
      {"other signer", foreign, "reject: bad signature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why = "unset";
    EXPECT_FALSE(core.releaseFromText(c.text, &why).has_value());
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(FileId(), written);
    EXPECT_EQ(dir.read("license.json"), bytes);
  }
  EXPECT_FALSE(core.releaseFromText("").has_value());  // no why: nothing to fill
}

TEST_F(ReleaseBridgeTest, BuildForAnIllustratorVersion) {
  const auto release = core.releaseFromText(Release("1.4.2", 100));
  ASSERT_TRUE(release.has_value());
  const auto newest = release->fileForIllustratorVersion("31.0.1");  // no 2027 build: 2026's
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(newest->illustrator, "2026");
  EXPECT_EQ(newest->name, "Tarnwick-2026.zip");
  EXPECT_EQ(newest->size, 1234);
  EXPECT_EQ(newest->sha256, kDigest);
  EXPECT_EQ(newest->url, "https://downloads.test/t.zip");
  EXPECT_EQ(release->fileForIllustratorVersion("29.3")->illustrator, "2025");
  EXPECT_FALSE(release->fileForIllustratorVersion("28.7").has_value());
  EXPECT_FALSE(release->fileForIllustratorVersion("").has_value());

  // A build for another platform is never handed out.
  const auto other = core.releaseFromText(Release("1.5.0", 200, "[" + FileJson("2026", "https://d/x", "win") + "]"));
  ASSERT_TRUE(other.has_value());
  EXPECT_FALSE(other->fileForIllustratorVersion("30.1").has_value());
}

TEST_F(ReleaseBridgeTest, SameBuildIgnoresOnlyTheAddress) {
  TWReleaseFile a{"2026", "Tarnwick-2026.zip", 1234, kDigest, "https://downloads.test/a.zip"};
  TWReleaseFile b = a;
  b.url = "https://downloads.test/fresh.zip";
  EXPECT_TRUE(a.isSameBuildAs(&b));
  b.size = 1235;
  EXPECT_FALSE(a.isSameBuildAs(&b));
  EXPECT_FALSE(a.isSameBuildAs(nullptr));
  EXPECT_TRUE(TWReleaseFile{}.isSameBuildAs(nullptr));
}

TEST_F(ReleaseBridgeTest, ReleaseServiceAnswers) {
  const std::string text = Release("1.4.2", 100);
  bool notYet = true;
  std::string line = "unset";
  EXPECT_EQ(core.releaseTextFromStatus(200, R"({"release":")" + text + R"("})", &notYet, &line), text);
  EXPECT_FALSE(notYet);

  EXPECT_FALSE(core.releaseTextFromStatus(200, std::string("{}"), &notYet, &line).has_value());
  EXPECT_TRUE(notYet);
  EXPECT_EQ(line, TWManagerCore::releaseNotYetLine());
  EXPECT_EQ(TWManagerCore::releaseNotYetLine(), "Tarnwick is up to date.");

  EXPECT_FALSE(core.releaseTextFromStatus(0, std::nullopt, &notYet, &line).has_value());
  EXPECT_FALSE(notYet);
  EXPECT_FALSE(line.empty());
  EXPECT_FALSE(core.releaseTextFromStatus(500, std::nullopt).has_value());
}

TEST_F(ReleaseBridgeTest, VersionTargetAndDownloadHelpers) {
  EXPECT_EQ(TWManagerCore::compareVersion("", "1.0"), -1);
  EXPECT_EQ(TWManagerCore::compareVersion("1.10", "1.9"), 1);
  EXPECT_EQ(TWManagerCore::compareVersion("2.0", "2.0"), 0);
  EXPECT_EQ(TWManagerCore::targetOfIllustratorVersion("31.0"), "2026");
  EXPECT_EQ(TWManagerCore::targetOfIllustratorVersion("27.0"), "");
  EXPECT_EQ(TWManagerCore::downloadActionForStatus(200, false), 0);
  EXPECT_EQ(TWManagerCore::downloadActionForStatus(410, false), 1);
  EXPECT_EQ(TWManagerCore::downloadActionForStatus(410, true), 2);
  EXPECT_EQ(TWManagerCore::downloadActionForStatus(0, false), 2);
}

TEST(Sha256OfFile, DigestsWholeFilesAndNothingElse) {
  realtrees::TempRoot root;
  realtrees::WriteFile(root / "empty", "");
  realtrees::WriteFile(root / "abc", "abc");
  // Crosses the read chunk several times, ending mid-chunk.
  std::string big(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + (i >> 12));
  realtrees::WriteFile(root / "big", big);
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink((root / "abc").c_str(), (root / "link").c_str()), 0);

  EXPECT_EQ(TWManagerCore::sha256OfFile(root / "empty"),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(TWManagerCore::sha256OfFile(root / "abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(TWManagerCore::sha256OfFile(root / "link"), TWManagerCore::sha256OfFile(root / "abc"));
  const brindle::Sha256Digest digest = brindle::Sha256(big);
  EXPECT_EQ(TWManagerCore::sha256OfFile(root / "big"), brindle::HexLower(digest.data(), digest.size()));

  EXPECT_FALSE(TWManagerCore::sha256OfFile(root / "missing").has_value());
  EXPECT_FALSE(TWManagerCore::sha256OfFile(root.path()).has_value());
  EXPECT_FALSE(TWManagerCore::sha256OfFile(root / "pipe").has_value());  // and does not wait
  EXPECT_FALSE(TWManagerCore::sha256OfFile("").has_value());
}

// Release checks on a background task run while the user signs in and out on the main thread.
// A check reads the stored sign-in, remembers the release and writes the record back: done
// without the facade's lock, it could write back a key that was just removed, or drop one that
// was just stored.
TEST_F(ReleaseBridgeTest, ReleaseChecksNeverUndoASignInOrASignOut) {
  std::vector<std::string> releases;
  for (int i = 1; i <= 150; ++i) releases.push_back(Release("1.0." + std::to_string(i), i));
  std::atomic<bool> done{false};
  std::atomic<int> accepted{0};
  std::thread checker([&] {
    for (const std::string& text : releases) {
      if (core.releaseFromText(text).has_value()) ++accepted;
    }
    done = true;
  });

  int rounds = 0;
  int wrong = 0;
  while (!done || rounds < 20) {
    const std::string key = "key-" + std::to_string(rounds++);
    core.storeAnswer(core.answerWithStatus(200, R"({"key":")" + key + R"("})"));
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    if (Stored().key != key) ++wrong;
    core.forgetLicence();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    if (core.hasKey()) ++wrong;
  }
  checker.join();
  EXPECT_EQ(wrong, 0) << "in " << rounds << " rounds";
  EXPECT_FALSE(core.hasKey());
  EXPECT_EQ(accepted, 150);
}

}  // namespace
