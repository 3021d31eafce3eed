/*
 * Plays the part of the program that runs the removal: Next offers a step, the test reports how it
 * went, and the item states decide the phase and the next offer. Plug-ins come first and run on
 * past a failed one; sign-out, settings and the manager each wait until everything before them is
 * done. A failure then holds the run until TryAgain makes it pending again or, for the sign-out,
 * the user accepts a local one. The text tests write a flow out and read it back, where a parse
 * replaces the whole flow or leaves it untouched.
 */
#include "core/screens/RemoveAllFlow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/core/screens/RemoveSteps.h"

using namespace brindle;
using namespace removesteps;

namespace {

using Item = RemoveAllFlow::Item;
using Items = std::vector<Item>;

// Every step Next hands out, each reported done, until Next gives nothing.
std::vector<RemoveStep> RunAllOk(RemoveAllFlow& flow) {
  std::vector<RemoveStep> ran;
  RemoveStep step;
  // Next keeps offering a step until it is reported, so a report that failed to register would
  // loop forever. The limit of 20 ends that loop and lets the comparison fail instead.
  while (flow.Next(step) && ran.size() < 20) {
    ran.push_back(step);
    // The sign-out needs its own report, since a plain Report marks the item done but leaves
    // SignOut() at none.
    if (step.kind == kRemoveSignOut) {
      flow.ReportSignOut(kReleaseFreed, "");
    } else {
      flow.Report(step, true, "");
    }
  }
  return ran;
}

bool HasNext(const RemoveAllFlow& flow) {
  RemoveStep step;
  // Next works on a const flow, so asking does not use the step up and the checks may ask as often
  // as they like.
  return flow.Next(step);
}

RemoveStep NextStep(const RemoveAllFlow& flow) {
  // The preset matches no real step, so a Next that returned true without filling it in would show
  // up in the caller's comparison.
  RemoveStep step{-1, "untouched"};
  EXPECT_TRUE(flow.Next(step));
  return step;
}

}  // namespace

namespace brindle {
// These printers sit in the namespace of their types because GoogleTest looks them up by argument
// type; in the unnamed namespace above they would not be found.
void PrintTo(const RemoveStep& step, std::ostream* os) { *os << "{" << step.kind << ", \"" << step.name << "\"}"; }
void PrintTo(const RemoveAllFlow::Item& item, std::ostream* os) {
  *os << "{" << item.kind << ", \"" << item.name << "\", " << item.state << ", \"" << item.reason << "\"}";
}
// The e-mail and the last sign-out answer are printed separately because Serialize leaves them
// out.
void PrintTo(const RemoveAllFlow& flow, std::ostream* os) {
  *os << ::testing::PrintToString(flow.Serialize()) << " email " << flow.Email() << " last " << flow.LastOutcome()
      << " " << flow.LastReason();
}
}  // namespace brindle

TEST(RemoveAllFlow, MakesPluginStepsAndTheRestOnlyForEverything) {
  // Being signed in adds a sign-out step only when everything is removed, so the first case has
  // none. An empty name still makes a plug-in step.
  const struct {
    std::vector<std::string> names;
    bool everything;
    bool signedIn;
    std::vector<RemoveKind> kinds;
  } cases[] = {
      {{"A", "B"}, false, true, {kRemovePlugin, kRemovePlugin}},
      {{"A", ""}, true, true, {kRemovePlugin, kRemovePlugin, kRemoveSignOut, kRemoveSettings, kRemoveManager}},
      {{}, true, false, {kRemoveSettings, kRemoveManager}},
      {{}, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    const RemoveAllFlow flow(c.names, c.everything, c.signedIn, "ann@example.com");
    std::vector<RemoveKind> kinds;
    for (const Item& item : flow.Items()) {
      kinds.push_back(item.kind);
      EXPECT_EQ(item.state, kRemovePending);
      EXPECT_EQ(item.reason, "");
      if (item.kind == kRemovePlugin) {
        // The kind was pushed just before, so size() - 1 is the index of this item. It fits the
        // names because the plug-in items come first and in the given order.
        EXPECT_EQ(item.name, c.names[kinds.size() - 1]);
      } else {
        EXPECT_EQ(item.name, "");
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(flow.SignOut(), kRemoveSignOutNone);
    // A new flow already reads as not confirmed, so this value does not prove that a sign-out was
    // tried; SignOut() being none and the item being pending tell the difference.
    EXPECT_EQ(flow.LastOutcome(), kReleaseNotConfirmed);
    EXPECT_EQ(flow.LastReason(), "");
  }
  // A flow without steps is done from the start and equals a default-built one.
  RemoveAllFlow empty({}, false, false, "");
  EXPECT_FALSE(HasNext(empty));
  EXPECT_EQ(empty.Phase(), kRemovePhaseDone);
  EXPECT_EQ(RemoveAllFlow(), empty);
}

TEST(RemoveAllFlow, RunsEveryStepInListOrder) {
  RemoveAllFlow flow({"A", "B"}, true, true, "ann@example.com");
  EXPECT_EQ(flow.Phase(), kRemovePhaseWorking);
  EXPECT_EQ(RunAllOk(flow), (std::vector<RemoveStep>{Plugin("A"), Plugin("B"), kSignOut, kSettings, kManager}));
  EXPECT_EQ(flow.Phase(), kRemovePhaseDone);
  EXPECT_EQ(flow.SignOut(), kRemoveSignOutConfirmed);

  RemoveAllFlow notSignedIn({}, true, false, "");
  EXPECT_EQ(RunAllOk(notSignedIn), (std::vector<RemoveStep>{kSettings, kManager}));
}

// Items A, B, sign-out, settings, manager in the given states: the phase and the step offered.
TEST(RemoveAllFlow, PhaseAndNextFollowTheStates) {
  // A null next means either that no step is offered or that a plug-in is, and the plug-in case is
  // worked out from the states below.
  const struct {
    const char* states;  // P pending, D done, F failed
    RemovePhase phase;
    const RemoveStep* next;
  } cases[] = {
      {"PPPPP", kRemovePhaseWorking, nullptr},  // A, checked below
      {"FPPPP", kRemovePhaseWorking, nullptr},  // B: plug-ins run on past a failed one
      {"FDPPP", kRemovePhaseFailed, nullptr},        {"DFPPP", kRemovePhaseFailed, nullptr},
      {"DDPPP", kRemovePhaseWorking, &kSignOut},     {"DDFPP", kRemovePhaseSignOutFailed, nullptr},
      {"DDFFP", kRemovePhaseSignOutFailed, nullptr}, {"DDDPP", kRemovePhaseWorking, &kSettings},
      {"DDDFP", kRemovePhaseFailed, nullptr},        {"DDDFF", kRemovePhaseFailed, nullptr},
      {"DDDDP", kRemovePhaseWorking, &kManager},     {"DDDDF", kRemovePhaseManagerFailed, nullptr},
      {"DDDDD", kRemovePhaseDone, nullptr},
  };
  // The order must match the letters in states: letter i is reported for step i.
  const RemoveStep order[] = {Plugin("A"), Plugin("B"), kSignOut, kSettings, kManager};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.states);
    RemoveAllFlow flow({"A", "B"}, true, true, "");
    for (int i = 0; i < 5; ++i) {
      // Steps are reported here without Next having offered them, and Report takes them out of
      // turn. That is how DDDFF gets a failed manager behind failed settings.
      if (c.states[i] != 'P') flow.Report(order[i], c.states[i] == 'D', "R");
    }
    EXPECT_EQ(flow.Phase(), c.phase);
    // A failed plug-in shows here even while another is pending: FPPPP is still working, yet
    // PluginFailed() is already true.
    EXPECT_EQ(flow.PluginFailed(), c.states[0] == 'F' || c.states[1] == 'F');
    RemoveStep step{-1, "untouched"};
    // A pending plug-in comes before anything else. FPPPP offers B, but in FDPPP no plug-in is
    // pending and the failed A holds back the sign-out, so nothing is offered.
    const bool pluginPending = c.states[0] == 'P' || c.states[1] == 'P';
    const bool has = flow.Next(step);
    if (pluginPending) {
      EXPECT_TRUE(has);
      EXPECT_EQ(step, Plugin(c.states[0] == 'P' ? "A" : "B"));
    } else if (c.next != nullptr) {
      EXPECT_TRUE(has);
      EXPECT_EQ(step, *c.next);
    } else {
      EXPECT_FALSE(has);
      // When Next has nothing to offer it must leave the caller's step as it was.
      EXPECT_EQ(step, (RemoveStep{-1, "untouched"}));
    }
  }
}

TEST(RemoveAllFlow, TryAgainRepeatsOnlyTheFailedPlugin) {
  RemoveAllFlow flow({"A", "B"}, true, true, "");
  flow.Report(Plugin("A"), true, "");
  EXPECT_EQ(NextStep(flow), Plugin("B"));
  flow.Report(Plugin("B"), false, "in use");
  // The three later steps are still pending but are not offered, since signing out and deleting
  // settings must wait until every plug-in is gone.
  EXPECT_FALSE(HasNext(flow));
  EXPECT_EQ(flow.Phase(), kRemovePhaseFailed);
  EXPECT_EQ(flow.Find(Plugin("B"))->reason, "in use");

  // TryAgain returns the failed item to pending and clears its reason. The finished A stays done,
  // so the run resumes with B and does not remove A twice.
  flow.TryAgain();
  EXPECT_EQ(flow.Find(Plugin("B"))->state, kRemovePending);
  EXPECT_EQ(flow.Find(Plugin("B"))->reason, "");
  EXPECT_EQ(flow.Find(Plugin("A"))->state, kRemoveDone);
  EXPECT_EQ(flow.Phase(), kRemovePhaseWorking);
  EXPECT_EQ(RunAllOk(flow), (std::vector<RemoveStep>{Plugin("B"), kSignOut, kSettings, kManager}));
  EXPECT_EQ(flow.Phase(), kRemovePhaseDone);
}

// Refused by the service, or the service could not be reached: either way the user may accept
// signing out on this computer only, and the removal goes on.
TEST(RemoveAllFlow, FailedSignOutCanEndLocallyAndTheRunGoesOn) {
  for (ReleaseOutcome outcome : {kReleaseRefused, kReleaseNotConfirmed}) {
    SCOPED_TRACE(outcome);
    RemoveAllFlow flow({"A"}, true, true, "ann@example.com");
    flow.Report(Plugin("A"), true, "");
    // Accepting a sign-out that has not failed does nothing.
    flow.ChooseSignOutLocalOnly();
    EXPECT_EQ(flow.Find(kSignOut)->state, kRemovePending);
    EXPECT_EQ(flow.SignOut(), kRemoveSignOutNone);

    flow.ReportSignOut(outcome, "R");
    EXPECT_EQ(flow.Phase(), kRemovePhaseSignOutFailed);
    EXPECT_FALSE(HasNext(flow));
    EXPECT_EQ(flow.Find(kSignOut)->state, kRemoveFailed);
    EXPECT_EQ(flow.Find(kSignOut)->reason, "R");
    EXPECT_EQ(flow.LastOutcome(), outcome);
    EXPECT_EQ(flow.LastReason(), "R");

    // Accepting turns the failed item into a done one and clears its reason, which lets Next move
    // on to the settings. The sign-out is recorded as local, not confirmed.
    flow.ChooseSignOutLocalOnly();
    EXPECT_EQ(flow.Find(kSignOut)->state, kRemoveDone);
    EXPECT_EQ(flow.Find(kSignOut)->reason, "");
    EXPECT_EQ(flow.SignOut(), kRemoveSignOutLocal);
    // The service's last answer outlives the choice, so the flow can still tell why the sign-out
    // was only local.
    EXPECT_EQ(flow.LastOutcome(), outcome);
    EXPECT_EQ(flow.LastReason(), "R");
    EXPECT_EQ(flow.Phase(), kRemovePhaseWorking);
    EXPECT_EQ(RunAllOk(flow), (std::vector<RemoveStep>{kSettings, kManager}));
    EXPECT_EQ(flow.Phase(), kRemovePhaseDone);
  }
}

TEST(RemoveAllFlow, RetriedSignOutThatSucceedsIsConfirmed) {
  RemoveAllFlow flow({}, true, true, "");
  flow.ReportSignOut(kReleaseNotConfirmed, "no answer");
  flow.TryAgain();
  // Trying again resets the item but keeps the last answer until a new one arrives; the freed
  // report below then replaces it.
  EXPECT_EQ(flow.LastOutcome(), kReleaseNotConfirmed);
  EXPECT_EQ(flow.LastReason(), "no answer");
  EXPECT_EQ(NextStep(flow), kSignOut);
  flow.ReportSignOut(kReleaseFreed, "");
  EXPECT_EQ(flow.Find(kSignOut)->state, kRemoveDone);
  EXPECT_EQ(flow.SignOut(), kRemoveSignOutConfirmed);
  EXPECT_EQ(flow.LastOutcome(), kReleaseFreed);
  EXPECT_EQ(NextStep(flow), kSettings);

  // Without a sign-out step there is nothing to report on.
  RemoveAllFlow signedOut({}, true, false, "");
  signedOut.ReportSignOut(kReleaseRefused, "R");
  signedOut.ChooseSignOutLocalOnly();
  EXPECT_EQ(signedOut, RemoveAllFlow({}, true, false, ""));
}

TEST(RemoveAllFlow, FailedSettingsHoldBackTheManager) {
  RemoveAllFlow flow({}, true, false, "");
  flow.Report(kSettings, false, "locked");
  EXPECT_EQ(flow.Phase(), kRemovePhaseFailed);
  EXPECT_FALSE(HasNext(flow));
  // The manager has not failed; it is pending and held back, so that it is still there to try the
  // settings again.
  EXPECT_EQ(flow.Find(kManager)->state, kRemovePending);
  flow.TryAgain();
  EXPECT_EQ(RunAllOk(flow), (std::vector<RemoveStep>{kSettings, kManager}));

  RemoveAllFlow managerFails({}, true, false, "");
  managerFails.Report(kSettings, true, "");
  managerFails.Report(kManager, false, "busy");
  // A failed manager has a phase of its own, apart from the general failed phase, because by then
  // everything else has been removed.
  EXPECT_EQ(managerFails.Phase(), kRemovePhaseManagerFailed);
  EXPECT_FALSE(HasNext(managerFails));
}

TEST(RemoveAllFlow, ReportsTouchOnlyTheMatchingItem) {
  RemoveAllFlow flow({"A", "B"}, false, false, "ann@example.com");
  const RemoveAllFlow before = flow;
  // An item is matched by kind and exact name, case included, so neither C nor a reaches A. The
  // settings step has no item in this flow because not everything is being removed.
  flow.Report(Plugin("C"), false, "R");
  flow.Report(Plugin("a"), false, "R");
  flow.Report(kSettings, false, "R");
  EXPECT_EQ(flow, before);

  flow.Report(Plugin("A"), false, "R");
  // A second report may change a settled item when no other matches: the failed A becomes done,
  // and the text given with a success is not kept as a reason.
  flow.Report(Plugin("A"), true, "ignored");
  EXPECT_EQ(flow.Find(Plugin("A"))->state, kRemoveDone);
  EXPECT_EQ(flow.Find(Plugin("A"))->reason, "");
  EXPECT_EQ(flow.Find(Plugin("C")), nullptr);

  // Reporting the sign-out as a plain step leaves the flow's sign-out record alone.
  RemoveAllFlow everything({}, true, true, "");
  // The item itself fails, but the last answer keeps its starting values, because only
  // ReportSignOut fills them in.
  everything.Report(kSignOut, false, "R");
  EXPECT_EQ(everything.LastOutcome(), kReleaseNotConfirmed);
  EXPECT_EQ(everything.LastReason(), "");
  everything.Report(kSignOut, true, "");
  EXPECT_EQ(everything.SignOut(), kRemoveSignOutNone);
}

TEST(RemoveAllFlow, IllustratorsOfTheSameNameBothGetTheirTurn) {
  RemoveAllFlow flow({"A", "A"}, false, false, "");
  // Both items make equal steps, so a report cannot say which it means. It goes to the first one
  // still pending, and that is what gives the second its turn.
  EXPECT_EQ(RunAllOk(flow), (std::vector<RemoveStep>{Plugin("A"), Plugin("A")}));
  EXPECT_EQ(flow.Phase(), kRemovePhaseDone);

  RemoveAllFlow oneFails({"A", "A"}, false, false, "");
  oneFails.Report(Plugin("A"), false, "R");
  EXPECT_EQ(NextStep(oneFails), Plugin("A"));
  // The first A has already failed, so this success lands on the second, pending A and does not
  // cover up the failure. The phase therefore ends as failed.
  oneFails.Report(Plugin("A"), true, "");
  EXPECT_EQ(oneFails.Items()[0].state, kRemoveFailed);
  EXPECT_EQ(oneFails.Items()[1].state, kRemoveDone);
  EXPECT_EQ(oneFails.Phase(), kRemovePhaseFailed);
}

TEST(RemoveAllFlow, AManagerFromAPackageEndsTheRunWithItsCommandAndNothingToRetry) {
  RemoveAllFlow flow({"A"}, true, false, "");
  flow.Report(Plugin("A"), true, "");
  flow.Report(kSettings, true, "");
  ASSERT_EQ(NextStep(flow), kManager);
  // The flow cannot remove a manager that belongs to a package. It takes the command for the user
  // to run instead and counts the step as finished, so the phase is done and not failed.
  flow.ReportManagerInPackage("sudo apt remove tarnwick-manager");
  EXPECT_FALSE(HasNext(flow));
  EXPECT_EQ(flow.Phase(), kRemovePhaseDone);
  const RemoveAllView view = flow.View();
  EXPECT_TRUE(view.finished);
  // An empty primary label means that there is no button to try again; the command is shown in
  // place of a reason.
  EXPECT_TRUE(view.primary.empty());
  EXPECT_EQ(view.reason, "sudo apt remove tarnwick-manager");
  EXPECT_FALSE(view.note.empty());
  // A run that did remove the manager serves as the comparison: its closing line must read
  // differently, since here the manager is still installed.
  RemoveAllFlow trashed({"A"}, true, false, "");
  RunAllOk(trashed);
  EXPECT_NE(view.line, trashed.View().line);
  // The flag decides the prefix: true gives the bare command, false puts sudo in front.
  EXPECT_EQ(PackageRemoveCommand("tarnwick-manager", true), "apt remove tarnwick-manager");
  EXPECT_EQ(PackageRemoveCommand("tarnwick-manager", false), "sudo apt remove tarnwick-manager");

  // The command is kept in the flow's text; a flow without one writes no line for it.
  RemoveAllFlow back;
  ASSERT_TRUE(RemoveAllFlow::Parse(flow.Serialize(), back));
  EXPECT_EQ(back.ManagerPackageCommand(), "sudo apt remove tarnwick-manager");
  EXPECT_EQ(back, flow);
  EXPECT_EQ(RemoveAllFlow({"A"}, true, false, "").Serialize().find("package"), std::string::npos);
}

TEST(RemoveAllFlowText, WritesTheStateLineByLine) {
  // Fields are separated by tabs, and a step line has five of them: the word step, kind, state,
  // name and reason. An empty reason still keeps its tab, because the parser counts fields.
  EXPECT_EQ(RemoveAllFlow({"X"}, false, false, "").Serialize(),
            "tarnwick.removeall.v1\neverything\t0\nsignedin\t0\nsignout\tnone\n"
            "step\tplugin\tpending\tX\t\n");

  // Names and reasons may hold the very characters that separate fields and lines, so each tab,
  // carriage return and line feed is written as one space. "C\r\nD" thus becomes "C  D" with two
  // spaces.
  RemoveAllFlow flow({"A\tB", "C\r\nD"}, true, true, "ann@example.com");
  flow.Report(Plugin("A\tB"), true, "");
  flow.Report(Plugin("C\r\nD"), false, "held\tby\nIllustrator");
  flow.ReportSignOut(kReleaseRefused, "R");
  flow.ChooseSignOutLocalOnly();
  // The manager is reported done while the settings are pending. Next would not lead here, but the
  // text must record the states as they are and not tidy them up.
  flow.Report(kManager, true, "");
  const std::string text = flow.Serialize();
  EXPECT_EQ(text,
            "tarnwick.removeall.v1\neverything\t1\nsignedin\t1\nsignout\tlocal\n"
            "step\tplugin\tdone\tA B\t\n"
            "step\tplugin\tfailed\tC  D\theld by Illustrator\n"
            "step\tsignout\tdone\t\t\n"
            "step\tsettings\tpending\t\t\n"
            "step\tmanager\tdone\t\t\n");

  RemoveAllFlow back;
  ASSERT_TRUE(RemoveAllFlow::Parse(text, back));
  // The names come back in their cleaned form; the original tab and line break are lost for good.
  EXPECT_EQ(back.Items(), (Items{{kRemovePlugin, "A B", kRemoveDone, ""},
                                 {kRemovePlugin, "C  D", kRemoveFailed, "held by Illustrator"},
                                 {kRemoveSignOut, "", kRemoveDone, ""},
                                 {kRemoveSettings, "", kRemovePending, ""},
                                 {kRemoveManager, "", kRemoveDone, ""}}));
  EXPECT_TRUE(back.Everything());
  EXPECT_TRUE(back.SignedIn());
  EXPECT_EQ(back.SignOut(), kRemoveSignOutLocal);
  // The e-mail and the last sign-out answer are not part of the text.
  EXPECT_EQ(back.Email(), "");
  EXPECT_EQ(back.LastOutcome(), kReleaseNotConfirmed);
  EXPECT_EQ(back.LastReason(), "");
  // Writing the parsed flow gives the same text, so saving and loading again and again changes
  // nothing further.
  EXPECT_EQ(back.Serialize(), text);

  RemoveAllFlow confirmed({}, true, true, "");
  confirmed.ReportSignOut(kReleaseFreed, "");
  // The target still holds the earlier flow, and its five items must be gone after this parse.
  ASSERT_TRUE(RemoveAllFlow::Parse(confirmed.Serialize(), back));
  EXPECT_EQ(back.Items(), confirmed.Items());
  EXPECT_EQ(back.SignOut(), kRemoveSignOutConfirmed);
}

TEST(RemoveAllFlowText, ReadsLinesInAnyOrderAndTakesFieldsAsTheyAre) {
  RemoveAllFlow flow({"old"}, true, true, "ann@example.com");
  flow.ReportSignOut(kReleaseRefused, "R");
  // Blank lines are skipped even before the header, and the last line needs no line feed. The flow
  // starts out filled to show that settings without a line fall back to false, none and empty
  // instead of keeping their old values.
  ASSERT_TRUE(RemoveAllFlow::Parse("\n\ntarnwick.removeall.v1\nsignout\tlocal\n\nstep\tmanager\tfailed\t\tR", flow));
  EXPECT_EQ(flow.Items(), (Items{{kRemoveManager, "", kRemoveFailed, "R"}}));
  EXPECT_EQ(flow.SignOut(), kRemoveSignOutLocal);
  EXPECT_FALSE(flow.Everything());
  EXPECT_FALSE(flow.SignedIn());
  EXPECT_EQ(flow.Email(), "");
  EXPECT_EQ(flow.LastOutcome(), kReleaseNotConfirmed);
  EXPECT_EQ(flow.LastReason(), "");

  // Unknown values of the single settings do not spoil the text but count as the default. Only "1"
  // means true, so "1\r" and "yes" read as false, and CONFIRMED in capitals turns the earlier
  // confirmed back to none.
  ASSERT_TRUE(
      RemoveAllFlow::Parse("tarnwick.removeall.v1\n"
                           "step\tplugin\tpending\t A \t\r\n"
                           "everything\t1\r\n"
                           "signedin\t1\n"
                           "signedin\tyes\n"
                           "signout\tconfirmed\n"
                           "signout\tCONFIRMED\n",
                           flow));
  // A CR before the LF stays part of the field, and a later line replaces an earlier one.
  EXPECT_EQ(flow.Items(), (Items{{kRemovePlugin, " A ", kRemovePending, "\r"}}));
  EXPECT_FALSE(flow.Everything());
  EXPECT_FALSE(flow.SignedIn());
  EXPECT_EQ(flow.SignOut(), kRemoveSignOutNone);
}

TEST(RemoveAllFlowText, RefusesAnythingElseAndKeepsTheFlow) {
  const std::string header = "tarnwick.removeall.v1\n";
  const std::string step = "step\tplugin\tpending\tA\t\n";
  // The header must be the first line with content, match exactly and appear once. At least one
  // step line is required, so even the text of a flow without steps is refused. Unknown keys, a
  // wrong number of fields and unknown step kinds or states fail too. A line holding just a tab is
  // not blank; it counts as an unknown key.
  const std::string refused[] = {
      "",
      "\n\n",
      header,
      header + "everything\t1\n",
      RemoveAllFlow({}, false, false, "").Serialize(),
      "tarnwick.removeall.v2\n" + step,
      "Tarnwick.removeall.v1\n" + step,
      "tarnwick.removeall.v1\r\n" + step,
      " tarnwick.removeall.v1\n" + step,
      step + header,
      header + step + header,
      header + step + "other\t1\n",
      header + step + "everything\t1\t0\n",
      header + step + "everything\n",
      header + step + "signedin\t1\t\n",
      header + step + "signout\n",
      header + "step\tplugin\tpending\tA\n",
      header + "step\tplugin\tpending\tA\tR\textra\n",
      header + "step\tPlugin\tpending\tA\t\n",
      header + "step\tsignout\tfailing\t\t\n",
      header + "step\t\tpending\t\t\n",
      header + step + "\t\n",
  };
  // The flow is filled beforehand, and several texts begin with a valid step before the bad line,
  // so a parser that stored lines as it went would leave a half-read flow and fail the comparison.
  RemoveAllFlow flow({"kept"}, true, true, "ann@example.com");
  flow.ReportSignOut(kReleaseRefused, "R");
  const RemoveAllFlow before = flow;
  for (const std::string& text : refused) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_FALSE(RemoveAllFlow::Parse(text, flow));
    EXPECT_EQ(flow, before);
  }
}
