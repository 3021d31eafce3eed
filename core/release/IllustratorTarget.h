// Illustrator versions and the release years they take their plug-in build from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

// The major number of an Illustrator version text ("29.3.1 (build)" gives 29); 0 when none
// can be read.
std::int32_t IllustratorMajorOf(const std::string& version);

// The major's own year ("2025" for 29 .. "2027" for 31); empty for any other major.
std::string IllustratorYearOfMajor(std::int32_t major);

// The year whose build this major uses when it has none of its own ("2026" for 31); empty for
// a major without builds.
std::string IllustratorTargetOfMajor(std::int32_t major);

// The years to look for a build under, in order: the year, then the target when it differs.
std::vector<std::string> IllustratorTargetsOfMajor(std::int32_t major);

}  // namespace brindle
