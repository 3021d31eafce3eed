// The open account switch, as recorded in "switch.json".
#pragma once

#include <string>

struct TWSwitch {
  std::string switchId;  // empty once the program releases the previous account itself
  std::string fromEmail;
  std::string toEmail;
};
