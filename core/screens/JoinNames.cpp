/*
 * Joins all names but the last with commas, then lets a translated pattern attach the last one.
 */
#include "core/screens/JoinNames.h"

#include "core/text/ManagerText.h"

namespace brindle {

std::string JoinNames(const std::vector<std::string>& names) {
  if (names.empty()) return "";
  if (names.size() == 1) return names.front();
  std::string list;
  // For A, B and C this builds "A, B".
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) list += ", ";
    list += names[i];
  }
  return Tr("{list} and {last}", {{"list", list}, {"last", names.back()}});
}

}  // namespace brindle
