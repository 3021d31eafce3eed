/*
 * Checks the question asked before signing out, the view that follows from the outcome and the
 * user's choice, and the note about the account page. One table feeds MakeSignOutView, and its
 * rows all pass the same refusal text. A row that expects an empty reason thereby shows that the
 * text was dropped, not that it was missing.
 */
#include "core/screens/SignOutView.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace brindle;

namespace {

// Rows fill this by position, so a change in the order of the members changes what the rows mean.
struct SignOutCase {
  ReleaseOutcome outcome;
  const char* email;
  bool localOnly;
  ManagerSignOutView expected;
};

// GoogleTest finds this overload through PrintToString in the loop below; without it the trace
// would not name the outcome, email and choice in readable form.
void PrintTo(const SignOutCase& c, std::ostream* os) {
  *os << "outcome " << c.outcome << ", email \"" << c.email << "\", localOnly " << c.localOnly;
}

// A field added to ManagerSignOutView needs its own line here, or the cases would pass whatever it
// holds.
void ExpectSameSignOutView(const ManagerSignOutView& actual, const ManagerSignOutView& expected) {
  EXPECT_EQ(actual.signedOut, expected.signedOut);
  EXPECT_EQ(actual.line, expected.line);
  EXPECT_EQ(actual.note, expected.note);
  EXPECT_EQ(actual.reason, expected.reason);
  EXPECT_EQ(actual.primary, expected.primary);
  EXPECT_EQ(actual.secondary, expected.secondary);
  EXPECT_EQ(actual.link, expected.link);
  EXPECT_EQ(actual.details, expected.details);
}

// Serves in two places: as the note under an unconfirmed sign-out, and as the main line once the
// user signs out only locally.
const std::string kMayCount = "This computer may still count in your account.";
const std::string kReason = "This computer is not part of the account.";

// Values are in the order compared above: signedOut, line, note, reason, primary, secondary, link,
// details. kMayCount has to be defined before this point, because globals of one file are
// initialised from top to bottom.
const ManagerSignOutView kNotConfirmed = {false,       "Sign-out not confirmed",         kMayCount, "",
                                          "Try again", "Sign out only on this computer", "",        ""};
ManagerSignOutView Refused() {
  ManagerSignOutView view = kNotConfirmed;
  view.reason = kReason;
  return view;
}
// A local sign-out counts as signed out, so the buttons are gone; the link and the account it
// belongs to take their place.
const ManagerSignOutView kLocal = {true, kMayCount, "", "", "", "", "Computers", "ann@example.com"};

}  // namespace

// The account name wins when there is one. Whether this is a Mac matters only for an empty email.
TEST(SignOutView, QuestionNamesTheAccountOrTheComputer) {
  EXPECT_EQ(ManagerSignOutQuestion("ann@example.com", true), "Sign out of ann@example.com?");
  EXPECT_EQ(ManagerSignOutQuestion("ann@example.com", false), "Sign out of ann@example.com?");
  EXPECT_EQ(ManagerSignOutQuestion("", true), "Sign out of this Mac?");
  EXPECT_EQ(ManagerSignOutQuestion("", false), "Sign out of this computer?");
}

// The freed outcome ignores the local choice, while the other outcomes follow it. The value 7
// stands for an outcome the view does not know, and is treated like one that was not confirmed.
TEST(SignOutView, EveryOutcomeAndChoice) {
  const SignOutCase cases[] = {
      {kReleaseFreed,
       "ann@example.com",
       false,
       {true, "Signed out of ann@example.com. This computer's place is freed.", "", "", "", "", "", ""}},
      // Signing out locally changes nothing once the service freed the place.
      {kReleaseFreed,
       "ann@example.com",
       true,
       {true, "Signed out of ann@example.com. This computer's place is freed.", "", "", "", "", "", ""}},
      {kReleaseFreed, "", false, {true, "Signed out. This computer's place is freed.", "", "", "", "", "", ""}},
      {kReleaseRefused, "ann@example.com", false, Refused()},
      // Without a usable answer there is no refusal to show.
      {kReleaseNotConfirmed, "ann@example.com", false, kNotConfirmed},
      {7, "ann@example.com", false, kNotConfirmed},
      {kReleaseRefused, "ann@example.com", true, kLocal},
      {kReleaseNotConfirmed, "ann@example.com", true, kLocal},
      {kReleaseNotConfirmed, "", true, {true, kMayCount, "", "", "", "", "Computers", ""}},
  };
  for (const SignOutCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    ExpectSameSignOutView(MakeSignOutView(c.outcome, c.email, kReason, c.localOnly), c.expected);
  }
}

TEST(SignOutView, AccountPageNoteOnlyWhenTheBrowserDidNotOpen) {
  const ManagerBrowserNote missed = MakeAccountPageNote(false);
  EXPECT_EQ(missed.line, "The browser did not open. Copy the link into any browser.");
  EXPECT_EQ(missed.linkLabel, "Copy link");
  const ManagerBrowserNote opened = MakeAccountPageNote(true);
  EXPECT_EQ(opened.line, "");
  EXPECT_EQ(opened.linkLabel, "");
}
