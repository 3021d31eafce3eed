// The fixed labels and lines of the screens by their English wording, and the two addresses the
// sign-in screen and the support menu open. Each is looked up with Tr before it is shown, but
// for kManagerAgreementLead and the two addresses, which are shown as they are.
#pragma once

#include "BuildSettings.h"

namespace brindle {

inline constexpr char kManagerSignInTitle[] = "Sign in to Tarnwick";
inline constexpr char kManagerUseCode[] = "Use a code instead";
// The words before the agreement link, ending in a blank; never looked up.
inline constexpr char kManagerAgreementLead[] = "By continuing you agree to the ";
inline constexpr char kManagerAgreementLink[] = "License Agreement";
inline constexpr char kManagerAgreementUrl[] = TW_SETTING_ACCOUNT_SERVER "/eula";
inline constexpr char kManagerAccountDetails[] = "Account details";
inline constexpr char kManagerCheckUpdates[] = "Check for updates";
inline constexpr char kManagerSignOut[] = "Sign out of this computer";
inline constexpr char kManagerSignOutDetail[] = "";
inline constexpr char kManagerReleasedLine[] = "This computer was signed out in your account. Sign in again.";
inline constexpr char kManagerSignInAgainLine[] = "Sign in again";
inline constexpr char kManagerCancelledLine[] = "Sign-in was cancelled.";
inline constexpr char kManagerInIllustrator[] = "Tarnwick in Illustrator";
inline constexpr char kManagerUpdateAll[] = "Update all";
inline constexpr char kManagerOpenTarnwick[] = "Open Tarnwick";
inline constexpr char kManagerUpdate[] = "Update";
inline constexpr char kManagerRemove[] = "Remove Tarnwick...";
inline constexpr char kManagerRemoveRow[] = "Remove";
inline constexpr char kManagerManageAccount[] = "Manage account";
inline constexpr char kManagerSwitchAccount[] = "Switch account";
inline constexpr char kManagerSupport[] = "Contact support";
inline constexpr char kManagerSupportUrl[] = "mailto:" TW_SETTING_SUPPORT_ADDRESS;
inline constexpr char kManagerWhereInIllustrator[] = "In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.";
inline constexpr char kManagerOpenHint[] = "Starts Illustrator if it is closed and opens the Tarnwick panel.";

}  // namespace brindle
