/*
 * Tests the path of a release manifest from signed text to a chosen file. VerifyRelease first
 * judges the signature, key and type, then the version and files, and fills the manifest only when
 * all of these hold; a bad manager entry is dropped without refusing the rest. ReleasePayloadJson
 * writes the payload that VerifyRelease reads back once signed. The lookup functions then pick a
 * file by year or Illustrator major and platform. The fixture signs each payload with a fresh
 * TestSigner whose public key is listed under the kid "r1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/release/ReleaseManifest.h"
#include "support/TestSigner.h"

namespace brindle {
namespace {

// Both digests have the 64 lower-case hex digits that the reader demands. They differ, so a test
// can tell whether a digest landed in the right member.
const std::string kDigestA(64, 'a');
const std::string kDigestB = std::string(63, '0') + "f";

// One well-formed file member; tests replace single members to break it.
std::string FileJson(const std::string& illustrator = "\"2026\"", const std::string& size = "1048576",
                     const std::string& sha256 = "\"" + kDigestA + "\"",
                     const std::string& name = "\"Tarnwick-2026.zip\"", const std::string& platform = "\"mac\"",
                     const std::string& url = "\"https://downloads.example/t.zip\"") {
  // Arguments go in as raw JSON, so text must bring its own quotes. That lets a test send the
  // wrong type: 2026 without quotes makes the year a number.
  return "{\"illustrator\":" + illustrator + ",\"platform\":" + platform + ",\"name\":" + name + ",\"size\":" + size +
         ",\"sha256\":" + sha256 + ",\"url\":" + url + "}";
}

class ReleaseManifestTest : public ::testing::Test {
 protected:
  TestSigner signer;
  // Must stay below signer, since members are initialized in the order they are declared and this
  // one calls signer.publicKey().
  std::vector<LicensePublicKey> keys{{"r1", signer.publicKey()}};

  // A signed manifest payload; extra members are appended as they are.
  std::string Signed(const std::string& files, const std::string& extra = "",
                     const std::string& version = "\"1.4.2\"") const {
    // The version is raw JSON as well, so a test can pass null. The kid has to equal the name in
    // keys, or no key would be found for the signature.
    std::string payload = "{\"v\":1,\"typ\":\"tarnwick.release\",\"kid\":\"r1\",\"version\":" + version;
    // An empty text leaves the files member out altogether, while "[]" sends an empty list; the
    // first is refused and the second accepted.
    if (!files.empty()) payload += ",\"files\":" + files;
    // Extra text has to begin with a comma, because it follows the last member directly and the
    // closing brace is added here.
    return signer.sign(payload + extra + "}");
  }
};

TEST_F(ReleaseManifestTest, ReadsEveryMember) {
  const std::string manager =
      ",\"manager\":{\"version\":\"2.1\",\"url\":\"https://downloads.example/m.zip\",\"sha256\":\"" + kDigestB + "\"}";
  // The unknown member shows that additions to the format do not make the reader refuse a
  // manifest.
  const std::string extra =
      ",\"released_at\":1700000000,\"notes_url\":\"https://n.example/1.4.2\","
      "\"channel\":\"beta\",\"platform\":\"mac\",\"iat\":1700000123,"
      "\"url_exp\":1700003600,\"unknown\":[1,2]" +
      manager;
  // The second file differs in year, size and digest, so mixed-up entries would show. Its size of
  // 1 is the smallest accepted, as 0 is refused further down.
  const std::string files = "[" + FileJson() + "," + FileJson("\"2025\"", "1", "\"" + kDigestB + "\"") + "]";
  ReleaseManifest manifest;
  // ASSERT rather than EXPECT, because the checks below mean nothing, and files[0] would not
  // exist, if the manifest was refused.
  ASSERT_EQ(VerifyRelease(Signed(files, extra), keys, manifest), kSignedTextAccept);

  EXPECT_EQ(manifest.kid, "r1");
  EXPECT_EQ(manifest.version, "1.4.2");
  EXPECT_EQ(manifest.releasedAt, 1700000000);
  EXPECT_EQ(manifest.notesUrl, "https://n.example/1.4.2");
  EXPECT_EQ(manifest.channel, "beta");
  EXPECT_EQ(manifest.platform, "mac");
  EXPECT_EQ(manifest.issuedAt, 1700000123);
  EXPECT_EQ(manifest.urlExpiresAt, 1700003600);
  ASSERT_EQ(manifest.files.size(), 2u);
  EXPECT_EQ(manifest.files[0].illustrator, "2026");
  EXPECT_EQ(manifest.files[0].platform, "mac");
  EXPECT_EQ(manifest.files[0].name, "Tarnwick-2026.zip");
  EXPECT_EQ(manifest.files[0].size, 1048576);
  EXPECT_EQ(manifest.files[0].sha256, kDigestA);
  EXPECT_EQ(manifest.files[0].url, "https://downloads.example/t.zip");
  EXPECT_EQ(manifest.files[1].illustrator, "2025");
  EXPECT_EQ(manifest.files[1].size, 1);
  ASSERT_TRUE(manifest.hasManager);
  EXPECT_EQ(manifest.manager.version, "2.1");
  EXPECT_EQ(manifest.manager.url, "https://downloads.example/m.zip");
  EXPECT_EQ(manifest.manager.sha256, kDigestB);
}

TEST_F(ReleaseManifestTest, DefaultsForMissingMembers) {
  // An empty channel counts the same as a missing one, and both read as "stable". The platform
  // gets no such default and stays empty.
  for (const std::string& extra : {std::string(), std::string(",\"channel\":\"\"")}) {
    SCOPED_TRACE(extra);
    ReleaseManifest manifest;
    ASSERT_EQ(VerifyRelease(Signed("[]", extra), keys, manifest), kSignedTextAccept);
    EXPECT_EQ(manifest.channel, "stable");
    EXPECT_EQ(manifest.platform, "");
    EXPECT_EQ(manifest.issuedAt, 0);
    EXPECT_EQ(manifest.releasedAt, 0);
    EXPECT_TRUE(manifest.files.empty());
    EXPECT_FALSE(manifest.hasManager);
  }
}

TEST_F(ReleaseManifestTest, SignatureVerdictsPassThroughAndLeaveNothing) {
  ReleaseManifest manifest;
  // Left over on purpose: a refused text must clear what the caller's manifest held before, so
  // that old data cannot be taken for the new answer.
  manifest.version = "stale";
  // This signer has its own key but the payload still names "r1", so the key is found and the
  // signature check itself has to fail.
  const TestSigner stranger;
  EXPECT_EQ(VerifyRelease(stranger.sign("{\"v\":1,\"typ\":\"tarnwick.release\",\"kid\":\"r1\","
                                        "\"version\":\"1.0\",\"files\":[]}"),
                          keys, manifest),
            kSignedTextBadSignature);
  EXPECT_EQ(manifest.version, "");
  // Here the signature is good and only typ is wrong, which keeps a signed license from being
  // accepted as a release.
  EXPECT_EQ(VerifyRelease(signer.sign("{\"v\":1,\"typ\":\"tarnwick.license\",\"kid\":\"r1\","
                                      "\"version\":\"1.0\",\"files\":[]}"),
                          keys, manifest),
            kSignedTextWrongType);
  // With no keys at all, "r1" cannot be looked up, and the verdict is an unknown key rather than a
  // bad signature.
  EXPECT_EQ(VerifyRelease(Signed("[]"), {}, manifest), kSignedTextUnknownKey);
  EXPECT_EQ(manifest.version, "");
}

// One file that fails a check refuses the whole manifest, even after a good file.
TEST_F(ReleaseManifestTest, OneBadFileRefusesTheManifest) {
  const std::string upper = "\"" + std::string(64, 'A') + "\"";
  // Each row breaks one rule: the digest is 64 lower-case hex digits, the size a whole number
  // above 0, the name passes ReleaseFileNameIsSafe, and year, platform and address are text that
  // is not empty. The size 1e19 is more than a signed 64-bit integer holds, about 9.22e18.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"upper-case digest", FileJson("\"2026\"", "5", upper)},
      {"short digest", FileJson("\"2026\"", "5", "\"" + std::string(63, 'a') + "\"")},
      {"size 0", FileJson("\"2026\"", "0")},
      {"size 0.5", FileJson("\"2026\"", "0.5")},
      {"size 1.5", FileJson("\"2026\"", "1.5")},
      {"negative size", FileJson("\"2026\"", "-4")},
      {"size as text", FileJson("\"2026\"", "\"12\"")},
      {"size too large to hold", FileJson("\"2026\"", "1e19")},
      {"missing size",
       "{\"illustrator\":\"2026\",\"platform\":\"mac\",\"name\":\"a.zip\","
       "\"sha256\":\"" +
           kDigestA + "\",\"url\":\"u\"}"},
      {"empty year", FileJson("\"\"")},
      {"year as number", FileJson("2026")},
      {"empty platform", FileJson("\"2026\"", "5", "\"" + kDigestA + "\"", "\"a.zip\"", "\"\"")},
      {"unsafe name", FileJson("\"2026\"", "5", "\"" + kDigestA + "\"", "\"../a.zip\"")},
      {"empty url", FileJson("\"2026\"", "5", "\"" + kDigestA + "\"", "\"a.zip\"", "\"mac\"", "\"\"")},
      {"not an object", "[\"2026\"]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseManifest manifest;
    // The good file comes first, so a reader that stored files as it went would leave one behind;
    // the list must be empty after the refusal.
    EXPECT_EQ(VerifyRelease(Signed("[" + FileJson() + "," + c.file + "]"), keys, manifest), kSignedTextMalformed);
    EXPECT_EQ(manifest.version, "");
    EXPECT_TRUE(manifest.files.empty());
  }
}

TEST_F(ReleaseManifestTest, RefusesBadVersionOrFilesList) {
  // The signature is good in every row, so the malformed verdict comes from the content. Version
  // 1.4-rc.1 is refused, whereas a beta such as 1.4.2-beta.3 is accepted elsewhere in these tests.
  // The last row sends the version as null.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no files", Signed("")},
      {"files an object", Signed("{}")},
      {"files a string", Signed("\"[]\"")},
      {"version not a release version", Signed("[]", "", "\"1.4-rc.1\"")},
      {"version missing", Signed("[]", "", "null")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseManifest manifest;
    EXPECT_EQ(VerifyRelease(c.text, keys, manifest), kSignedTextMalformed);
    EXPECT_EQ(manifest.version, "");
  }
}

// The manager entry is optional, so a fault in it must not block the release itself. The rows are
// a plain string, a bad version, an empty address, an upper-case digest and a missing digest.
TEST_F(ReleaseManifestTest, DropsABadManagerUpdateOnly) {
  const std::string digest = "\"" + kDigestB + "\"";
  const std::string cases[] = {
      "\"2.1\"",
      "{\"version\":\"2.x\",\"url\":\"https://d/m.zip\",\"sha256\":" + digest + "}",
      "{\"version\":\"2.1\",\"url\":\"\",\"sha256\":" + digest + "}",
      "{\"version\":\"2.1\",\"url\":\"https://d/m.zip\",\"sha256\":\"" + std::string(64, 'F') + "\"}",
      "{\"version\":\"2.1\",\"url\":\"https://d/m.zip\"}",
  };
  for (const std::string& manager : cases) {
    SCOPED_TRACE(manager);
    ReleaseManifest manifest;
    ASSERT_EQ(VerifyRelease(Signed("[" + FileJson() + "]", ",\"manager\":" + manager), keys, manifest),
              kSignedTextAccept);
    // The entry is dropped as a whole: even where only the digest is wrong, the readable version
    // 2.1 must not remain in the manifest.
    EXPECT_FALSE(manifest.hasManager);
    EXPECT_EQ(manifest.manager.version, "");
    EXPECT_EQ(manifest.files.size(), 1u);
  }
}

// The name comes from the manifest and must be one plain file name, so separators, colons, "..", a
// leading dot and control characters are refused. The ending must be .zip in lower case with
// something before it. The limit is 200 bytes: 196 plus the 4 of ".zip" passes, 197 plus 4 does
// not.
TEST(ReleaseFileName, SafeNames) {
  // Bytes of UTF-8 outside ASCII are allowed. That literal is split because the c after \xAD would
  // be read as another hex digit, and the name with a NUL gives its length of 7 to keep the part
  // behind it.
  const struct {
    std::string name;
    bool safe;
  } cases[] = {
      {"Tarnwick-2026.zip", true},
      {"a.zip", true},
      {std::string(196, 'n') + ".zip", true},
      {std::string(197, 'n') + ".zip", false},
      {"Tarnw\xC3\xAD"
       "ck.zip",
       true},
      {".zip", false},
      {"", false},
      {".hidden.zip", false},
      {"dir/a.zip", false},
      {"dir\\a.zip", false},
      {"c:a.zip", false},
      {"a..b.zip", false},
      {"a\tb.zip", false},
      {std::string("a\0b.zip", 7), false},
      {"a.ZIP", false},
      {"a.zip.exe", false},
      {"a.tar", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReleaseFileNameIsSafe(c.name), c.safe);
  }
}

// Values chosen to strain the writer: quotes that need escaping, a blank and UTF-8 in names, a
// beta version and very large numbers.
ReleaseManifest SampleManifest() {
  ReleaseManifest manifest;
  manifest.kid = "r1";
  manifest.version = "1.4.2-beta.3";
  // The amount lies just under 2^53, 9007199254740992, so even a double holds it exactly; the file
  // size below uses the same digits without the sign.
  manifest.releasedAt = -8999999999999999;
  manifest.notesUrl = "https://n.example/\"notes\"";
  manifest.files = {{"2026", "mac", "T 2026.zip", 8999999999999999, kDigestA, "https://d/1"},
                    {"2025", "win", "T\xC3\xA9.zip", 7, kDigestB, "https://d/2"}};
  manifest.hasManager = true;
  manifest.manager = {"2.0.1", "https://d/m", kDigestB};
  return manifest;
}

TEST_F(ReleaseManifestTest, PayloadWriterMatchesTheReader) {
  const ReleaseManifest written = SampleManifest();
  ReleaseManifest read;
  // Writer and reader are tested against each other: what ReleasePayloadJson writes must, once
  // signed, pass every check of VerifyRelease.
  ASSERT_EQ(VerifyRelease(signer.sign(ReleasePayloadJson(written)), keys, read), kSignedTextAccept);
  EXPECT_EQ(read.kid, written.kid);
  EXPECT_EQ(read.version, written.version);
  EXPECT_EQ(read.releasedAt, written.releasedAt);
  EXPECT_EQ(read.notesUrl, written.notesUrl);
  ASSERT_EQ(read.files.size(), written.files.size());
  for (std::size_t i = 0; i < read.files.size(); ++i) {
    SCOPED_TRACE(i);
    // ReleaseFilesSame leaves the address out, so the next line has to compare it separately.
    EXPECT_TRUE(ReleaseFilesSame(read.files[i], written.files[i]));
    EXPECT_EQ(read.files[i].url, written.files[i].url);
  }
  EXPECT_TRUE(read.hasManager);
  EXPECT_EQ(read.manager.version, written.manager.version);
  EXPECT_EQ(read.manager.url, written.manager.url);
  EXPECT_EQ(read.manager.sha256, written.manager.sha256);
  // The writer puts out no channel, platform or issue time, so reading gives the defaults:
  // "stable", empty and 0.
  EXPECT_EQ(read.channel, "stable");
  EXPECT_EQ(read.platform, "");
  EXPECT_EQ(read.issuedAt, 0);
}

TEST(ReleasePayload, CompactTextWithoutManager) {
  ReleaseManifest manifest;
  manifest.kid = "r1";
  manifest.version = "1.0";
  manifest.releasedAt = 5;
  manifest.channel = "beta";         // never written
  manifest.manager.version = "9.9";  // not written while hasManager is false
  // The exact bytes matter here, as a signature covers the text itself: no blanks, a fixed member
  // order, and an empty files list still written.
  EXPECT_EQ(ReleasePayloadJson(manifest),
            "{\"v\":1,\"typ\":\"tarnwick.release\",\"kid\":\"r1\",\"version\":\"1.0\","
            "\"released_at\":5,\"notes_url\":\"\",\"files\":[]}");
  // The digest "x" and the address "u" would not pass the reader, yet they are written as they
  // are: the writer does not check values.
  manifest.files = {{"2026", "mac", "a.zip", 1, "x", "u"}};
  manifest.hasManager = true;
  EXPECT_EQ(ReleasePayloadJson(manifest),
            "{\"v\":1,\"typ\":\"tarnwick.release\",\"kid\":\"r1\",\"version\":\"1.0\","
            "\"released_at\":5,\"notes_url\":\"\",\"files\":[{\"illustrator\":\"2026\","
            "\"platform\":\"mac\",\"name\":\"a.zip\",\"size\":1,\"sha256\":\"x\",\"url\":\"u\"}],"
            "\"manager\":{\"version\":\"9.9\",\"url\":\"\",\"sha256\":\"\"}}");
}

// Year and platform must match exactly, and the first match wins. A major is turned into its list
// of years, tried in order: 31 gives 2027, then 2026, so it finds first.zip until a 2027 file is
// added.
TEST(ReleaseFiles, LookupByYearAndMajor) {
  ReleaseManifest manifest;
  manifest.files = {{"2026", "win", "w.zip", 1, kDigestA, "u1"},
                    {"2026", "mac", "first.zip", 1, kDigestA, "u2"},
                    {"2026", "mac", "second.zip", 1, kDigestA, "u3"},
                    {"2025", "mac", "old.zip", 1, kDigestA, "u4"}};
  // Turns a missing file, returned as null, into a name, so that a failed lookup shows up as a
  // readable mismatch instead of a crash.
  const auto nameOf = [](const ReleaseFile* file) { return file ? file->name : "(none)"; };

  EXPECT_EQ(nameOf(ReleaseFileFor(manifest, "2026", "mac")), "first.zip");
  EXPECT_EQ(nameOf(ReleaseFileFor(manifest, "2026", "win")), "w.zip");
  EXPECT_EQ(nameOf(ReleaseFileFor(manifest, "2026", "MAC")), "(none)");
  EXPECT_EQ(nameOf(ReleaseFileFor(manifest, "", "mac")), "(none)");
  EXPECT_EQ(nameOf(ReleaseFileForMajor(manifest, 29, "mac")), "old.zip");
  EXPECT_EQ(nameOf(ReleaseFileForMajor(manifest, 31, "mac")), "first.zip");  // falls back
  EXPECT_EQ(nameOf(ReleaseFileForMajor(manifest, 28, "mac")), "(none)");
  EXPECT_EQ(nameOf(ReleaseFileForMajor(manifest, 32, "mac")), "(none)");

  // Adding to the vector may move its files, so pointers from earlier lookups must not be used
  // past this line; the test keeps none.
  manifest.files.push_back({"2027", "mac", "own.zip", 1, kDigestA, "u5"});
  EXPECT_EQ(nameOf(ReleaseFileForMajor(manifest, 31, "mac")), "own.zip");
  // The pointer refers into the manifest.
  EXPECT_EQ(ReleaseFileFor(manifest, "2025", "mac"), &manifest.files[3]);
}

// A relinked file gets a new address for the same build, so the address must not count, while a
// change in any other member makes it a different file.
TEST(ReleaseFiles, SameBuildIgnoresOnlyTheAddress) {
  const ReleaseFile base{"2026", "mac", "a.zip", 10, kDigestA, "https://d/old"};
  ReleaseFile relinked = base;
  relinked.url = "https://d/fresh";
  EXPECT_TRUE(ReleaseFilesSame(base, relinked));

  const std::vector<void (*)(ReleaseFile&)> changes = {
      [](ReleaseFile& f) { f.illustrator = "2025"; }, [](ReleaseFile& f) { f.platform = "win"; },
      [](ReleaseFile& f) { f.name = "b.zip"; },       [](ReleaseFile& f) { f.size = 11; },
      [](ReleaseFile& f) { f.sha256 = kDigestB; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // A fresh copy each time, so that every change is tested alone and cannot hide behind an
    // earlier one.
    ReleaseFile other = base;
    changes[i](other);
    EXPECT_FALSE(ReleaseFilesSame(base, other));
  }
}

}  // namespace
}  // namespace brindle
