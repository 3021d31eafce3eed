// Illustrator rows and the close-Illustrator prompt through the facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/TWManagerCore.h"
#include "facade/TWOpenFlow.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;

TWRelease Release(const std::string& version, const std::string& platform) {
  TWRelease release;
  release.version = version;
  release.manifest.kid = "r1";
  release.manifest.version = version;
  release.manifest.channel = "stable";
  release.manifest.files.push_back({"2026", platform, "Tarnwick-2026.zip", 100, std::string(64, 'a'), "https://x/z"});
  return release;
}

struct RowCase {
  const char* what;
  const char* installed;
  const TWRelease* release;
  std::int32_t offer;
  bool offersUpdate;
  bool upToDate;
  const char* available;
};

TEST(RowBridge, RowsCarryTheOfferAndItsFlags) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const TWRelease release = Release("1.3.0", "mac");
  const TWRelease otherPlatform = Release("1.3.0", "win");
  const RowCase cases[] = {
      {"no release known", "1.0.0", nullptr, 0, false, false, ""},
      {"an older version installed", "1.0.0", &release, 2, true, false, "1.3.0"},
      {"the release's version installed", "1.3.0", &release, 3, false, true, ""},
      {"nothing installed", "", &release, 1, false, false, ""},
      {"a build only for another platform", "1.0.0", &otherPlatform, 0, false, false, ""},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TWRow row = core.rowForName("Adobe Illustrator 2026", "30.1.0", c.installed, c.release);
    EXPECT_EQ(row.offer, c.offer);
    EXPECT_EQ(row.offersUpdate, c.offersUpdate);
    EXPECT_EQ(row.upToDate, c.upToDate);
    EXPECT_EQ(row.available, c.available);
    EXPECT_EQ(row.installed, c.installed);
    EXPECT_EQ(row.name, "Illustrator 2026");
    EXPECT_EQ(row.version, "30.1");
  }
}

TEST(RowBridge, UpdateAllNeedsTwoUpdatingRows) {
  TWRow updating;
  updating.offersUpdate = true;
  const TWRow other;
  EXPECT_FALSE(TWManagerCore::rowsOfferUpdateAll({}));
  EXPECT_FALSE(TWManagerCore::rowsOfferUpdateAll({updating, other}));
  EXPECT_TRUE(TWManagerCore::rowsOfferUpdateAll({other, updating, updating}));
}

TEST(OpenFlow, PairsHoldersToTheShorterListAndWalksToTheWrite) {
  TWOpenFlow flow(1);
  EXPECT_EQ(flow.state(), 0);
  EXPECT_EQ(flow.title(), "");
  EXPECT_EQ(flow.waitingLine(), "");
  EXPECT_FALSE(flow.keepsWindowOpen());

  const std::vector<std::string> names = {"Illustrator 2025", "Illustrator 2026", "Illustrator 2027"};
  const std::vector<std::string> apps = {"/A/2025.app", "/A/2026.app"};
  EXPECT_EQ(flow.beginWithNames(names, apps), 1);
  EXPECT_EQ(flow.heldApps(), apps);
  EXPECT_NE(flow.title().find("Illustrator 2025 and Illustrator 2026"), std::string::npos) << flow.title();
  EXPECT_NE(flow.title().find("update"), std::string::npos);
  EXPECT_EQ(flow.primary(), "Close and continue");

  EXPECT_EQ(flow.closeAndContinue(), 2);
  EXPECT_EQ(flow.pollWithNames({"Illustrator 2025"}, {"/A/2025.app"}, 61), 3);
  EXPECT_EQ(flow.heldApps(), std::vector<std::string>{"/A/2025.app"});
  EXPECT_NE(flow.stillOpenLine(), "");
  EXPECT_EQ(flow.pollWithNames({"Illustrator 2025"}, {}, 62), 4) << "a name without a path holds nothing";
  EXPECT_EQ(flow.state(), 3);
  EXPECT_EQ(flow.beforeWriteWithNames({}, {}), 4);
  flow.done();
  EXPECT_EQ(flow.state(), 0);
  EXPECT_TRUE(flow.heldApps().empty());
  EXPECT_EQ(flow.cancel(), 0);
}

TEST(OpenFlow, EveryOperationAsksInItsOwnWords) {
  const struct {
    TWHolderOperation operation;
    const char* word;
  } cases[] = {{0, "install"}, {1, "update"}, {2, "reinstall"}, {3, "remove"}, {4, "remove"}};
  for (const auto& c : cases) {
    TWOpenFlow flow(c.operation);
    ASSERT_EQ(flow.beginWithNames({"Illustrator 2026"}, {"/A/2026.app"}), 1);
    EXPECT_EQ(flow.title(), std::string("Close Illustrator 2026 to ") + c.word + " Tarnwick. Save your files first.")
        << c.operation;
  }
}

}  // namespace
