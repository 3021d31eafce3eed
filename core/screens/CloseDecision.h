// Whether the window may close: not while the plug-in is being written.
#pragma once

#include <cstdint>
#include <string>

namespace brindle {

using BusyWork = std::int32_t;
inline constexpr BusyWork kBusyNothing = 0;
inline constexpr BusyWork kBusyInstall = 1;
inline constexpr BusyWork kBusyUpdate = 2;
inline constexpr BusyWork kBusyRemoval = 3;

struct CloseDecision {
  bool allowed = true;
  std::string line;  // why not; empty when allowed
};

CloseDecision DecideClose(BusyWork work);

}  // namespace brindle
