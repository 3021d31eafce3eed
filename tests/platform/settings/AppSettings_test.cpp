// The settings record: the production values from the build, and the test build's settings
// file, which falls back to the build for what it leaves out and refuses what it cannot read.
#include <gtest/gtest.h>

#include "main/platform/settings/AppSettings.h"
#include "main/platform/settings/testing/TestSettingsFile.h"

namespace {

// Checks where the values of a settings record come from: the build alone, or a JSON text laid
// over the build's values. testSettingsText writes a record and parseTestSettings reads one, so
// whole records are compared through their texts instead of member by member. A refused text gives
// an empty optional and a reason in the error string.
TEST(AppSettingsTest, TheBuildGivesAnHttpsServiceAndNoTestAuthority) {
  const AppSettings settings = AppSettings::fromBuild();
  EXPECT_EQ(settings.server.rfind("https://", 0), 0u);
  EXPECT_EQ(settings.downloadPrefix.rfind("https://", 0), 0u);
  EXPECT_TRUE(settings.caFile.empty());
  EXPECT_EQ(settings.requestTimeout, std::chrono::seconds(15));
  EXPECT_EQ(settings.teamID.size(), 10u);
  ASSERT_EQ(settings.releaseKeys.size(), 1u);
  ASSERT_EQ(settings.bundleSignerKeys.size(), 1u);
  EXPECT_NE(settings.bundleSignerKeys[0].publicKey, settings.releaseKeys[0].publicKey);
  for (const std::string& folder : {settings.supportFolder, settings.configFolder}) {
    // The cut starts at the last slash and includes it, so exactly the last folder name is
    // compared; a path without a slash would make substr throw.
    EXPECT_EQ(folder.substr(folder.rfind('/')), "/Tarnwick") << folder;
  }
  EXPECT_EQ(settings.defaultsFile(), settings.configFolder + "/" + settings.bundleId + ".json");

  const TWSettings facade = settings.facade();
  EXPECT_EQ(facade.server, settings.server);
  EXPECT_EQ(facade.supportFolder, settings.supportFolder);
  EXPECT_FALSE(facade.sourceId.has_value());
}

TEST(TestSettingsFileTest, WrittenSettingsReadBackWhole) {
  AppSettings settings = AppSettings::fromBuild();
  settings.server = "https://127.0.0.1:4431";
  settings.caFile = "/tmp/ca/ca.pem";
  settings.supportFolder = "/tmp/demo/Tarnwick";
  // Not a whole number of seconds, so rounding to seconds on the way would show.
  settings.requestTimeout = std::chrono::milliseconds(1500);
  settings.refreshGap = std::chrono::seconds(0);
  settings.releaseKeys.push_back(TWReleaseKey("test-release", "pOaP02yP9UcKKKRzKzOVIbF6GzbxO-spnFS3dNZ26d8"));
  // Set but empty, which must read back as a value and not as left out; computerName is never set
  // and must stay unset.
  settings.sourceId = "";
  std::string error;
  const std::optional<AppSettings> read = parseTestSettings(testSettingsText(settings), &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(testSettingsText(*read), testSettingsText(settings));
  EXPECT_EQ(read->sourceId, std::optional<std::string>(""));
  EXPECT_FALSE(read->computerName.has_value());
}

TEST(TestSettingsFileTest, LeftOutMembersComeFromTheBuild) {
  const std::optional<AppSettings> read =
      parseTestSettings(R"({"server": "https://127.0.0.1:9", "refreshGapSeconds": 0})");
  ASSERT_TRUE(read.has_value());
  AppSettings expected = AppSettings::fromBuild();
  expected.server = "https://127.0.0.1:9";
  // A zero in the file is a value of its own and must not be taken for a missing member.
  expected.refreshGap = std::chrono::seconds(0);
  EXPECT_EQ(testSettingsText(*read), testSettingsText(expected));
}

// The misspelt "sever" shows why unknown members are refused: ignored, it would silently leave the
// build's server in place.
TEST(TestSettingsFileTest, WhatCannotBeReadIsRefused) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"not JSON", "{server"},
      {"not an object", R"(["https://x"])"},
      {"an unknown member", R"({"sever": "https://x"})"},
      {"a number for a text", R"({"server": 1})"},
      {"a negative time", R"({"requestTimeoutMs": -1})"},
      {"a fraction", R"({"refreshGapSeconds": 0.5})"},
      {"a key of the wrong length", R"({"releaseKeys": [{"id": "r1", "key": "AAAA"}]})"},
      {"a key without an id", R"({"bundleSignerKeys": [{"key": "pOaP02yP9UcKKKRzKzOVIbF6GzbxO-spnFS3dNZ26d8"}]})"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // Declared inside the loop so that a reason left by an earlier case cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(parseTestSettings(text, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // A missing file is an error too, not an empty set of changes to the build's values.
  EXPECT_FALSE(readTestSettings("/nonexistent/settings.json", &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
