// Numbers the sign-in attempts so that a late answer of an abandoned one is dropped.
#pragma once

#include <cstdint>

#include "core/account/SignInDecisions.h"

class TWSignInAttempt {
 public:
  // Starts a new attempt and gives its number; every earlier number becomes stale.
  std::int32_t begin() { return attempt_.Begin(); }
  void cancel() { attempt_.Cancel(); }
  void finish() { attempt_.Finish(); }
  // True only for the number of the running attempt.
  bool accepts(std::int32_t attempt) const { return attempt_.Accepts(attempt); }
  bool running() const { return attempt_.running_; }

 private:
  brindle::SignInAttempt attempt_;
};
