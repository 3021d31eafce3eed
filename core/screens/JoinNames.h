// The one way the flows list names in a sentence: "A", "A and B", "A, B and C".
#pragma once

#include <string>
#include <vector>

namespace brindle {

// No names give the empty text; two or more use the translated "{list} and {last}".
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace brindle
