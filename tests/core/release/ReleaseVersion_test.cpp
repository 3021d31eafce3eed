/*
 * Pins how version texts are checked, split into numbers, ordered, and turned into a setup
 * decision. Most tests are tables of inputs with the wanted answer, run in a loop under a trace
 * that names the failing row. The functions agree on what a version is: text that fails the shape
 * check has no parts, sorts below a real version and is refused as a setup candidate.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/release/ReleaseVersion.h"

namespace brindle {
namespace {

// A version is one to four parts of one to nine digits, with an optional lower-case "-beta." and
// one more number. The longest plain text has 4 * 9 digits and 3 points, 39 characters; with its
// beta mark it has 54 and must still pass.
TEST(ReleaseVersion, RecognisesReleaseVersions) {
  // Four parts of nine digits: the longest plain version there is.
  const std::string longest = "123456789.123456789.123456789.123456789";
  const struct {
    std::string text;
    bool ok;
  } cases[] = {
      {"1.4.2", true},
      {"29.3", true},
      {"7", true},
      {"1.2.3.4", true},
      {"007.1", true},
      {"2.0-beta.12", true},
      {"2.0-beta.0", true},
      {"123456789.1", true},
      {"1.2-beta.123456789", true},
      {"", false},
      {"1.2.3.4.5", false},
      {"1234567890.1", false},  // a part of ten digits
      {"1.2-beta.1234567890", false},
      {".1", false},
      {"1.", false},
      {"1..2", false},
      {"v1.4", false},
      {"1.4 ", false},
      {"-1.4", false},
      {"1.4-beta.", false},
      {"1.4-beta.1.2", false},
      {"1.4-beta.x", false},
      {"1.4-rc.1", false},
      {"1.4-BETA.1", false},
      {"-beta.1", false},
      {"1.4-beta.1-beta.2", false},
      {longest, true},
      {longest + "-beta.123456789", true},  // the length limit applies before the beta mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReleaseVersionLooksRight(c.text), c.ok);
  }
}

TEST(ReleaseVersion, VersionPartsReadsEachNumber) {
  std::vector<std::int64_t> parts;
  EXPECT_TRUE(VersionParts("29.007.123456789", parts));
  EXPECT_EQ(parts, (std::vector<std::int64_t>{29, 7, 123456789}));
  // The vector still holds the three numbers read above, so this also shows that a refused text
  // empties the output instead of leaving old parts in it.
  EXPECT_FALSE(VersionParts("1.2.3.4.5", parts));
  EXPECT_TRUE(parts.empty());
}

TEST(ReleaseVersion, OrdersVersionsAndBetas) {
  const struct {
    std::string a;
    std::string b;
    int expected;
  } cases[] = {
      {"1.10", "1.9", 1},
      {"01.2", "1.2", 0},
      {"1.2", "1.2.0.0", 0},
      {"1.2.0.1", "1.2", 1},
      {"2.0-beta.3", "2.0-beta.10", -1},
      {"2.0-beta.10", "2.0", -1},
      {"2.0-beta.0", "2.0", -1},
      {"2.0-beta.0", "2.0.0-beta.0", 0},
      {"2.1-beta.1", "2.0", 1},
      {"1.9.9", "2.0-beta.1", -1},
      {"", "1.0", -1},
      {"junk", "0", -1},
      {"junk", "other", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(CompareReleaseVersions(c.a, c.b), c.expected);
    // Swapping the arguments must flip the sign exactly. The result is held to -1, 0 or 1, so
    // returning a plain difference, such as 3 - 10 = -7 for the two betas, would fail.
    EXPECT_EQ(CompareReleaseVersions(c.b, c.a), -c.expected);
  }
}

// The answer describes the candidate as seen from what is present. In the row 1.2 with build 9
// over 1.3 with build -1, the 9 is ignored and the versions give "older". A present text that is
// no version counts like nothing present.
TEST(ReleaseVersion, DecideSetup) {
  const struct {
    std::string candidate;
    int candidateBuild;
    std::string present;
    int presentBuild;
    SetupDecision expected;
  } cases[] = {
      // Versions decide while the present build number is 0 or less.
      {"1.3", 0, "1.2", 0, kSetupNewer},
      {"1.2.0", 0, "1.2", 0, kSetupSame},
      {"1.1", 0, "1.2", 0, kSetupOlder},
      {"1.2", 0, "1.2-beta.4", 0, kSetupNewer},
      {"1.2", 9, "1.3", -1, kSetupOlder},
      {"1.0", 0, "", 0, kSetupNewer},
      {"1.0", 0, "not a version", 0, kSetupNewer},
      // A present build number of 1 or more decides alone.
      {"1.0", 8, "2.0", 7, kSetupNewer},
      {"9.0", 7, "2.0", 7, kSetupSame},
      {"9.0", 6, "2.0", 7, kSetupOlder},
      {"9.0", 0, "2.0", 1, kSetupOlder},
      // A candidate that is no version is never usable.
      {"", 0, "", 0, kSetupOlder},
      {"1.x", 99, "1.0", 1, kSetupOlder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.candidate + "#" + std::to_string(c.candidateBuild) + " over " + c.present + "#" +
                 std::to_string(c.presentBuild));
    EXPECT_EQ(DecideSetup(c.candidate, c.candidateBuild, c.present, c.presentBuild), c.expected);
  }
  EXPECT_EQ(DecideSetup("1.3", "1.2"), kSetupNewer);
  EXPECT_EQ(DecideSetup("1.2", "1.2"), kSetupSame);
}

}  // namespace
}  // namespace brindle
