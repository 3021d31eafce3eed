/*
 * Checks the decisions behind the main window without opening one: the order of the rows, the
 * button for all rows, whether the window may close, and the summary after an install. Each
 * function takes plain values and returns a plain result, so the tests need no setup beyond small
 * lists. Rows are named by their index in the list passed in, while highlighted and busy places
 * count in the order shown; the two differ as soon as the host row moves to the front.
 */
#include "core/screens/MainWindowPlan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/install/InstallSummary.h"
#include "core/screens/BulkButton.h"
#include "core/screens/CloseDecision.h"

using namespace brindle;

namespace {

using Indices = std::vector<std::int32_t>;

const std::vector<MainWindowRowRef> kRows = {
    {"Illustrator 2025", "/Applications/Adobe Illustrator 2025/Ai.app"},
    {"Illustrator 2026", "/Applications/Adobe Illustrator 2026/Ai.app"},
    {"Illustrator 2026 Beta", "/Applications/Adobe Illustrator (Beta)/Ai.app"}};

// Sets nothing but the offer, which is all these bulk button tests need from a row.
std::vector<IllustratorRow> RowsOffering(const std::vector<ReleaseOffer>& offers) {
  std::vector<IllustratorRow> rows;
  for (ReleaseOffer offer : offers) {
    IllustratorRow row;
    row.offer = offer;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(MainWindowPlan, KeepsTheGivenOrderWithoutAHost) {
  const MainWindowPlan plan = PlanMainWindow(kRows, "", 2);
  EXPECT_EQ(plan.order, (Indices{0, 1, 2}));
  EXPECT_EQ(plan.hostRow, -1);
  EXPECT_EQ(plan.highlightedPosition, -1);
  EXPECT_EQ(plan.hostLine, "");
  EXPECT_EQ(plan.busyPosition, 2);
}

TEST(MainWindowPlan, PutsTheHostRowFirst) {
  // This path differs from the third row's in upper and lower case, in a doubled slash and in a
  // slash at the end, and must still match it.
  const MainWindowPlan plan = PlanMainWindow(kRows, "/applications/adobe illustrator (beta)//AI.app/", 0);
  EXPECT_EQ(plan.order, (Indices{2, 0, 1}));
  EXPECT_EQ(plan.hostRow, 2);
  EXPECT_EQ(plan.highlightedPosition, 0);
  EXPECT_EQ(plan.hostLine, "You opened Tarnwick Manager from Illustrator 2026 Beta.");
  // Row 0 is busy, but the order is now 2, 0, 1, so it is found at position 1.
  EXPECT_EQ(plan.busyPosition, 1);

  // When the busy row is the host itself, it moves along to the front.
  EXPECT_EQ(PlanMainWindow(kRows, kRows[2].app, 2).busyPosition, 0);
}

TEST(MainWindowPlan, OnlyTheFirstMatchingRowWithAnAppIsTheHost) {
  // Two rows match the host once case is ignored. Only the first is moved, and the second keeps
  // its place after the row with no path.
  const std::vector<MainWindowRowRef> rows = {{"None", ""}, {"First", "/A/Ai.app"}, {"Second", "/a/ai.app"}};
  const MainWindowPlan plan = PlanMainWindow(rows, "/A/Ai.app", -1);
  EXPECT_EQ(plan.order, (Indices{1, 0, 2}));
  EXPECT_EQ(plan.hostRow, 1);
  EXPECT_EQ(plan.hostLine, "You opened Tarnwick Manager from First.");
  EXPECT_EQ(plan.busyPosition, -1);

  // A bare slash and an empty host must not match the row whose path is empty. The busy row 7 lies
  // outside the three rows, so it has no position and gives -1.
  for (const std::string& host : {std::string("/Other/Ai.app"), std::string("/"), std::string()}) {
    SCOPED_TRACE(host);
    const MainWindowPlan none = PlanMainWindow(rows, host, 7);
    EXPECT_EQ(none.order, (Indices{0, 1, 2}));
    EXPECT_EQ(none.hostRow, -1);
    EXPECT_EQ(none.highlightedPosition, -1);
    EXPECT_EQ(none.hostLine, "");
    EXPECT_EQ(none.busyPosition, -1);
  }
  EXPECT_TRUE(PlanMainWindow({}, "/A/Ai.app", 0).order.empty());
}

TEST(MainWindowPlan, BlockListsAndCaption) {
  EXPECT_EQ(MainWindowBlocks(), (std::vector<MainBlock>{0, 3, 4, 5}));
  EXPECT_EQ(AccountScreenBlocks(), (std::vector<MainBlock>{0, 1, 2}));
  EXPECT_EQ(RemoveEverythingCaption(), "Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings");
}

// Two rows of a kind are needed before a button appears. Two or more installs give "Install in
// all", which also takes the rows with an update: offers 0, 2 and 4 in the second case. Otherwise
// two or more updates give "Update all", which leaves an install out, so the third case lists rows
// 1 and 2. One of each gives no button.
TEST(BulkButton, InstallInAllUpdateAllOrNone) {
  const struct {
    std::vector<ReleaseOffer> offers;
    BulkKind kind;
    const char* label;
    Indices rows;
  } cases[] = {
      {{kOfferInstall, kOfferInstall, kOfferUpdate}, kBulkInstallAll, "Install in all", {0, 1, 2}},
      {{kOfferUpdate, kOfferCurrent, kOfferInstall, kOfferNone, kOfferInstall},
       kBulkInstallAll,
       "Install in all",
       {0, 2, 4}},
      {{kOfferInstall, kOfferUpdate, kOfferUpdate}, kBulkUpdateAll, "Update all", {1, 2}},
      {{kOfferInstall, kOfferUpdate, kOfferCurrent}, kBulkNone, "", {}},
      {{kOfferUpdate}, kBulkNone, "", {}},
      {{}, kBulkNone, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.offers));
    const BulkButton button = PlanBulkButton(RowsOffering(c.offers));
    EXPECT_EQ(button.kind, c.kind);
    EXPECT_EQ(button.label, c.label);
    EXPECT_EQ(button.rows, c.rows);
  }
  EXPECT_TRUE(OfferUpdateAll(RowsOffering({kOfferUpdate, kOfferInstall, kOfferUpdate})));
  EXPECT_FALSE(OfferUpdateAll(RowsOffering({kOfferUpdate, kOfferInstall, kOfferInstall})));
  EXPECT_TRUE(OfferInstallAll(RowsOffering({kOfferUpdate, kOfferInstall, kOfferInstall})));
  EXPECT_FALSE(OfferInstallAll(RowsOffering({})));
}

// Only the three known kinds of work hold the window open. A number that stands for no work, such
// as 4 or -1, lets it close without a line.
TEST(CloseDecision, RefusedWhileThePlugInIsWritten) {
  const struct {
    BusyWork work;
    bool allowed;
    const char* line;
  } cases[] = {
      {kBusyNothing, true, ""},
      {kBusyInstall, false, "Tarnwick is being installed. Please wait."},
      {kBusyUpdate, false, "Tarnwick is being updated. Please wait."},
      {kBusyRemoval, false, "Tarnwick is being removed. Please wait."},
      {4, true, ""},
      {-1, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.work);
    const CloseDecision decision = DecideClose(c.work);
    EXPECT_EQ(decision.allowed, c.allowed);
    EXPECT_EQ(decision.line, c.line);
  }
}

// Installed names share one line, each failure gets its own with its reason, and names already up
// to date come last. "Nothing was changed." appears when there are items but none was installed or
// failed, which includes items of unknown kind. An empty list gives no lines at all. In the fourth
// case the failure of C stands between A and B, yet both are gathered as "A, B".
TEST(InstallSummary, LinesInTheirOrder) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::vector<InstallResultItem> items;
    Lines lines;
  } cases[] = {
      {"installed and up to date",
       {{"A", kResultInstalled, ""}, {"B", kResultUpToDate, ""}},
       {"Installed now in: A.", "Already up to date: B."}},
      {"all up to date",
       {{"A", kResultUpToDate, ""}, {"B", kResultUpToDate, ""}},
       {"Nothing was changed.", "Already up to date: A, B."}},
      {"one failure",
       {{"A", kResultFailed, "The download did not finish."}},
       {"Not installed in A: The download did not finish."}},
      {"installed and failed",
       {{"A", kResultInstalled, ""}, {"C", kResultFailed, "no space"}, {"B", kResultInstalled, ""}},
       {"Installed now in: A, B.", "Not installed in C: no space"}},
      {"failures keep their order, up to date last",
       {{"U", kResultUpToDate, ""}, {"X", kResultFailed, "x"}, {"Y", kResultFailed, "y"}},
       {"Not installed in X: x", "Not installed in Y: y", "Already up to date: U."}},
      {"unknown kinds are skipped", {{"A", 7, ""}, {"B", -1, ""}}, {"Nothing was changed."}},
      {"an empty name still counts",
       {{"", kResultInstalled, ""}, {"B", kResultInstalled, ""}, {"", kResultUpToDate, ""}},
       {"Installed now in: , B.", "Already up to date: ."}},
      {"no items", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MakeInstallSummary(c.items).lines, c.lines);
  }
}
