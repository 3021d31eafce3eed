// The card shown when the search found no Illustrator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TWNoIllustratorView {
  std::int32_t kind = 0;  // 0 nothing to show, 1 no Illustrator found
  std::string line;
  std::vector<std::string> hintNames;  // same length as hintLines
  std::vector<std::string> hintLines;
  std::string findLabel;
  std::string chooseLabel;
};
