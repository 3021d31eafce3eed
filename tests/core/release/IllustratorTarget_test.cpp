/*
 * Checks how an Illustrator version text becomes a major number, and how that number maps to a
 * year, one build target and an ordered list of targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/release/IllustratorTarget.h"

namespace brindle {
namespace {

// Trailing dots are tolerated, so "29..." gives 29, but an empty part before a number ("29..1"), a
// fifth part or a ten-digit number gives 0.
TEST(IllustratorTarget, MajorOfVersionText) {
  const struct {
    std::string version;
    int major;
  } cases[] = {
      {"29.3.1", 29},    {"29", 29},        {"29.", 29},           {"29...", 29}, {"30.0.0 (build 12)", 30},
      {"31.1x", 31},     {"", 0},           {"Illustrator 29", 0}, {".29", 0},    {"29..1", 0},
      {"29.1.2.3.4", 0}, {"1234567890", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(IllustratorMajorOf(c.version), c.major);
  }
}

TEST(IllustratorTarget, YearsAndTargetsOfMajor) {
  using Years = std::vector<std::string>;
  const struct {
    int major;
    // Year and target differ for major 31 alone: its year is 2027, its target 2026, and the list
    // puts 2027 first.
    std::string year;
    std::string target;
    Years targets;
  } cases[] = {
      {28, "", "", {}},
      {29, "2025", "2025", {"2025"}},
      {30, "2026", "2026", {"2026"}},
      {31, "2027", "2026", {"2027", "2026"}},
      {32, "", "", {}},
      {0, "", "", {}},
      {-1, "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.major);
    EXPECT_EQ(IllustratorYearOfMajor(c.major), c.year);
    EXPECT_EQ(IllustratorTargetOfMajor(c.major), c.target);
    EXPECT_EQ(IllustratorTargetsOfMajor(c.major), c.targets);
  }
}

}  // namespace
}  // namespace brindle
