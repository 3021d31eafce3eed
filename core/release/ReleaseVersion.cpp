/*
 * Parses release versions into numeric parts plus a beta number, and orders them by those numbers
 * rather than as text. Checking and comparing share one parser, so a text accepted by one is
 * readable to the other. DecideSetup builds on both: it turns a candidate and what is present into
 * older, same or newer, with build numbers taking precedence over versions.
 */
#include "core/release/ReleaseVersion.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/encoding/Ascii.h"

namespace brindle {

namespace {

constexpr std::size_t kMaxVersionBytes = 40;
constexpr std::size_t kMaxPartDigits = 9;
constexpr std::size_t kMaxParts = 4;
constexpr const char* kBetaMark = "-beta.";

// 1 to 9 digits and nothing else, read as a decimal number (no locale involved).
bool ReadDigits(const std::string& text, std::size_t from, std::size_t to, std::int64_t& value) {
  // Needs from <= to, since the subtraction is unsigned; both callers keep to that.
  const std::size_t length = to - from;
  if (length == 0 || length > kMaxPartDigits) return false;
  for (std::size_t i = from; i < to; ++i) {
    // from_chars would take a leading minus and would stop quietly at the first other character,
    // so "12a" would read as 12 without this check.
    if (!IsAsciiDigit(text[i])) return false;
  }
  const char* first = text.data() + from;
  return std::from_chars(first, first + length, value).ec == std::errc();
}

// A release version splits into its dotted parts and a beta number (-1 for none).
bool ReleaseParts(const std::string& text, std::vector<std::int64_t>& parts, std::int64_t& beta) {
  beta = -1;
  const std::size_t mark = text.find(kBetaMark);
  if (mark == std::string::npos) return VersionParts(text, parts);
  std::int64_t number = 0;
  // In "2.0-beta.12" the mark is at 3 and is 6 long, so the digits run from 9 to the end.
  if (!ReadDigits(text, mark + std::char_traits<char>::length(kBetaMark), text.size(), number)) {
    parts.clear();
    return false;
  }
  if (!VersionParts(text.substr(0, mark), parts)) return false;
  // Set last, so beta is still -1 whenever the result is false.
  beta = number;
  return true;
}

std::int32_t Order(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

bool VersionParts(const std::string& text, std::vector<std::int64_t>& parts) {
  parts.clear();
  if (text.empty() || text.size() > kMaxVersionBytes) return false;
  std::size_t start = 0;
  while (true) {
    // With no further point, find gives npos and min turns it into the text's end. In "1." the
    // second part is then empty, and ReadDigits refuses it.
    const std::size_t end = std::min(text.find('.', start), text.size());
    std::int64_t value = 0;
    if (parts.size() == kMaxParts || !ReadDigits(text, start, end, value)) {
      parts.clear();
      return false;
    }
    parts.push_back(value);
    if (end == text.size()) return true;
    start = end + 1;
  }
}

bool ReleaseVersionLooksRight(const std::string& text) {
  std::vector<std::int64_t> parts;
  std::int64_t beta = -1;
  return ReleaseParts(text, parts, beta);
}

std::int32_t CompareReleaseVersions(const std::string& a, const std::string& b) {
  std::vector<std::int64_t> partsA;
  std::vector<std::int64_t> partsB;
  std::int64_t betaA = -1;
  std::int64_t betaB = -1;
  const bool isA = ReleaseParts(a, partsA, betaA);
  const bool isB = ReleaseParts(b, partsB, betaB);
  // Unreadable texts are settled here, because their empty part lists would otherwise compare as
  // all zeros.
  if (!isA || !isB) return isA ? 1 : (isB ? -1 : 0);

  const std::size_t count = std::max(partsA.size(), partsB.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Padding with 0 makes "1.4" equal to "1.4.0".
    const std::int64_t partA = i < partsA.size() ? partsA[i] : 0;
    const std::int64_t partB = i < partsB.size() ? partsB[i] : 0;
    if (partA != partB) return Order(partA, partB);
  }
  // Also covers two final releases, where both are -1.
  if (betaA == betaB) return 0;
  // A final release is newer than any beta of the same version.
  if (betaA < 0) return 1;
  if (betaB < 0) return -1;
  return Order(betaA, betaB);
}

SetupDecision DecideSetup(const std::string& candidate, std::int32_t candidateBuild, const std::string& present,
                          std::int32_t presentBuild) {
  if (!ReleaseVersionLooksRight(candidate)) return kSetupOlder;
  // Versions are ignored from here on: build 12 of "1.4" is newer than build 10 of "1.5".
  if (presentBuild >= 1) {
    if (candidateBuild > presentBuild) return kSetupNewer;
    return candidateBuild == presentBuild ? kSetupSame : kSetupOlder;
  }
  // The present version goes first, so -1 means the candidate is newer. An unreadable present
  // version also gives -1, as the candidate was found valid above.
  switch (CompareReleaseVersions(present, candidate)) {
    case -1: return kSetupNewer;
    case 0: return kSetupSame;
    default: return kSetupOlder;
  }
}

SetupDecision DecideSetup(const std::string& candidate, const std::string& present) {
  // Build 0 skips the build comparison and leaves the decision to the versions.
  return DecideSetup(candidate, 0, present, 0);
}

}  // namespace brindle
