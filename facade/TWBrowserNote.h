// The note shown after the account page was opened in the browser.
#pragma once

#include <string>

struct TWBrowserNote {
  std::string line;
  std::string linkLabel;
};
