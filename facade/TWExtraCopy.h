// A copy of the plug-in the manager did not install, with the note about it.
#pragma once

#include <string>

struct TWExtraCopy {
  std::string illustrator;
  std::string folder;
  std::string file;
  std::string line;
  std::string showLabel;
  std::string howToRemove;
};
