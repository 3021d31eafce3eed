// The box that shows the support address when no mail program took the mail link.
#pragma once

#include <string>

struct TWSupportAddressView {
  std::string line;
  std::string address;
  std::string buttonCopy;
  std::string closeLabel;
  std::string copiedLine;
};
