/*
 * Sorts the answer to a sign-out into one of three outcomes and turns the outcome into what the
 * plug-in is told. Only a freed place reports the computer as signed out; a refusal passes on the
 * answer's own sentence.
 */
#include "core/account/SignOutAnswer.h"

#include "core/account/LicenseAnswer.h"

namespace brindle {

ReleaseOutcome ClassifyRelease(const LicenseAnswer& answer) {
  const std::int32_t status = answer.httpStatus;
  // Tested before the error text, so a 503 that names an error is still unconfirmed and not a
  // refusal.
  if (status < 1 || status == 429 || status >= 500) return kReleaseNotConfirmed;
  if (answer.error == "bad_answer") return kReleaseNotConfirmed;
  if (status >= 200 && status <= 299) return answer.error.empty() ? kReleaseFreed : kReleaseRefused;
  // Outside 200 to 299, an answer that names no error proves neither outcome.
  if (answer.error.empty()) return kReleaseNotConfirmed;
  // The service no longer holds this computer or this credential: it is signed out already.
  if (status == 404 && (answer.error == "not_activated" || answer.error == "invalid_key")) return kReleaseFreed;
  return kReleaseRefused;
}

std::string LicenseAnswerSentence(const LicenseAnswer& answer) {
  if (!answer.message.empty()) return answer.message;
  if (answer.httpStatus != 0) {
    // Status 403 with the error "invalid_key" reads "The license server refused (403,
    // invalid_key)."
    std::string sentence = "The license server refused (" + std::to_string(answer.httpStatus);
    if (!answer.error.empty()) sentence += ", " + answer.error;
    return sentence + ").";
  }
  return "Could not reach the license server. Check the internet connection and try again.";
}

PluginSignOut DecidePluginSignOut(const LicenseAnswer& answer) {
  switch (ClassifyRelease(answer)) {
    case kReleaseFreed: return {true, "Signed out of this computer."};
    case kReleaseRefused: return {false, LicenseAnswerSentence(answer)};
    default:
      return {false, "We could not confirm that this computer's place was freed. You are still signed in - try again."};
  }
}

}  // namespace brindle
