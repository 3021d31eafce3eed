// The offer to update the manager itself.
#pragma once

#include <string>

struct TWManagerUpdate {
  bool offered = false;  // every text is empty when false
  std::string version;
  std::string line;
  std::string primary;
  std::string url;
  std::string sha256;
};
