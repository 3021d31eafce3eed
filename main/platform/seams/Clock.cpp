/*
 * Turns spans of a clock's own time into real waits by way of real(), and hands out one shared
 * system clock.
 */
#include "main/platform/seams/Clock.h"

#include <thread>

void Clock::sleepFor(Duration span) const {
  const Duration wait = real(span);
  if (wait.count() > 0) std::this_thread::sleep_for(wait);
}

int Clock::timerMs(Duration span) const {
  if (span.count() <= 0) return 0;
  const long long ms = real(span).count();
  // A positive span can scale to 0 ms, which would make poll() return at once.
  if (ms < 1) return 1;
  if (ms > 0x7fffffff) return 0x7fffffff;
  return static_cast<int>(ms);
}

std::shared_ptr<const Clock> systemClock() {
  static const auto clock = std::make_shared<const SystemClock>();
  return clock;
}
