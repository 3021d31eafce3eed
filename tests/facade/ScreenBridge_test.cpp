// The screen-plan, failure and update bridges: how lists are paired, how "none" crosses, and
// which core inputs the bridges build from their arguments.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;
using Ints = std::vector<std::int32_t>;

TEST(ScreenBridge, MainWindowPlanPairsRowsAndKeepsNone) {
  struct Case {
    const char* what;
    std::vector<std::string> names, apps;
    std::string host;
    std::int32_t busyRow;
    Ints order;
    std::int32_t hostRow, highlighted, busyPosition;
  };
  const Case cases[] = {
      {"three names, two apps, no host, nothing busy",
       {"A", "B", "C"},
       {"/a.app", "/b.app"},
       "",
       -1,
       {0, 1},
       -1,
       -1,
       -1},
      {"the host's row comes first", {"A", "B"}, {"/a.app", "/b.app"}, "/B.app", 0, {1, 0}, 1, 0, 1},
      {"a host that is no row", {"A"}, {"/a.app"}, "/x.app", -1, {0}, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TWMainPlan plan = TWManagerCore::planMainWindowWithNames(c.names, c.apps, c.host, c.busyRow);
    EXPECT_EQ(plan.order, c.order);
    EXPECT_EQ(plan.hostRow, c.hostRow);
    EXPECT_EQ(plan.highlightedPosition, c.highlighted);
    EXPECT_EQ(plan.busyPosition, c.busyPosition);
    EXPECT_EQ(plan.hostLine.empty(), c.hostRow == -1) << plan.hostLine;
  }
}

TEST(ScreenBridge, ParallelListsArePairedToTheShortest) {
  // Running: A twice (both listed), B, and a name without a path.
  const Ints holders = TWManagerCore::holderIndicesOfRunningNames({"A", "B", "A", "C"}, {"/a.app", "/b.app", "/a.app"},
                                                                  {"/A.app/", "/c.app"});
  EXPECT_EQ(holders, (Ints{0, 2}));
  EXPECT_TRUE(TWManagerCore::holderIndicesOfRunningNames({"A"}, {"/a.app"}, {}).empty());

  // Three copies of one Illustrator but only two flags: two copies, so one extra.
  const std::vector<std::string> illustrators = {"Ai", "Ai", "Ai"};
  const std::vector<std::string> folders = {"/p", "/q", "/r"};
  const std::vector<std::string> files = {"Tarnwick.aip", "Brindle.aip", "Tarnwick 2.aip"};
  const std::vector<TWExtraCopy> extras =
      TWManagerCore::extraCopiesForIllustrators(illustrators, folders, files, {false, false});
  ASSERT_EQ(extras.size(), 1u);
  EXPECT_EQ(extras[0].folder, "/q");
  EXPECT_EQ(extras[0].file, "Brindle.aip");
  EXPECT_NE(extras[0].line, "");
  EXPECT_EQ(TWManagerCore::removedButCopyRemainsLineForIllustrator("Ai", illustrators, folders, files, {true}), "");
  EXPECT_NE(TWManagerCore::removedButCopyRemainsLineForIllustrator("Ai", illustrators, folders, files, {true, false})
                .find("/q"),
            std::string::npos);

  const std::vector<std::string> summary =
      TWManagerCore::installSummaryNames({"Illustrator 2025", "Illustrator 2026"}, {1}, {"Disk full.", "x"});
  ASSERT_FALSE(summary.empty());
  for (const std::string& line : summary) EXPECT_EQ(line.find("2026"), std::string::npos) << line;
}

TEST(ScreenBridge, BulkButtonAndCloseDecision) {
  const TWBulkButton none = TWManagerCore::planBulkButtonForRows({});
  EXPECT_EQ(none.kind(), 0);
  EXPECT_TRUE(none.rows().empty());

  std::vector<TWRow> rows(3);
  rows[0].offer = 2;
  rows[2].offer = 2;
  const TWBulkButton update = TWManagerCore::planBulkButtonForRows(rows);
  EXPECT_EQ(update.kind(), 2);
  EXPECT_EQ(update.label(), "Update all");
  EXPECT_EQ(update.rows(), (Ints{0, 2}));

  for (const std::int32_t work : {0, 4, -1}) EXPECT_TRUE(TWManagerCore::decideCloseForWork(work).allowed()) << work;
  const TWCloseDecision installing = TWManagerCore::decideCloseForWork(1);
  EXPECT_FALSE(installing.allowed());
  EXPECT_EQ(installing.line(), "Tarnwick is being installed. Please wait.");
}

TEST(ScreenBridge, ReinstallGateFromTheReleaseState) {
  struct Case {
    const char* installed;
    std::int32_t status;
    bool releaseRead, hasFile;
    std::int32_t gate;
  };
  const Case cases[] = {
      {"", 200, true, true, 1},     {"1.0", 0, false, false, 3},  {"1.0", 200, true, true, 0},
      {"1.0", 200, false, true, 4}, {"1.0", 200, true, false, 4}, {"1.0", 404, false, true, 4},
      {"1.0", 500, true, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TWManagerCore::reinstallGateInstalled(c.installed, c.status, c.releaseRead, c.hasFile), c.gate)
        << "installed " << c.installed << ", status " << c.status << ", read " << c.releaseRead << ", file "
        << c.hasFile;
  }
  EXPECT_EQ(TWManagerCore::reinstallGateLine(3), "Reinstalling needs the internet.");
  EXPECT_EQ(TWManagerCore::reinstallGateLine(0), "");
}

TEST(ScreenBridge, BlocksAndSignInReasons) {
  EXPECT_EQ(TWManagerCore::mainBlocksForKind(-7), (Ints{0, 3, 4, 5}));
  EXPECT_EQ(TWManagerCore::accountBlocks(), (Ints{0, 1, 2}));
  EXPECT_TRUE(TWManagerCore::removalIsSignedInForKind(-1));
  EXPECT_EQ(TWManagerCore::signInStripLine(0), "");
  EXPECT_EQ(TWManagerCore::signInReasonCode(2), "computer_signed_out");
  EXPECT_EQ(TWManagerCore::signInReasonFromCode("computer_signed_out"), 2);
  EXPECT_EQ(TWManagerCore::signInReasonOfRefresh(4), 2);
  EXPECT_EQ(TWManagerCore::signInReasonOfRefresh(1), 0);
  const TWNoIllustratorView empty = TWManagerCore::noIllustratorViewForFound({}, {});
  EXPECT_EQ(empty.kind, 1);
  EXPECT_EQ(empty.hintNames.size(), empty.hintLines.size());
  EXPECT_EQ(empty.findLabel, "Find again");
  EXPECT_EQ(TWManagerCore::noIllustratorViewForFound({"Illustrator 2026"}, {}).kind, 0);
}

TEST(FailureBridge, ReleaseAnswersAndFailures) {
  struct Case {
    std::int32_t status;
    std::optional<std::string> body;
    std::int32_t failure;
    bool offline;
  };
  const Case cases[] = {
      {0, std::nullopt, 11, true},
      {200, std::string(R"({"release":"abc.def"})"), -1, false},
      {404, std::string(R"({"error":"no_release"})"), -1, false},
      {500, std::nullopt, 13, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TWManagerCore::failureOfReleaseStatus(c.status, c.body), c.failure) << c.status;
    EXPECT_EQ(TWManagerCore::releaseStatusIsOffline(c.status), c.offline) << c.status;
  }
  EXPECT_EQ(TWManagerCore::failureOfSignOutOutcome(1), 10);
  EXPECT_EQ(TWManagerCore::failureOfSignOutOutcome(2), 9);

  const TWErrorView view = TWManagerCore::errorViewForFailure(1, "2.3.4", "macOS 14.5", 500);
  EXPECT_EQ(view.code, "TW-SIGNIN-SERVER");
  EXPECT_NE(view.details.find("HTTP: 500"), std::string::npos) << view.details;
  EXPECT_NE(view.detailsLabel, "");
  EXPECT_EQ(TWManagerCore::signInEdgeHintForBrowser("Firefox"), "");
  EXPECT_NE(TWManagerCore::signInEdgeHintForBrowser("Microsoft EDGE"), "");
}

TEST(FailureBridge, ManagerUpdateOnlyWhenNewerAndFromAnAllowedAddress) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());  // version 2.3.4
  const TWManagerUpdate none = core.managerUpdateFor(nullptr);
  EXPECT_FALSE(none.offered);
  EXPECT_EQ(none.version + none.line + none.primary + none.url + none.sha256, "");

  const auto offer = [&core](const std::string& version, const std::string& url) {
    TWRelease release;
    release.manifest.hasManager = true;
    release.manifest.manager = {version, url, std::string(64, 'b')};
    return core.managerUpdateFor(&release);
  };
  const std::string allowed = std::string(TW_SETTING_DOWNLOAD_PREFIX) + "Manager-2.4.0.zip";
  const TWManagerUpdate newer = offer("2.4.0", allowed);
  EXPECT_TRUE(newer.offered);
  EXPECT_EQ(newer.version, "2.4.0");
  EXPECT_EQ(newer.url, allowed);
  EXPECT_EQ(newer.line, "Tarnwick Manager 2.4.0 is available.");
  EXPECT_FALSE(offer("2.3.4", allowed).offered);
  EXPECT_FALSE(offer("2.4.0", "http://elsewhere.test/Manager.zip").offered);
}

}  // namespace
