// The main window's row order, host row and busy row, as the application layer reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TWMainPlan {
  std::vector<std::int32_t> order;        // row indices in display order
  std::int32_t hostRow = -1;              // -1: none
  std::int32_t highlightedPosition = -1;  // position in order; -1: none
  std::string hostLine;                   // empty without a host row
  std::int32_t busyPosition = -1;         // position in order; -1: none
};
