/*
 * Checks the list of installed copies, one record per Illustrator, as it is written to JSON, read
 * back and kept up to date. Writing and reading are tested as a pair, with strict rules for the
 * file as a whole and lenient ones for single fields. The remaining tests change a list in memory:
 * Put and Drop find records by app, and Align brings a record in line with the copy found on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/install/InstallRecords.h"

namespace brindle {
namespace {

// Two calls with the same app and time give equal records, so tests can compare whole records. The
// digest has 64 characters, the length of a SHA-256 in hexadecimal.
InstallRecord Record(const std::string& app, std::int64_t time = 1700000000) {
  return {"Adobe Illustrator 2024", app, app + "/Plug-ins/Tarnwick.aip", "2.4.1", std::string(64, 'a'), time};
}

TEST(InstallRecords, WritesTheEmptyListAsFourLines) {
  EXPECT_EQ(WriteInstallRecords({}),
            "{\n"
            "  \"format\":\"tarnwick.installs.v1\",\n"
            "  \"installs\": []\n"
            "}\n");
}

TEST(InstallRecords, WritesOneRecordALineInListOrder) {
  const std::vector<InstallRecord> records = {
      {"Ai 2024", "/Applications/Ai 2024.app", "/p/Tarnwick.aip", "2.4.1", "ab", 0},
      {"Ai 2025", "/Applications/Ai 2025.app", "/q/Tarnwick.aip", "3.0", "cd", -42},
  };
  EXPECT_EQ(WriteInstallRecords(records),
            "{\n"
            "  \"format\":\"tarnwick.installs.v1\",\n"
            "  \"installs\": [\n"
            "    {\"illustrator\":\"Ai 2024\", \"app\":\"/Applications/Ai 2024.app\", "
            "\"path\":\"/p/Tarnwick.aip\", \"version\":\"2.4.1\", \"sha256\":\"ab\", \"time\":0},\n"
            "    {\"illustrator\":\"Ai 2025\", \"app\":\"/Applications/Ai 2025.app\", "
            "\"path\":\"/q/Tarnwick.aip\", \"version\":\"3.0\", \"sha256\":\"cd\", \"time\":-42}\n"
            "  ]\n"
            "}\n");
}

// Texts with quotes, backslashes and line breaks are escaped, so the file keeps one record a
// line, and they read back unchanged.
TEST(InstallRecords, EscapedTextsStayOnOneLineAndRoundTrip) {
  // The time is above 2147483647, so it would not survive a trip through a signed 32-bit integer.
  InstallRecord tricky = Record("/Applications/Ai \"2024\"\n.app", 4102444800);
  tricky.illustrator = "Ai\r\nInjected\\\t\xC3\xA9";
  // Written without escaping, this text would start a line of its own that looks like the file's
  // format key.
  tricky.version = "1.0\n\"format\":\"x\"";
  const std::vector<InstallRecord> records = {Record("/Applications/A.app"), tricky};

  const std::string text = WriteInstallRecords(records);
  // Seven line breaks are the opening brace, the format, the start of the list, two records and
  // two closing lines; an unescaped break would raise the count.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  EXPECT_EQ(text.find('\r'), std::string::npos);

  std::vector<InstallRecord> read;
  ASSERT_TRUE(ReadInstallRecords(text, read));
  EXPECT_EQ(read, records);
}

TEST(InstallRecords, RefusesAWholeFileThatIsNotOurs) {
  // The format must match exactly, including case and version, and installs must be an array. The
  // last case shows that one entry that is not an object voids the whole file, even between two
  // good ones.
  const char* const cases[] = {
      "",
      "not json",
      "[]",
      R"({"installs":[]})",
      R"({"format":"tarnwick.installs.v2","installs":[]})",
      R"({"format":"Tarnwick.installs.v1","installs":[]})",
      R"({"format":1,"installs":[]})",
      R"({"format":"tarnwick.installs.v1"})",
      R"({"format":"tarnwick.installs.v1","installs":{"app":"/A.app"}})",
      R"({"format":"tarnwick.installs.v1","installs":[{"app":"/A.app"},7,{"app":"/B.app"}]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // The list starts with a record, so a refusal has to empty it and not just return false.
    std::vector<InstallRecord> records = {Record("/Applications/Left over.app")};
    EXPECT_FALSE(ReadInstallRecords(text, records));
    EXPECT_TRUE(records.empty());
  }
}

TEST(InstallRecords, ReadsLenientlyWithinARecord) {
  // A field of the wrong type reads as empty or 0, so the string "12" gives time 0, while the
  // number 12.9 is cut to 12. Unknown keys are ignored. A record without an app, or with an empty
  // one, is dropped, because the app is what records are found by.
  const std::string text = R"({"format":"tarnwick.installs.v1","extra":true,"installs":[
    {"app":"/A.app","time":"12","version":3,"color":"red"},
    {"illustrator":"no app"},
    {"app":"","path":"/x"},
    {"app":"/B.app","illustrator":"B","path":"/b","version":"1","sha256":"ff","time":12.9}
  ]})";
  std::vector<InstallRecord> records;
  ASSERT_TRUE(ReadInstallRecords(text, records));
  const std::vector<InstallRecord> expected = {
      {"", "/A.app", "", "", "", 0},
      {"B", "/B.app", "/b", "1", "ff", 12},
  };
  EXPECT_EQ(records, expected);

  // The list still holds two records from the call above; a successful read replaces them and does
  // not append.
  EXPECT_TRUE(ReadInstallRecords(R"({"format":"tarnwick.installs.v1","installs":[]})", records));
  EXPECT_TRUE(records.empty());
}

TEST(InstallRecords, PutReplacesEveryRecordOfTheAppAndGoesLast) {
  std::vector<InstallRecord> records = {Record("/A.app", 1), Record("/B.app", 2), Record("/A.app", 3),
                                        Record("/C.app", 4)};
  PutInstallRecord(records, Record("/A.app", 5));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].app, "/B.app");
  EXPECT_EQ(records[1].app, "/C.app");
  EXPECT_EQ(records[2], Record("/A.app", 5));

  // Putting one of the list's own records again moves it to the end intact.
  PutInstallRecord(records, records[0]);
  // The record handed over was an element of the very list being changed, so its values have to
  // outlive the removal of its old place.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2], Record("/B.app", 2));
}

TEST(InstallRecords, DropMatchesTheAppByteForByte) {
  std::vector<InstallRecord> records = {Record("/A.app"), Record("/B.app"), Record("/A.app")};
  // Neither letter case nor a trailing slash is evened out, so callers must pass the app path
  // exactly as it was recorded.
  DropInstallRecord(records, "/a.app");
  DropInstallRecord(records, "/A.app/");
  EXPECT_EQ(records.size(), 3u);
  DropInstallRecord(records, "/A.app");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].app, "/B.app");
}

TEST(InstallRecords, AlignFollowsTheCopyInPlace) {
  // The variants built from this record each differ in what Align looks at. Only path and version
  // decide whether the copy is the recorded one; digest and time do not.
  const InstallRecord held = Record("/A.app");
  InstallRecord newer = held;
  newer.version = "2.5.0";
  newer.sha256.clear();
  newer.time = 1800000000;
  InstallRecord moved = newer;
  moved.version = held.version;
  moved.path = "/Other/Tarnwick.aip";
  // An empty path stands for "no copy found".
  InstallRecord none = newer;
  none.path.clear();
  // Path and version agree with the held record, so that record stays as it is, with its own
  // digest and time.
  InstallRecord same = held;
  same.sha256.clear();
  same.time = 1800000000;
  const struct {
    const char* name;
    std::vector<InstallRecord> before;
    InstallRecord inPlace;
    std::vector<InstallRecord> after;
  } cases[] = {
      {"copy without a record", {Record("/B.app")}, newer, {Record("/B.app"), newer}},
      {"the recorded copy, as recorded", {held, Record("/B.app")}, same, {held, Record("/B.app")}},
      {"another version", {held, Record("/B.app")}, newer, {Record("/B.app"), newer}},
      {"another path", {held}, moved, {moved}},
      {"no copy", {held, Record("/B.app"), held}, none, {Record("/B.app")}},
      {"no copy, no record", {Record("/B.app")}, none, {Record("/B.app")}},
  };
  for (const auto& c : cases) {
    std::vector<InstallRecord> records = c.before;
    // The result tells whether the list changed, so the expected value follows from comparing the
    // lists before and after.
    EXPECT_EQ(AlignInstallRecord(records, c.inPlace), c.before != c.after) << c.name;
    EXPECT_EQ(records, c.after) << c.name;
  }
}

}  // namespace
}  // namespace brindle
