/*
 * Chooses the sign-out texts from the outcome, the known e-mail address and whether the user
 * settled for this computer only. Nothing is sent or forgotten here: the caller acts on signedOut
 * and the button labels.
 */
#include "core/screens/SignOutView.h"

#include "core/text/ManagerText.h"

namespace brindle {

std::string ManagerSignOutQuestion(const std::string& email, bool mac) {
  if (!email.empty()) return Tr("Sign out of {email}?", {{"email", email}});
  return Tr(mac ? kManagerSignOutQuestion : kManagerSignOutQuestionWin);
}

ManagerSignOutView MakeSignOutView(ReleaseOutcome outcome, const std::string& email, const std::string& reason,
                                   bool localOnly) {
  ManagerSignOutView view;
  // Tested before localOnly, so a freed place is reported as freed even when the local sign-out
  // was chosen.
  if (outcome == kReleaseFreed) {
    view.signedOut = true;
    view.line = email.empty() ? Tr("Signed out. This computer's place is freed.")
                              : Tr("Signed out of {email}. This computer's place is freed.", {{"email", email}});
    return view;
  }
  const std::string mayStillCount = Tr("This computer may still count in your account.");
  if (localOnly) {
    view.signedOut = true;
    view.line = mayStillCount;
    view.link = Tr("Computers");
    view.details = email;
    return view;
  }
  // signedOut stays false here, so the stored sign-in is kept and the sign-out can be sent again.
  view.line = Tr("Sign-out not confirmed");
  view.note = mayStillCount;
  if (outcome == kReleaseRefused) view.reason = reason;
  view.primary = Tr("Try again");
  view.secondary = Tr("Sign out only on this computer");
  return view;
}

ManagerBrowserNote MakeAccountPageNote(bool opened) {
  if (opened) return {};
  return {Tr("The browser did not open. Copy the link into any browser."), Tr("Copy link")};
}

}  // namespace brindle
