/*
 * Turns failure numbers into the code, step and advice that kFailures holds for them, and turns
 * service answers into failure numbers. The FailureOf functions pick a number from an answer; the
 * ManagerError functions look a number up through FailureRowOf, so both sides meet in the same
 * constants. Advice passes through Tr, while code and step leave the table as they are. The only
 * state is a list of the numbers, built on first use.
 */
#include "core/screens/ManagerFailure.h"

#include <array>
#include <cstddef>

#include "core/account/LicenseAnswer.h"
#include "core/release/ReleaseRequest.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

struct FailureRow {
  ManagerFailure failure;
  const char* code;
  const char* step;
  std::int32_t action;
};

// The last value of a row is an index into kActionKeys, so kFailureInstallSha with 1 advises to
// try again in a few minutes. The first row doubles as the fallback, so another row put before it
// changes what unknown numbers show.
constexpr FailureRow kFailures[] = {
    {kFailureSignInNet, "TW-SIGNIN-NET", "Sign in", 0},
    {kFailureSignInServer, "TW-SIGNIN-SERVER", "Sign in", 1},
    {kFailureSignInRefused, "TW-SIGNIN-REFUSED", "Sign in", 4},
    {kFailureSignInExpired, "TW-SIGNIN-EXPIRED", "Sign in", 2},
    {kFailureSignInTimeout, "TW-SIGNIN-TIMEOUT", "Sign in", 2},
    {kFailureSignOutUnconfirmed, "TW-SIGNOUT-UNCONFIRMED", "Sign out", 0},
    {kFailureSignOutRefused, "TW-SIGNOUT-REFUSED", "Sign out", 4},
    {kFailureReleaseNet, "TW-RELEASE-NET", "Check for updates", 0},
    {kFailureReleaseSignIn, "TW-RELEASE-SIGNIN", "Check for updates", 2},
    {kFailureReleaseServer, "TW-RELEASE-SERVER", "Check for updates", 1},
    {kFailureInstallLocked, "TW-INSTALL-LOCKED", "Install", 3},
    {kFailureInstallDownload, "TW-INSTALL-DOWNLOAD", "Install", 0},
    {kFailureInstallSha, "TW-INSTALL-SHA", "Install", 1},
    {kFailureInstallSig, "TW-INSTALL-SIG", "Install", 4},
    {kFailureInstallWrite, "TW-INSTALL-WRITE", "Install", 4},
    {kFailureRemoveFailed, "TW-REMOVE-FAILED", "Remove", 3},
    {kFailureRemoveManager, "TW-REMOVE-MANAGER", "Remove", 4},
    {kFailureUpdateSig, "TW-UPDATE-SIG", "Update Manager", 4},
    {kFailureUpdateDownload, "TW-UPDATE-DOWNLOAD", "Update Manager", 0},
    {kFailureSwitchSave, "TW-SWITCH-SAVE", "Switch account", 4},
};

constexpr const char* kActionKeys[] = {
    "Check the internet connection and try again.",
    "Try again in a few minutes.",
    "Sign in again.",
    "Close Illustrator and try again.",
    "Contact support and send the details.",
};

// Numbers that name no row read as the first row.
const FailureRow& FailureRowOf(ManagerFailure failure) {
  // The numbers have gaps, so they cannot index the table: kFailureSignInRefused is 4 but sits in
  // the third row.
  for (const FailureRow& row : kFailures) {
    if (row.failure == failure) return row;
  }
  return kFailures[0];
}

}  // namespace

const std::vector<ManagerFailure>& AllManagerFailures() {
  static const std::vector<ManagerFailure> failures = [] {
    std::vector<ManagerFailure> list;
    for (const FailureRow& row : kFailures) list.push_back(row.failure);
    return list;
  }();
  return failures;
}

std::string ManagerErrorCode(ManagerFailure failure) { return FailureRowOf(failure).code; }

std::string ManagerErrorStep(ManagerFailure failure) { return FailureRowOf(failure).step; }

std::string ManagerErrorAction(ManagerFailure failure) {
  const std::int32_t action = FailureRowOf(failure).action;
  if (action < 0 || static_cast<std::size_t>(action) >= std::size(kActionKeys)) return "";
  return Tr(kActionKeys[action]);
}

ManagerFailure FailureOfSignIn(const LicenseAnswer& answer) {
  // These words win over the HTTP status, so expired_token with status 400 advises signing in
  // again instead of ending as a refusal.
  if (answer.error == "expired_token" || answer.error == "invalid_grant") return kFailureSignInExpired;
  if (answer.httpStatus <= 0) return kFailureSignInNet;
  if (answer.httpStatus == 429 || answer.httpStatus >= 500) return kFailureSignInServer;
  if (answer.error == "bad_answer") return kFailureSignInServer;
  // A success that carries no credential did not sign in: the service answered wrongly, which
  // is the service's fault and not a refusal.
  if (answer.ok && answer.key.empty()) return kFailureSignInServer;
  return kFailureSignInRefused;
}

ManagerFailure FailureOfRelease(const ReleaseAnswer& answer) {
  // A status of zero or less is taken as no HTTP answer and must be sorted out before the last
  // line, which would blame the server.
  if (answer.offline || answer.status <= 0) return kFailureReleaseNet;
  if (answer.error == "not_activated" || answer.error == "invalid_key") return kFailureReleaseSignIn;
  return kFailureReleaseServer;
}

ManagerFailure FailureOfSignOut(ReleaseOutcome outcome) {
  // An outcome other than a refusal counts as unconfirmed, kReleaseFreed included, so ask this
  // after a sign-out that did not succeed.
  return outcome == kReleaseRefused ? kFailureSignOutRefused : kFailureSignOutUnconfirmed;
}

}  // namespace brindle
