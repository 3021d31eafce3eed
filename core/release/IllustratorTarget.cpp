#include "core/release/IllustratorTarget.h"

#include "core/release/ReleaseVersion.h"

namespace brindle {

namespace {

// Illustrator majors that have plug-in builds; a year is the major plus 1996.
constexpr std::int32_t kFirstMajor = 29;
constexpr std::int32_t kLastMajor = 31;
constexpr std::int32_t kYearOffset = 1996;
// The newest major without builds of its own takes the builds of this major.
constexpr std::int32_t kNewestBuiltMajor = 30;

}  // namespace

std::int32_t IllustratorMajorOf(const std::string& version) {
  std::string numbers = version.substr(0, version.find_first_not_of("0123456789."));
  while (!numbers.empty() && numbers.back() == '.') numbers.pop_back();
  std::vector<std::int64_t> parts;
  if (!VersionParts(numbers, parts)) return 0;
  return static_cast<std::int32_t>(parts.front());  // at most nine digits
}

std::string IllustratorYearOfMajor(std::int32_t major) {
  if (major < kFirstMajor || major > kLastMajor) return {};
  return std::to_string(major + kYearOffset);
}

std::string IllustratorTargetOfMajor(std::int32_t major) {
  if (major < kFirstMajor || major > kLastMajor) return {};
  return IllustratorYearOfMajor(major > kNewestBuiltMajor ? kNewestBuiltMajor : major);
}

std::vector<std::string> IllustratorTargetsOfMajor(std::int32_t major) {
  const std::string year = IllustratorYearOfMajor(major);
  if (year.empty()) return {};
  const std::string target = IllustratorTargetOfMajor(major);
  if (target == year) return {year};
  return {year, target};
}

}  // namespace brindle
