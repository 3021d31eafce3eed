/*
 * Tests the guard against going back to an older release than one already seen.
 * CheckReleaseFreshness compares a manifest with the remembered entry of the same channel and
 * platform, first in the list, and RememberRelease updates that entry or appends a new one. The
 * tests share one list of seen records, which the remembering test copies before changing it. Both
 * sides treat the version and the issue time as separate facts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/release/ReleaseFreshness.h"

namespace brindle {

// Found by argument-dependent lookup, so they live in the record's namespace.
bool operator==(const LicenseReleaseSeen& a, const LicenseReleaseSeen& b) {
  // Comparing whole vectors of records in the RememberRelease test relies on this, so a member
  // left out here would let an unwanted change pass unnoticed.
  return a.channel == b.channel && a.platform == b.platform && a.version == b.version && a.iat == b.iat;
}

// googletest calls this to print a record when a comparison fails, in place of a dump of its
// bytes.
void PrintTo(const LicenseReleaseSeen& s, std::ostream* os) {
  *os << s.channel << "/" << s.platform << " " << s.version << " @" << s.iat;
}

namespace {

ReleaseManifest Manifest(const std::string& channel, const std::string& platform, const std::string& version,
                         std::int64_t issuedAt) {
  ReleaseManifest manifest;
  manifest.channel = channel;
  manifest.platform = platform;
  manifest.version = version;
  manifest.issuedAt = issuedAt;
  return manifest;
}

// Order matters: the first stable/mac entry is the one that counts. If the last entry were used
// instead, version 1.5 issued at 101 would be judged against 9.9 at 999 and refused.
const std::vector<LicenseReleaseSeen> kSeen = {
    {"stable", "mac", "1.4", 100},
    {"beta", "mac", "2.0-beta.3", 300},
    {"stable", "win", "9.0", 900},
    {"stable", "mac", "9.9", 999},  // a later duplicate is never looked at
};

// Both the version and the issue time must not go back. Against 1.4 at 100, version 1.3.9 at 500
// fails on its version and 1.5 at 99 on its time, while equal values pass. A missing time reads as
// 0 and so fails once a later one was seen.
TEST(ReleaseFreshness, JudgesOnlyTheEntryOfItsChannelAndPlatform) {
  const struct {
    const char* what;
    ReleaseManifest manifest;
    ReleaseFreshness expected;
  } cases[] = {
      {"same release again", Manifest("stable", "mac", "1.4", 100), kFreshnessAccept},
      {"same version written longer", Manifest("stable", "mac", "1.4.0", 100), kFreshnessAccept},
      {"newer version, later issue", Manifest("stable", "mac", "1.5", 101), kFreshnessAccept},
      {"older version, later issue", Manifest("stable", "mac", "1.3.9", 500), kFreshnessOlderVersion},
      {"beta of the seen version", Manifest("stable", "mac", "1.4-beta.9", 500), kFreshnessOlderVersion},
      {"same version, earlier issue", Manifest("stable", "mac", "1.4", 99), kFreshnessOlderIssue},
      {"newer version, earlier issue", Manifest("stable", "mac", "1.5", 99), kFreshnessOlderIssue},
      {"beta channel judged by its own entry", Manifest("beta", "mac", "2.0-beta.2", 400), kFreshnessOlderVersion},
      {"beta newer than the stable entry", Manifest("beta", "mac", "2.0-beta.4", 300), kFreshnessAccept},
      {"other platform", Manifest("stable", "win", "1.0", 1000), kFreshnessOlderVersion},
      {"pair never seen", Manifest("stable", "linux", "0.1", 0), kFreshnessAccept},
      {"channel compared byte for byte", Manifest("Stable", "mac", "0.1", 0), kFreshnessAccept},
      {"missing issue time", Manifest("stable", "mac", "1.4", 0), kFreshnessOlderIssue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckReleaseFreshness(c.manifest, kSeen, false), c.expected);
    // With the last argument true every row is accepted, even those refused above; an empty list
    // has nothing to compare with and accepts them too.
    EXPECT_EQ(CheckReleaseFreshness(c.manifest, kSeen, true), kFreshnessAccept);
    EXPECT_EQ(CheckReleaseFreshness(c.manifest, {}, false), kFreshnessAccept);
  }
}

TEST(ReleaseFreshness, Names) {
  EXPECT_EQ(ReleaseFreshnessName(kFreshnessAccept), "accept");
  EXPECT_EQ(ReleaseFreshnessName(kFreshnessOlderVersion), "reject: older version than seen");
  EXPECT_EQ(ReleaseFreshnessName(kFreshnessOlderIssue), "reject: older than seen");
  // Codes outside the three known ones read as "accept".
  EXPECT_EQ(ReleaseFreshnessName(3), "accept");
  EXPECT_EQ(ReleaseFreshnessName(-1), "accept");
}

TEST(ReleaseFreshness, RememberKeepsOneEntryPerPair) {
  std::vector<LicenseReleaseSeen> seen = kSeen;
  // The result tells whether the list changed; a repeat of the same version and time returns false
  // and leaves it untouched.
  EXPECT_FALSE(RememberRelease(Manifest("stable", "mac", "1.4", 100), seen));
  EXPECT_EQ(seen, kSeen);

  // Only the first entry of the pair changes; the beta entry is left alone.
  EXPECT_TRUE(RememberRelease(Manifest("stable", "mac", "1.5", 200), seen));
  std::vector<LicenseReleaseSeen> expected = kSeen;
  expected[0] = {"stable", "mac", "1.5", 200};
  EXPECT_EQ(seen, expected);

  // Versions that compare the same but are written differently count as a change.
  EXPECT_TRUE(RememberRelease(Manifest("stable", "mac", "1.5.0", 200), seen));
  EXPECT_EQ(seen[0].version, "1.5.0");
  // A later issue time alone is a change, even with the version text unchanged.
  EXPECT_TRUE(RememberRelease(Manifest("stable", "mac", "1.5.0", 201), seen));
  EXPECT_EQ(seen[0].iat, 201);

  // A pair not in the list yet is appended, so the positions of older entries stay as they were.
  EXPECT_TRUE(RememberRelease(Manifest("stable", "linux", "0.1", 7), seen));
  ASSERT_EQ(seen.size(), kSeen.size() + 1);
  // The extra parentheses are needed: without them the macro would split its arguments at the
  // commas inside the braces.
  EXPECT_EQ(seen.back(), (LicenseReleaseSeen{"stable", "linux", "0.1", 7}));
  EXPECT_EQ(seen[1], kSeen[1]);
}

}  // namespace
}  // namespace brindle
