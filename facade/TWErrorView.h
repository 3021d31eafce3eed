// The error card of one failure, with the support details the user can copy.
#pragma once

#include <string>

struct TWErrorView {
  std::string code;  // "TW-SIGNIN-SERVER"
  std::string codeLine;
  std::string action;
  std::string details;
  std::string detailsLabel;
  std::string copiedLine;
};
