// Decisions on the answers that can sign this computer in: the code exchange after a browser
// sign-in and each device-code poll, with the attempt counter that drops late results.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/LicenseAnswer.h"
#include "core/account/LicenseFile.h"

namespace brindle {

// Numbers each sign-in attempt so that a result of an abandoned one is dropped.
struct SignInAttempt {
  std::int32_t last_ = 0;  // the newest attempt's number
  bool running_ = false;

  // Starts a new attempt; every earlier number becomes stale.
  std::int32_t Begin();
  // The user stopped, or the screen changed.
  void Cancel();
  // The result was applied.
  void Finish();
  // True only for the number of the running attempt.
  bool Accepts(std::int32_t attempt) const;
};

using SignInDecision = std::int32_t;
inline constexpr SignInDecision kSignInStore = 0;
inline constexpr SignInDecision kSignInFailed = 3;

using PollDecision = std::int32_t;
inline constexpr PollDecision kPollWait = 0;
inline constexpr PollDecision kPollSlowDown = 1;
inline constexpr PollDecision kPollStore = 2;
inline constexpr PollDecision kPollStop = 5;

// A success without a credential does not sign in.
SignInDecision DecideSignIn(const LicenseAnswer& answer);
PollDecision DecidePoll(const LicenseAnswer& answer);
// serverErrorsInARow counts this answer too: the fourth server error in a row stops polling.
PollDecision DecidePoll(const LicenseAnswer& answer, std::int32_t serverErrorsInARow);
// A status of 500 or more, or an unreadable answer.
bool PollAnswerIsServerError(const LicenseAnswer& answer);
// The line shown when polling stopped.
std::string PollStopLine(const LicenseAnswer& answer);

// The device page address in the interface language. Only an https address is given back:
// anything else gives the empty text, so it is never opened.
std::string ManagerDeviceVerificationUrl(const std::string& address);

// Stores a new credential (an empty key keeps the stored one) and the answer's account identity.
void StoreLicenseAnswer(LicenseFile& record, const std::string& key, const LicenseAnswer& answer);

}  // namespace brindle
