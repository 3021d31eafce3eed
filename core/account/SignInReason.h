// Why the sign-in screen is shown, with the short code kept in the "sign_in_reason" file
// between runs.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/SignInRefresh.h"

namespace brindle {

using SignInReason = std::int32_t;
inline constexpr SignInReason kSignInReasonNone = 0;
inline constexpr SignInReason kSignInReasonExpired = 1;    // "sign_in_expired"
inline constexpr SignInReason kSignInReasonSignedOut = 2;  // "computer_signed_out"
inline constexpr SignInReason kSignInReasonSwitched = 3;   // "switched_accounts"

// The translated line of the sign-in screen; empty for 0 and unknown reasons.
std::string SignInStripLine(SignInReason reason);
// The stored code; empty for 0 and unknown reasons.
std::string SignInReasonCode(SignInReason reason);
// Exact match only; anything else is 0.
SignInReason SignInReasonFromCode(const std::string& code);
// The reason left behind by a refresh that signed this computer out.
SignInReason SignInReasonOf(RefreshAction action);
// The reason at start from the stored file's text: trailing line ends and spaces are ignored,
// and a signed-in computer has none.
SignInReason SignInReasonAtStart(const std::string& stored, bool signedIn);

}  // namespace brindle
