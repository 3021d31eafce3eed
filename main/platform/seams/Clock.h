// The time the application layer waits by. Every sleep, time-out and timer of the platform and
// state layers reads it, so tests can run the same code with time passing faster.
#pragma once

#include <chrono>
#include <memory>

class Clock {
 public:
  using Duration = std::chrono::milliseconds;
  using Instant = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;

  // Monotonic time, in this clock's own time.
  virtual Instant now() const = 0;
  // Wall-clock time in this clock's own time.
  virtual std::chrono::system_clock::time_point wallNow() const = 0;
  // How long the machine really waits for a span of this clock's time: use it for time-outs
  // handed to the system (sockets, libcurl) and for timer intervals.
  virtual Duration real(Duration span) const = 0;
  // Blocks the calling thread for a span of this clock's time.
  virtual void sleepFor(Duration span) const;

  // Whole milliseconds of real time for a timer of this clock's span, at least 1 for a
  // positive span (for QTimer and poll()).
  int timerMs(Duration span) const;
};

// The machine's own clocks, unscaled.
class SystemClock final : public Clock {
 public:
  Instant now() const override { return std::chrono::steady_clock::now(); }
  std::chrono::system_clock::time_point wallNow() const override { return std::chrono::system_clock::now(); }
  Duration real(Duration span) const override { return span; }
};

// The clock production code uses when none is given.
std::shared_ptr<const Clock> systemClock();
