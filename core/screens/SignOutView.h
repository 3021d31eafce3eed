// The texts around signing this computer out: the question asked first, the view shown after the
// service answered, and the note shown when the browser did not open the account page.
#pragma once

#include <string>

#include "core/account/SignOutAnswer.h"

namespace brindle {

// The question without an e-mail address, worded for a Mac and for any other computer.
inline constexpr char kManagerSignOutQuestion[] = "Sign out of this Mac?";
inline constexpr char kManagerSignOutQuestionWin[] = "Sign out of this computer?";

struct ManagerSignOutView {
  bool signedOut = false;  // forget the stored sign-in now
  std::string line;
  std::string note;
  std::string reason;
  std::string primary;    // sends the sign-out again
  std::string secondary;  // signs out on this computer only
  std::string link;       // label of the link to the account website
  std::string details;    // shown beside the link
};

struct ManagerBrowserNote {
  std::string line;
  std::string linkLabel;
};

// "Sign out of {email}?" when the address is known.
std::string ManagerSignOutQuestion(const std::string& email, bool mac);

// reason is the service's refusal in words; it is shown only for a refusal. Any outcome other
// than freed or refused counts as not confirmed.
ManagerSignOutView MakeSignOutView(ReleaseOutcome outcome, const std::string& email, const std::string& reason,
                                   bool localOnly);

// Empty texts when the browser opened the page.
ManagerBrowserNote MakeAccountPageNote(bool opened);

}  // namespace brindle
