// A clock for tests whose time runs `factor` times faster than the machine's (factor 100: a
// 15 s time-out passes in 150 ms), and that tests can move forward at once with advance().
#pragma once

#include <atomic>
#include <chrono>

#include "main/platform/seams/Clock.h"

class ScaledClock final : public Clock {
 public:
  explicit ScaledClock(double factor = 1.0);

  Instant now() const override;
  std::chrono::system_clock::time_point wallNow() const override;
  Duration real(Duration span) const override;

  // Moves this clock's time forward by the span without waiting.
  void advance(Duration span);
  double factor() const { return factor_; }

 private:
  Duration elapsed() const;

  double factor_;
  Instant realStart_;
  std::chrono::system_clock::time_point wallStart_;
  std::atomic<long long> advancedMs_{0};
};
