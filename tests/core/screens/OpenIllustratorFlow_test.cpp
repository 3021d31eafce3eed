/*
 * Checks the flow that asks the user to close running Illustrators, waits for them and then lets a
 * write begin. A table sets a flow into each phase, makes one call and compares the answer, the
 * new phase, the kept holder list and the seconds waited. The later tests go through real call
 * sequences, Begin, CloseAndContinue, Poll and BeforeWrite, and read the texts that View builds
 * from the phase, the holders, the operation and the seconds. The last test covers how the
 * affected Illustrators are picked from the running ones.
 */
#include "core/screens/OpenIllustratorFlow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace brindle;

namespace {

using Holders = std::vector<HolderApp>;

// The flow starts with kOld and the calls pass kNew, so the list found afterwards tells whether
// the call stored its argument.
const Holders kOld = {{"Illustrator 2025", "/Applications/Adobe Illustrator 2025/Ai.app"}};
const Holders kNew = {{"Illustrator 2026", "/Applications/Adobe Illustrator 2026/Ai.app"}};
// 7 differs from both 0 and the polled 30, so a kept, a reset and a stored time cannot be mistaken
// for one another.
constexpr std::int32_t kOldSeconds = 7;
constexpr std::int32_t kPollSeconds = 30;

// CallName uses these values as indexes into its names, so a call added or moved here needs the
// same change there.
enum Call { kBeginNone, kBeginSome, kClose, kPollNone, kPollSome, kWriteNone, kWriteSome, kCancel };
// Which holder list the flow keeps after the call: the one it had, the one given, or none.
enum Kept { kKeptOld, kKeptGiven };

const char* CallName(Call call) {
  static const char* const names[] = {"Begin([])",  "Begin(h)",        "CloseAndContinue()", "Poll([], s)",
                                      "Poll(h, s)", "BeforeWrite([])", "BeforeWrite(h)",     "Cancel()"};
  return names[call];
}

OpenStep Apply(OpenIllustratorFlow& flow, Call call) {
  switch (call) {
    case kBeginNone: return flow.Begin({});
    case kBeginSome: return flow.Begin(kNew);
    case kClose: return flow.CloseAndContinue();
    case kPollNone: return flow.Poll({}, kPollSeconds);
    case kPollSome: return flow.Poll(kNew, kPollSeconds);
    case kWriteNone: return flow.BeforeWrite({});
    case kWriteSome: return flow.BeforeWrite(kNew);
    case kCancel: return flow.Cancel();
  }
  // No row expects -1, so a call without a case above fails its comparison.
  return -1;
}

// Close and Cancel take no list and yield an empty one here, which does no harm because all their
// rows expect the old list.
Holders GivenBy(Call call) { return call == kBeginSome || call == kPollSome || call == kWriteSome ? kNew : Holders{}; }

struct Cell {
  // Phases are written as numbers: 0 idle, 1 ask, 2 waiting, 3 may write, 4 writing, 5 cancelled.
  OpenState before;
  Call call;
  OpenState after;
  // Step numbers are a separate scale from the phases: 1 ask, 2 waiting, 3 still open, 4 go, 5
  // cancelled. In the rows with 0 the call changed nothing, so phase, holders and seconds stay as
  // they were.
  OpenStep result;
  Kept kept;
  std::int32_t seconds;
};

// GoogleTest finds this overload through the namespace of Cell, so it has to stay beside the type;
// without it a failing row would not be shown by phase and call.
void PrintTo(const Cell& cell, std::ostream* os) { *os << "phase " << cell.before << ", " << CallName(cell.call); }

// Every phase meets every call; the flow starts with the old holders and 7 seconds waited.
const Cell kCells[] = {
    // idle: only Begin does something
    {0, kBeginNone, 3, 4, kKeptGiven, 0},
    {0, kBeginSome, 1, 1, kKeptGiven, 0},
    {0, kClose, 0, 0, kKeptOld, 7},
    {0, kPollNone, 0, 0, kKeptOld, 7},
    {0, kPollSome, 0, 0, kKeptOld, 7},
    {0, kWriteNone, 0, 0, kKeptOld, 7},
    {0, kWriteSome, 0, 0, kKeptOld, 7},
    {0, kCancel, 0, 0, kKeptOld, 7},
    // ask: polls before the user agreed store nothing
    {1, kBeginNone, 3, 4, kKeptGiven, 0},
    {1, kBeginSome, 1, 1, kKeptGiven, 0},
    {1, kClose, 2, 2, kKeptOld, 0},
    {1, kPollNone, 1, 0, kKeptOld, 7},
    {1, kPollSome, 1, 0, kKeptOld, 7},
    {1, kWriteNone, 1, 0, kKeptOld, 7},
    {1, kWriteSome, 1, 0, kKeptOld, 7},
    {1, kCancel, 5, 5, kKeptOld, 7},
    // waiting
    {2, kBeginNone, 3, 4, kKeptGiven, 0},
    {2, kBeginSome, 1, 1, kKeptGiven, 0},
    {2, kClose, 2, 0, kKeptOld, 7},
    {2, kPollNone, 3, 4, kKeptGiven, 30},
    {2, kPollSome, 2, 3, kKeptGiven, 30},
    {2, kWriteNone, 2, 0, kKeptOld, 7},
    {2, kWriteSome, 2, 0, kKeptOld, 7},
    {2, kCancel, 5, 5, kKeptOld, 7},
    // may write: an Illustrator started again sends the flow back to waiting, from 0 seconds
    {3, kBeginNone, 3, 4, kKeptGiven, 0},
    {3, kBeginSome, 1, 1, kKeptGiven, 0},
    {3, kClose, 3, 0, kKeptOld, 7},
    {3, kPollNone, 3, 0, kKeptOld, 7},
    {3, kPollSome, 3, 0, kKeptOld, 7},
    {3, kWriteNone, 4, 4, kKeptOld, 7},
    {3, kWriteSome, 2, 3, kKeptGiven, 0},
    {3, kCancel, 5, 5, kKeptOld, 7},
    // writing: nothing stops a write once it began
    {4, kBeginNone, 3, 4, kKeptGiven, 0},
    {4, kBeginSome, 1, 1, kKeptGiven, 0},
    {4, kClose, 4, 0, kKeptOld, 7},
    {4, kPollNone, 4, 0, kKeptOld, 7},
    {4, kPollSome, 4, 0, kKeptOld, 7},
    {4, kWriteNone, 4, 0, kKeptOld, 7},
    {4, kWriteSome, 4, 0, kKeptOld, 7},
    {4, kCancel, 4, 0, kKeptOld, 7},
    // cancelled: polls and writes keep answering "cancelled"
    {5, kBeginNone, 3, 4, kKeptGiven, 0},
    {5, kBeginSome, 1, 1, kKeptGiven, 0},
    {5, kClose, 5, 0, kKeptOld, 7},
    {5, kPollNone, 5, 5, kKeptOld, 7},
    {5, kPollSome, 5, 5, kKeptOld, 7},
    {5, kWriteNone, 5, 5, kKeptOld, 7},
    {5, kWriteSome, 5, 5, kKeptOld, 7},
    {5, kCancel, 5, 5, kKeptOld, 7},
};

// Writes the fields directly instead of calling Begin and the rest, so a phase can be tested even
// when the path leading to it is broken.
OpenIllustratorFlow FlowIn(OpenState phase, HolderOperation operation = kHolderUpdate) {
  OpenIllustratorFlow flow;
  flow.operation = operation;
  flow.phase = phase;
  flow.holders = kOld;
  flow.seconds = kOldSeconds;
  return flow;
}

}  // namespace

TEST(OpenIllustratorFlow, EveryPhaseAnswersEveryCall) {
  for (const Cell& cell : kCells) {
    SCOPED_TRACE(::testing::PrintToString(cell));
    // A fresh flow per row keeps rows independent. For {2, kPollNone, 3, 4, kKeptGiven, 30} it
    // starts waiting with the 2025 holder and 7 seconds; Poll with an empty list answers 4, moves
    // to phase 3, empties the holders and stores 30 rather than 7 + 30.
    OpenIllustratorFlow flow = FlowIn(cell.before);
    EXPECT_EQ(Apply(flow, cell.call), cell.result);
    EXPECT_EQ(flow.phase, cell.after);
    EXPECT_EQ(flow.holders, cell.kept == kKeptOld ? kOld : GivenBy(cell.call));
    EXPECT_EQ(flow.seconds, cell.seconds);
    // No call may touch the operation, because the caller sets it and View words the question by
    // it.
    EXPECT_EQ(flow.operation, kHolderUpdate);
  }
}

TEST(OpenIllustratorFlow, DoneEmptiesAndKeepsWindowOpenWhileWorking) {
  for (OpenState phase = 0; phase <= 5; ++phase) {
    SCOPED_TRACE(phase);
    OpenIllustratorFlow flow = FlowIn(phase, kHolderRemove);
    // The window is held from the question until the write has ended; idle and cancelled let it
    // close.
    EXPECT_EQ(flow.KeepsWindowOpen(), phase >= 1 && phase <= 4);
    flow.Done();
    EXPECT_EQ(flow.phase, kOpenIdle);
    EXPECT_TRUE(flow.holders.empty());
    // Done leaves the seconds alone. That does not leak into the next run, since Begin sets them
    // to 0 in every phase of the table above.
    EXPECT_EQ(flow.seconds, kOldSeconds);
    EXPECT_EQ(flow.operation, kHolderRemove);
    EXPECT_FALSE(flow.KeepsWindowOpen());
  }
}

TEST(OpenIllustratorFlow, AskNamesEveryHolderInTheOperationsWording) {
  // Three names are the smallest list that shows both joins, the comma between the first two and
  // the "and" before the last.
  const Holders three = {{"A", "/a"}, {"B", "/b"}, {"C", "/c"}};
  const struct {
    HolderOperation operation;
    const char* title;
  } cases[] = {
      {kHolderInstall, "Close A, B and C to install Tarnwick. Save your files first."},
      {kHolderUpdate, "Close A, B and C to update Tarnwick. Save your files first."},
      {kHolderReinstall, "Close A, B and C to reinstall Tarnwick. Save your files first."},
      {kHolderRemove, "Close A, B and C to remove Tarnwick. Save your files first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    OpenIllustratorFlow flow;
    flow.operation = c.operation;
    ASSERT_EQ(flow.Begin(three), kOpenStepAsk);
    const OpenIllustratorView view = flow.View();
    EXPECT_EQ(view.title, c.title);
    EXPECT_EQ(view.primary, "Close and continue");
    EXPECT_EQ(view.cancelLabel, "Cancel");
    // The waiting texts stay empty while the question is shown, and in the waiting phase the title
    // and primary label are empty in turn.
    EXPECT_EQ(view.waitingLine, "");
    EXPECT_EQ(view.stillOpenLine, "");
  }
}

TEST(OpenIllustratorFlow, WaitingLineGainsTheStillOpenLineAfterAMinute) {
  OpenIllustratorFlow flow;
  flow.Begin({{"A", "/a"}, {"B", "/b"}});
  ASSERT_EQ(flow.CloseAndContinue(), kOpenStepWaiting);
  const std::string waiting = "Waiting for A and B to close. If Illustrator asks about unsaved files, answer there.";

  // 59 is one second short of the limit. The list has also shrunk from A and B to B, so the line
  // must name the holders of the latest poll, not those given to Begin.
  ASSERT_EQ(flow.Poll({{"B", "/b"}}, 59), kOpenStepStillOpen);
  OpenIllustratorView view = flow.View();
  EXPECT_EQ(view.waitingLine, "Waiting for B to close. If Illustrator asks about unsaved files, answer there.");
  EXPECT_EQ(view.stillOpenLine, "");
  EXPECT_EQ(view.cancelLabel, "Cancel");
  EXPECT_EQ(view.title, "");
  EXPECT_EQ(view.primary, "");

  // 60 itself already counts as a minute, and A is named again because each poll replaces the
  // list.
  ASSERT_EQ(flow.Poll({{"A", "/a"}, {"B", "/b"}}, 60), kOpenStepStillOpen);
  view = flow.View();
  EXPECT_EQ(view.waitingLine, waiting);
  // The English table shows an en dash where the key has a hyphen.
  EXPECT_EQ(view.stillOpenLine, "Illustrator is still open \u2013 finish in Illustrator, or Cancel.");

  // Both quit; then one is started again just before the write: the wait starts over.
  ASSERT_EQ(flow.Poll({}, 75), kOpenStepGo);
  EXPECT_EQ(flow.View().waitingLine, "");
  // The reset shows in the text: the flow had waited 75 seconds, yet the still-open line is gone
  // because the count is back at 0.
  ASSERT_EQ(flow.BeforeWrite({{"A", "/a"}}), kOpenStepStillOpen);
  view = flow.View();
  EXPECT_EQ(view.waitingLine, "Waiting for A to close. If Illustrator asks about unsaved files, answer there.");
  EXPECT_EQ(view.stillOpenLine, "");
}

TEST(OpenIllustratorFlow, QuietPhasesShowNoText) {
  for (OpenState phase : {kOpenIdle, kOpenMayWrite, kOpenWriting, kOpenCancelled}) {
    SCOPED_TRACE(phase);
    OpenIllustratorFlow flow = FlowIn(phase);
    // Two minutes and a filled holder list would produce both lines while waiting, so the empty
    // texts can come only from the phase.
    flow.seconds = 120;
    const OpenIllustratorView view = flow.View();
    // The joined string is empty only if all five texts are.
    EXPECT_EQ(view.title + view.primary + view.cancelLabel + view.waitingLine + view.stillOpenLine, "");
  }
}

TEST(OpenIllustratorFlow, HoldersOfKeepsRunningOrderAndListsEachOnce) {
  const Holders running = {{"Illustrator 2026", "/Applications/Adobe Illustrator 2026/Ai.app"},
                           {"Other", "/Applications/Other/Ai.app"},
                           {"Illustrator 2025", "/Applications/Adobe Illustrator 2025/Ai.app"}};
  // The 2025 application comes first and twice, in different spellings, to show that neither this
  // order nor the repeat reaches the result.
  const std::vector<std::string> affected = {"/applications/adobe illustrator 2025//ai.app/",
                                             "/Applications/Adobe Illustrator 2026/./Ai.app",
                                             "/Applications/Adobe Illustrator 2025/Ai.app"};
  // The result follows the running list, 2026 before 2025, and carries its entries with their own
  // spelling of the path; Other is dropped because no affected path matches it.
  EXPECT_EQ(HoldersOf(running, affected), (Holders{running[0], running[2]}));
  EXPECT_TRUE(HoldersOf(running, {}).empty());
  EXPECT_TRUE(HoldersOf({}, affected).empty());
}
