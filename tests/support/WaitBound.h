// The one bound on the tests' waits. A test waits for the event it needs; the bound only ends a
// wait that would otherwise hang, so it is long enough for a busy or small machine: 60 s, times
// TW_TEST_SLOWNESS when that is a whole number above 1 (./test sets it from its cores and load,
// and scales each test's time limit in CTest by the same factor).
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace testsupport {

// How many times slower than a quiet machine this one runs the tests; at least 1.
inline int Slowness() {
  static const int slowness = [] {
    const char* text = std::getenv("TW_TEST_SLOWNESS");
    if (text == nullptr || std::strlen(text) > 2) return 1;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 1 ? static_cast<int>(value) : 1;
  }();
  return slowness;
}

inline std::chrono::milliseconds WaitBound() { return std::chrono::seconds(60) * Slowness(); }

// The same bound for the Qt calls that take milliseconds.
inline int WaitBoundMs() { return static_cast<int>(WaitBound().count()); }

}  // namespace testsupport
