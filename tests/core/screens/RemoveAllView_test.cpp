/*
 * Builds removal flows by reporting step results, then compares the view each flow yields with an
 * expected view written out in full. The helpers take a flow from its plug-ins through sign-out
 * and settings up to the manager, so that a table row only adds the report it is about. Expected
 * views start from a default RemoveAllView, which makes any text or button that should not be
 * there count as a difference too. The texts depend on the current manager language, which
 * outlives a single call; the test that switches to German therefore sets English again.
 */
#include "core/screens/RemoveAllView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/screens/RemoveAllFlow.h"
#include "core/text/ManagerText.h"
#include "tests/core/screens/RemoveSteps.h"

using namespace brindle;
using namespace removesteps;

namespace {

// The English wording of the line that RemovalTexts compares with RemovePasswordCancelledLine().
// As a failure reason it is special: the view then leaves out the hint to close Illustrator, so
// the cases need the exact text.
const std::string kCancelled = "Not removed: the password window was closed.";

// A flow with the plug-in steps reported: '+' done, '-' failed with reason "R" ("C" for the
// cancelled password window), '.' left pending.
RemoveAllFlow Plugins(const std::vector<std::string>& names, const std::string& results, bool everything = false,
                      bool signedIn = false) {
  // The results are read by position, so there must be one character for each name. With names A,
  // B, C and results "+-.", A is removed, B fails with "R" and C gets no report at all.
  RemoveAllFlow flow(names, everything, signedIn, "ann@example.com");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (results[i] == '+') flow.Report(Plugin(names[i]), true, "");
    if (results[i] == '-') flow.Report(Plugin(names[i]), false, "R");
    if (results[i] == 'C') flow.Report(Plugin(names[i]), false, kCancelled);
  }
  return flow;
}

// Everything chosen, plug-in A removed, the sign-out ended as given, settings removed and the
// manager next.
RemoveAllFlow ManagerNext(bool signedIn, bool local) {
  // Reports come in the order of the flow: plug-in, sign-out, settings. The local flag has an
  // effect only together with signedIn; without an account there is no sign-out to report.
  RemoveAllFlow flow = Plugins({"A"}, "+", true, signedIn);
  if (signedIn && local) {
    // The local choice answers a sign-out that was not confirmed, so that result is reported
    // before the choice is made.
    flow.ReportSignOut(kReleaseNotConfirmed, "");
    flow.ChooseSignOutLocalOnly();
  } else if (signedIn) {
    flow.ReportSignOut(kReleaseFreed, "");
  }
  flow.Report(kSettings, true, "");
  return flow;
}

// Compares field by field so that a failure names the field that differs. A field added to
// RemoveAllView has to be added here too, or no case would notice a wrong value in it.
void ExpectSameRemoveAllView(const RemoveAllView& actual, const RemoveAllView& expected) {
  EXPECT_EQ(actual.line, expected.line);
  EXPECT_EQ(actual.note, expected.note);
  EXPECT_EQ(actual.reason, expected.reason);
  EXPECT_EQ(actual.primary, expected.primary);
  EXPECT_EQ(actual.secondary, expected.secondary);
  EXPECT_EQ(actual.link, expected.link);
  EXPECT_EQ(actual.finished, expected.finished);
  EXPECT_EQ(actual.title, expected.title);
  EXPECT_EQ(actual.hint, expected.hint);
}

// Everything but the line and the finished flag stays at its default, so a button or hint left
// over on the last view fails the comparison.
RemoveAllView Finished(const std::string& line) {
  RemoveAllView view;
  view.finished = true;
  view.line = line;
  return view;
}

// A progress line without buttons: the removal is still running, so finished stays false.
RemoveAllView Line(const std::string& line) {
  RemoveAllView view;
  view.line = line;
  return view;
}

// The view for a failed plug-in or failed settings. The hint is passed in because it depends on
// the cause, while the two buttons stay the same.
RemoveAllView NotRemoved(const std::string& title, const std::string& line, const std::string& hint) {
  RemoveAllView view;
  view.title = title;
  view.line = line;
  view.hint = hint;
  view.primary = "Try again";
  view.secondary = "Close";
  return view;
}

// Only the reason varies: it is filled when the service refused and empty when no refusal was
// given.
RemoveAllView SignOutNotConfirmed(const std::string& reason) {
  RemoveAllView view;
  view.line = "Sign-out not confirmed";
  view.note = "This computer may still count in your account.";
  view.reason = reason;
  view.primary = "Try again";
  view.secondary = "Sign out only on this computer";
  return view;
}

// The flow is kept as a function and built inside the loop, so that anything reported while
// building it carries the name of its case.
struct RemoveAllCase {
  const char* what;
  std::function<RemoveAllFlow()> flow;
  RemoveAllView expected;
};

// Expected as soon as one plug-in failed for a reason other than the closed password window.
const std::string kHint = "Close Illustrator and try again.";

}  // namespace

// The expected views follow the flow: an empty view while work goes on, a line once only the
// manager is left, then either the final line or a failure with its buttons.
TEST(RemoveAllView, EveryPhaseShowsItsTexts) {
  const RemoveAllCase cases[] = {
      // done
      {"plug-ins only, two done",
       [] {
         return Plugins({"A", "B"}, "++");
       },
       Finished("Removed from A and B.")},
      {"plug-ins only, three done",
       [] {
         // Three names show both separators, a comma and then "and". The failure lists further
         // down use commas only.
         return Plugins({"A", "B", "C"}, "+++");
       },
       Finished("Removed from A, B and C.")},
      {"plug-ins only, one done", [] { return Plugins({"A"}, "+"); }, Finished("Removed from A.")},
      {"nothing chosen", [] { return RemoveAllFlow({}, false, false, ""); }, Finished("")},
      {"everything done",
       [] {
         RemoveAllFlow flow = ManagerNext(true, false);
         flow.Report(kManager, true, "");
         return flow;
       },
       Finished("Tarnwick is removed from this computer.")},
      // working: silent until only the manager is left
      {"everything, settings and manager pending", [] { return Plugins({"A"}, "+", true); }, RemoveAllView{}},
      {"a plug-in still pending after another failed",
       [] {
         // B has failed, but C has no result yet, so the view stays empty. The same flow with C
         // reported, "+-+" below, shows the failure.
         return Plugins({"A", "B", "C"}, "+-.");
       },
       RemoveAllView{}},
      {"manager next, sign-out confirmed", [] { return ManagerNext(true, false); },
       Line("Removed from A. Your place is freed. Removing Tarnwick Manager...")},
      {"manager next, signed out locally", [] { return ManagerNext(true, true); },
       Line("Removed from A. This computer may still count in your account. Removing Tarnwick "
            "Manager...")},
      {"manager next, never signed in", [] { return ManagerNext(false, false); },
       Line("Removed from A. Removing Tarnwick Manager...")},
      {"manager next, no plug-in anywhere",
       [] {
         // With no plug-in there is no "Removed from" sentence to start with, and the closing
         // sentence changes to one that asks to wait.
         RemoveAllFlow flow({}, true, true, "");
         flow.ReportSignOut(kReleaseFreed, "");
         flow.Report(kSettings, true, "");
         return flow;
       },
       Line("Your place is freed. Tarnwick is being removed. Please wait.")},
      // removal failed
      {"one plug-in failed among removed ones",
       [] {
         // The title names only what failed. The line lists the removed plug-ins first, then the
         // failed ones with the reason in brackets.
         return Plugins({"A", "B", "C"}, "+-+");
       },
       NotRemoved("Not removed: B.", "Removed: A, C. Not removed: B (R).", kHint)},
      {"password window closed, nothing removed", [] { return Plugins({"B"}, "C"); },
       NotRemoved("Not removed: B.", "Not removed: B (" + kCancelled + ").", "")},
      {"password window closed for one, another cause for the other",
       [] {
         // One failure with another cause is enough to bring the hint back, even though A failed
         // because its window was closed.
         return Plugins({"A", "B"}, "C-");
       },
       NotRemoved("Not removed: A, B.", "Not removed: A (" + kCancelled + "), B (R).", kHint)},
      {"an unnamed Illustrator keeps its place in the lists",
       [] {
         // An empty name is not skipped: it leaves its separator behind, which gives "Removed: ,
         // B."
         return Plugins({"", "B", "C"}, "++-");
       },
       NotRemoved("Not removed: C.", "Removed: , B. Not removed: C (R).", kHint)},
      {"settings failed",
       [] {
         // Settings do not depend on Illustrator being closed, so the hint stays empty although
         // the reason is an ordinary one.
         RemoveAllFlow flow = Plugins({"A"}, "+", true);
         flow.Report(kSettings, false, "R");
         return flow;
       },
       NotRemoved("Not removed: Tarnwick settings.", "Removed: A. Not removed: Tarnwick settings (R).", "")},
      // sign-out failed
      {"sign-out refused",
       [] {
         RemoveAllFlow flow = Plugins({"A"}, "+", true, true);
         flow.ReportSignOut(kReleaseRefused, "Unknown computer.");
         return flow;
       },
       SignOutNotConfirmed("Unknown computer.")},
      {"sign-out not confirmed hides the reason",
       [] {
         // The reason given here must not reach the view; only a refusal shows its reason.
         RemoveAllFlow flow = Plugins({"A"}, "+", true, true);
         flow.ReportSignOut(kReleaseNotConfirmed, "No answer.");
         return flow;
       },
       SignOutNotConfirmed("")},
      {"sign-out freed, then reported failed",
       [] {
         // A failure reported for the sign-out step replaces the freed result from before. The
         // view falls back to "not confirmed" and drops the reason "R".
         RemoveAllFlow flow({}, true, true, "ann@example.com");
         flow.ReportSignOut(kReleaseFreed, "");
         flow.Report(kSignOut, false, "R");
         return flow;
       },
       SignOutNotConfirmed("")},
      // manager failed
      {"manager failed",
       [] {
         RemoveAllFlow flow = ManagerNext(true, false);
         flow.Report(kManager, false, "it is in use");
         return flow;
       },
       [] {
         // Built in place by a lambda that is called at once, since no helper has this pair of
         // buttons. The failure reason becomes part of the line and the reason field stays empty.
         RemoveAllView view;
         view.line =
             "Tarnwick Manager could not be removed: it is in use. Everything else is "
             "removed.";
         view.primary = "Try again";
         view.secondary = "Show folder";
         return view;
       }()},
      {"manager's password prompt closed",
       [] {
         RemoveAllFlow flow = ManagerNext(true, false);
         flow.Report(kManager, false, kCancelled);
         return flow;
       },
       [] {
         // For a closed password window the line is the reason alone, without the sentence that
         // otherwise surrounds it.
         RemoveAllView view;
         view.line = kCancelled;
         view.primary = "Try again";
         view.secondary = "Show folder";
         return view;
       }()},
  };
  for (const RemoveAllCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RemoveAllFlow flow = c.flow();
    ExpectSameRemoveAllView(flow.View(), c.expected);
  }
}

// The cancelled-password reason is recognised in the language shown, not in English.
TEST(RemoveAllView, CancelledPasswordIsRecognisedInTheCurrentLanguage) {
  SetManagerLanguage("de");
  const std::string germanCancelled = RemovePasswordCancelledLine();
  // If both languages had the same text, the checks below could not tell which one the view
  // compares with, so the test stops here.
  ASSERT_NE(germanCancelled, kCancelled);
  RemoveAllFlow flow({"A", "B"}, false, false, "");
  flow.Report(Plugin("A"), false, germanCancelled);
  flow.Report(Plugin("B"), true, "");
  const RemoveAllView cancelled = flow.View();
  // A second report for A replaces the first, so one flow serves both views. While German is set,
  // the English line is just another reason, and the hint appears.
  flow.Report(Plugin("A"), false, kCancelled);
  const RemoveAllView english = flow.View();
  // Both views already hold their German texts, so the language can go back to English before they
  // are checked.
  SetManagerLanguage("en");

  EXPECT_EQ(cancelled.title, "Nicht entfernt: A.");
  EXPECT_EQ(cancelled.hint, "");
  EXPECT_EQ(english.hint, "Schließe Illustrator und versuche es erneut.");
}

// The flag of RemoveFromComputerLabel picks the Mac wording when true. The last check ties
// kCancelled to the real text, which the cases above rely on.
TEST(RemoveAllView, RemovalTexts) {
  EXPECT_EQ(RemoveFromComputerLabel(true), "Remove Tarnwick from this Mac");
  EXPECT_EQ(RemoveFromComputerLabel(false), "Remove Tarnwick from this computer");
  EXPECT_EQ(RemoveOneQuestion("Illustrator 2026"), "Remove Tarnwick from Illustrator 2026?");
  EXPECT_EQ(RemovedRowNote(), "Removed. The copy is kept in the backup; Install puts it back.");
  EXPECT_EQ(RemovePasswordPromptReason(), "Tarnwick Manager wants to remove Tarnwick from Illustrator.");
  EXPECT_EQ(RemovePasswordCancelledLine(), kCancelled);
}
