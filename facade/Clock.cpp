#include "facade/Clock.h"

#include <chrono>

std::int64_t TWSecondsNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}
