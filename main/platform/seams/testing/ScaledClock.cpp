/*
 * Derives both of its times from one elapsed span, so the steady and the wall time move forward
 * together, by scaling and by advance() alike.
 */
#include "main/platform/seams/testing/ScaledClock.h"

using std::chrono::duration_cast;

// A factor of zero or less falls back to 1, which keeps the division in real() valid.
ScaledClock::ScaledClock(double factor)
    : factor_(factor > 0 ? factor : 1.0),
      realStart_(std::chrono::steady_clock::now()),
      wallStart_(std::chrono::system_clock::now()) {}

Clock::Duration ScaledClock::elapsed() const {
  const auto realSpan = std::chrono::steady_clock::now() - realStart_;
  const auto scaled = std::chrono::duration<double, std::milli>(realSpan) * factor_;
  return duration_cast<Duration>(scaled) + Duration(advancedMs_.load());
}

Clock::Instant ScaledClock::now() const { return realStart_ + elapsed(); }

std::chrono::system_clock::time_point ScaledClock::wallNow() const { return wallStart_ + elapsed(); }

Clock::Duration ScaledClock::real(Duration span) const {
  // Rounds towards zero: at factor 100, 50 ms becomes 0 ms, which timerMs() raises to 1.
  return duration_cast<Duration>(std::chrono::duration<double, std::milli>(span) / factor_);
}

void ScaledClock::advance(Duration span) { advancedMs_ += span.count(); }
