#include "core/account/SignInDecisions.h"

#include "core/text/ManagerText.h"

namespace brindle {

namespace {

// An "ok" answer that carries no credential would leave this computer signed out while the
// screen says otherwise, so it never counts as a sign-in.
bool SignsIn(const LicenseAnswer& answer) { return answer.ok && !answer.key.empty(); }

}  // namespace

std::int32_t SignInAttempt::Begin() {
  ++last_;
  running_ = true;
  return last_;
}

void SignInAttempt::Cancel() { running_ = false; }

void SignInAttempt::Finish() { running_ = false; }

bool SignInAttempt::Accepts(std::int32_t attempt) const { return running_ && attempt != 0 && attempt == last_; }

SignInDecision DecideSignIn(const LicenseAnswer& answer) { return SignsIn(answer) ? kSignInStore : kSignInFailed; }

PollDecision DecidePoll(const LicenseAnswer& answer) {
  if (answer.ok) return SignsIn(answer) ? kPollStore : kPollStop;
  if (answer.error == "authorization_pending") return kPollWait;
  if (answer.error == "slow_down") return kPollSlowDown;
  if (answer.httpStatus != 0) return kPollStop;
  // No answer reached the program: keep polling through a short loss of the network.
  return kPollWait;
}

PollDecision DecidePoll(const LicenseAnswer& answer, std::int32_t serverErrorsInARow) {
  if (!PollAnswerIsServerError(answer)) return DecidePoll(answer);
  return serverErrorsInARow >= 4 ? kPollStop : kPollWait;
}

bool PollAnswerIsServerError(const LicenseAnswer& answer) {
  return answer.httpStatus >= 500 || answer.error == "bad_answer";
}

std::string PollStopLine(const LicenseAnswer& answer) {
  if (answer.error == "access_denied") return Tr("Sign-in declined. Nothing was connected.");
  return Tr("Sign-in did not finish. Try again.");
}

std::string ManagerDeviceVerificationUrl(const std::string& address) {
  if (address.empty()) return "";
  std::string scheme = address.substr(0, 8);
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // The address comes from the service's answer; anything but a web page over https could
  // make the system open some other program or an unprotected page.
  if (scheme != "https://" || address.size() < 9) return "";
  if (address.find("?lang=") != std::string::npos || address.find("&lang=") != std::string::npos) return address;
  const char* joint = address.find('?') != std::string::npos ? "&lang=" : "?lang=";
  return address + joint + ManagerLanguage();
}

void StoreLicenseAnswer(LicenseFile& record, const std::string& key, const LicenseAnswer& answer) {
  if (!key.empty()) {
    const bool sameKey = key == record.key;
    record.key = key;
    record.key_protected.clear();
    // The account fields belonged to the old credential.
    if (!sameKey && !answer.accountSaid) ForgetLicenseAccount(record);
  }
  StoreLicenseAccount(record, answer);
}

}  // namespace brindle
