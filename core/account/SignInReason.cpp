/*
 * Ties each sign-in reason to a stored code and a translated screen line through one table, which
 * is searched by reason for output and by code for input. A refresh action is turned into a
 * reason, the reason into a code, and at the next start the stored text is turned back into a
 * reason. Whatever has no row ends as empty text or as reason 0.
 */
#include "core/account/SignInReason.h"

#include "BuildSettings.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

struct ReasonRow {
  SignInReason reason;
  const char* code;
  const char* line;
};

// A new reason needs a row here: without one it shows no line, stores an empty code and reads back
// as 0.
constexpr ReasonRow kReasons[] = {
    {kSignInReasonExpired, "sign_in_expired", "Your sign-in on this computer expired."},
    {kSignInReasonSignedOut, "computer_signed_out", "This computer was signed out in your Tarnwick account."},
    {kSignInReasonSwitched, "switched_accounts", "You switched accounts on " TW_SETTING_ACCOUNT_HOST "."},
};

const ReasonRow* ReasonRowOf(SignInReason reason) {
  for (const ReasonRow& row : kReasons) {
    if (row.reason == reason) return &row;
  }
  return nullptr;
}

}  // namespace

std::string SignInStripLine(SignInReason reason) {
  const ReasonRow* row = ReasonRowOf(reason);
  return row == nullptr ? "" : Tr(row->line);
}

std::string SignInReasonCode(SignInReason reason) {
  const ReasonRow* row = ReasonRowOf(reason);
  return row == nullptr ? "" : row->code;
}

SignInReason SignInReasonFromCode(const std::string& code) {
  for (const ReasonRow& row : kReasons) {
    if (code == row.code) return row.reason;
  }
  return kSignInReasonNone;
}

SignInReason SignInReasonOf(RefreshAction action) {
  // A quiet sign-out falls to 0 as well, so it leaves no line behind.
  return action == kRefreshNotActivated || action == kRefreshInvalidKey ? kSignInReasonSignedOut : kSignInReasonNone;
}

SignInReason SignInReasonAtStart(const std::string& stored, bool signedIn) {
  if (signedIn) return kSignInReasonNone;
  std::string code = stored;
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ')) code.pop_back();
  return SignInReasonFromCode(code);
}

}  // namespace brindle
