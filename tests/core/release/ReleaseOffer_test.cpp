/*
 * Tests what the user is offered once a manifest is known. OfferFor weighs the installed version
 * against the release, CanReinstallVersion allows only the same version again, and
 * ManagerUpdateOffered decides on an update of the manager itself, which also needs an allowed
 * download address.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "core/release/ReleaseOffer.h"

namespace brindle {
namespace {

TEST(ReleaseOffer, OfferForInstalledVersion) {
  ReleaseManifest manifest;
  manifest.version = "1.4";
  const ReleaseFile file;
  // Without a manifest or a file there is nothing to offer. An empty installed version means an
  // install, and one that cannot be read, such as "damaged", is offered the update. A beta of 1.4
  // counts as older than 1.4.
  const struct {
    std::string installed;
    const ReleaseManifest* manifest;
    const ReleaseFile* file;
    ReleaseOffer expected;
  } cases[] = {
      {"1.3", nullptr, &file, kOfferNone},
      {"1.3", &manifest, nullptr, kOfferNone},
      {"", &manifest, &file, kOfferInstall},
      {"1.3", &manifest, &file, kOfferUpdate},
      {"1.4-beta.2", &manifest, &file, kOfferUpdate},
      {"damaged", &manifest, &file, kOfferUpdate},
      {"1.4.0", &manifest, &file, kOfferCurrent},
      {"1.5", &manifest, &file, kOfferCurrent},  // never a downgrade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.installed + (c.manifest ? " manifest" : "") + (c.file ? " file" : ""));
    EXPECT_EQ(OfferFor(c.installed, c.manifest, c.file), c.expected);
  }
}

// Versions are compared by value, so 1.4.0 matches 1.4. With no manifest there is nothing to
// contradict the installed version and the answer is true, but without an installed version it is
// false.
TEST(ReleaseOffer, CanReinstallOnlyTheReleasedVersion) {
  ReleaseManifest manifest;
  manifest.version = "1.4";
  EXPECT_FALSE(CanReinstallVersion("", &manifest));
  EXPECT_FALSE(CanReinstallVersion("", nullptr));
  EXPECT_TRUE(CanReinstallVersion("1.0", nullptr));
  EXPECT_TRUE(CanReinstallVersion("1.4.0", &manifest));
  EXPECT_FALSE(CanReinstallVersion("1.3", &manifest));
  EXPECT_FALSE(CanReinstallVersion("1.5", &manifest));
}

TEST(ReleaseOffer, ManagerUpdateOffered) {
  const std::string prefix = TW_SETTING_DOWNLOAD_PREFIX;
  const std::string server = "https://service.example";
  // An empty own version counts as older than any readable one. The last two rows use it so that
  // only the bad version or the address can be the cause of the refusal.
  const struct {
    const char* what;
    bool hasManager;
    std::string version;
    std::string url;
    std::string own;
    bool offered;
  } cases[] = {
      {"newer", true, "2.1", prefix + "m.zip", "2.0", true},
      {"newer from the service", true, "2.1", server + "/v1/download/m", "2.0", true},
      {"own version unknown", true, "2.1", prefix + "m.zip", "", true},
      {"same", true, "2.0.0", prefix + "m.zip", "2.0", false},
      {"older", true, "1.9", prefix + "m.zip", "2.0", false},
      {"beta of the own version", true, "2.0-beta.5", prefix + "m.zip", "2.0", false},
      {"no manager", false, "2.1", prefix + "m.zip", "2.0", false},
      {"not a version", true, "2.1-rc.1", prefix + "m.zip", "", false},
      {"address not allowed", true, "2.1", "https://elsewhere.example/m.zip", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseManifest manifest;
    manifest.hasManager = c.hasManager;
    manifest.manager = {c.version, c.url, std::string(64, 'a')};
    // The server is the service base for the address rule: it lets /v1/download/m on that host
    // pass though it is not below the prefix.
    EXPECT_EQ(ManagerUpdateOffered(c.own, manifest, server, false), c.offered);
  }
}

}  // namespace
}  // namespace brindle
