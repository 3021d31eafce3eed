// The table of failures the manager shows: each failure number names one row with a code the
// user can quote, the step that failed and an advice line. Error cards, support details and
// the support mail are built from it. The numbers are fixed: callers outside the core name
// failures by them, so never renumber a row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/account/SignOutAnswer.h"

namespace brindle {

struct LicenseAnswer;
struct ReleaseAnswer;

using ManagerFailure = std::int32_t;

inline constexpr ManagerFailure kNoFailure = -1;  // crosses where nothing failed
inline constexpr ManagerFailure kFailureSignInNet = 0;
inline constexpr ManagerFailure kFailureSignInServer = 1;
inline constexpr ManagerFailure kFailureSignInRefused = 4;
inline constexpr ManagerFailure kFailureSignInExpired = 5;
inline constexpr ManagerFailure kFailureSignInTimeout = 6;
inline constexpr ManagerFailure kFailureSignOutUnconfirmed = 9;
inline constexpr ManagerFailure kFailureSignOutRefused = 10;
inline constexpr ManagerFailure kFailureReleaseNet = 11;
inline constexpr ManagerFailure kFailureReleaseSignIn = 12;
inline constexpr ManagerFailure kFailureReleaseServer = 13;
inline constexpr ManagerFailure kFailureInstallLocked = 14;
inline constexpr ManagerFailure kFailureInstallDownload = 15;
inline constexpr ManagerFailure kFailureInstallSha = 16;
inline constexpr ManagerFailure kFailureInstallSig = 17;
inline constexpr ManagerFailure kFailureInstallWrite = 18;
inline constexpr ManagerFailure kFailureRemoveFailed = 19;
inline constexpr ManagerFailure kFailureRemoveManager = 20;
inline constexpr ManagerFailure kFailureUpdateSig = 23;
inline constexpr ManagerFailure kFailureUpdateDownload = 24;
inline constexpr ManagerFailure kFailureSwitchSave = 25;

// Every failure of the table, in table order. Built once and shared.
const std::vector<ManagerFailure>& AllManagerFailures();

// A number that names no row (a negative one included) reads as kFailureSignInNet.
std::string ManagerErrorCode(ManagerFailure failure);    // "TW-SIGNIN-SERVER"
std::string ManagerErrorStep(ManagerFailure failure);    // "Sign in"; never translated
std::string ManagerErrorAction(ManagerFailure failure);  // the translated advice line

// The failure of a sign-in answer that did not sign in.
ManagerFailure FailureOfSignIn(const LicenseAnswer& answer);
// The failure of a release answer that carries neither a release nor the no-release mark.
ManagerFailure FailureOfRelease(const ReleaseAnswer& answer);
ManagerFailure FailureOfSignOut(ReleaseOutcome outcome);

}  // namespace brindle
