// The error card of one failure, with the support details the user can copy.
#pragma once

#include <cstdint>
#include <string>

// A row of the core's failure table, 0 to 25 (0 "TW-SIGNIN-NET" … 25 "TW-SWITCH-SAVE").
using TWFailure = std::int32_t;

struct TWErrorView {
  std::string code;  // "TW-SIGNIN-SERVER"
  std::string codeLine;
  std::string action;
  std::string details;
  std::string detailsLabel;
  std::string copiedLine;
};
