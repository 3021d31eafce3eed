// What the screen shows after the service answered a sign-out.
#pragma once

#include <string>

struct TWSignOutView {
  bool signedOut = false;  // forget the stored sign-in now
  std::string line;
  std::string note;
  std::string reason;
  std::string primary;
  std::string secondary;
  std::string link;
  std::string details;
};
