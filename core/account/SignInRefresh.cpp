/*
 * Decides what a refresh answer means and then carries that decision out on the stored record.
 * DecideRefresh runs first, and its action goes with the same answer to ApplyRefresh for the
 * record and to ManagerRefreshFailureLine for the screen.
 */
#include "core/account/SignInRefresh.h"

#include "core/account/SignInDecisions.h"
#include "core/screens/AnswerLines.h"

namespace brindle {

// Only the two named errors end the sign-in; a lost connection or another refusal leaves the
// record as it is.
RefreshAction DecideRefresh(const LicenseAnswer& answer, bool hasAccountSession) {
  if (answer.ok) return kRefreshKeep;
  if (answer.error == "not_activated") return hasAccountSession ? kRefreshSignOutQuietly : kRefreshNotActivated;
  if (answer.error == "invalid_key") return kRefreshInvalidKey;
  return kRefreshNothing;
}

void ApplyRefresh(LicenseFile& record, const LicenseAnswer& answer, RefreshAction action) {
  switch (action) {
    case kRefreshKeep:
      // Only a switched answer carries a replacement credential.
      StoreLicenseAnswer(record, answer.switched ? answer.key : std::string(), answer);
      return;
    case kRefreshSignOutQuietly:
    case kRefreshNotActivated:
    case kRefreshInvalidKey:
      record.key.clear();
      record.key_protected.clear();
      ForgetLicenseAccount(record);
      return;
    default: return;
  }
}

std::string ManagerRefreshFailureLine(const LicenseAnswer& answer, RefreshAction action) {
  if (action != kRefreshNothing) return "";
  if (answer.httpStatus == 0 || answer.error == "rate_limited") return ManagerAnswerLine(answer);
  // Whatever the service named, a failed refresh reads as busy or not responding.
  LicenseAnswer generic = answer;
  generic.error = "bad_answer";
  return ManagerAnswerLine(generic);
}

bool ManagerRefreshDue(std::int64_t last, std::int64_t now, std::int64_t gap) {
  // Without the second test, a clock set back would hold off the refresh until it had caught up.
  // With last 1000 and gap 600, 1599 is too early and 1600 is due.
  if (last <= 0 || now < last) return true;
  return now - last >= gap;
}

}  // namespace brindle
