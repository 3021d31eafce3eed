// The card shown when the search found no Illustrator.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/screens/IllustratorRow.h"

namespace brindle {

using NoIllustratorKind = std::int32_t;
inline constexpr NoIllustratorKind kIllustratorsFound = 0;  // nothing to show
inline constexpr NoIllustratorKind kNoIllustratorFound = 1;

struct NoIllustratorView {
  NoIllustratorKind kind = kIllustratorsFound;
  std::string line;
  std::vector<std::pair<std::string, std::string>> hints;  // (name, line); left empty here
  std::string findLabel;
  std::string chooseLabel;
};

// The view for the rows built from the search; expected has no effect on it.
NoIllustratorView MakeNoIllustratorView(const std::vector<IllustratorRow>& rows,
                                        const std::vector<std::string>& expected);

}  // namespace brindle
