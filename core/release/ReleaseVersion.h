// Release versions: dotted numbers ("1.4.2", one to four parts of up to nine digits) with an
// optional beta suffix ("2.0-beta.12"), and their ordering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

// The plain dotted version: 1 to 40 bytes of digits and single points, 1 to 4 parts of 1 to 9
// digits each (leading zeros allowed). On false the list is empty.
bool VersionParts(const std::string& text, std::vector<std::int64_t>& parts);

// True when the text is a dotted version, optionally followed by "-beta." and 1 to 9 digits.
bool ReleaseVersionLooksRight(const std::string& text);

// -1 when a is older than b, 0 when they are the same, 1 when a is newer. Missing parts count
// as 0; a beta is older than the same version without one. A text that is no version is older
// than any version; two such texts are the same.
std::int32_t CompareReleaseVersions(const std::string& a, const std::string& b);

using SetupDecision = std::int32_t;
inline constexpr SetupDecision kSetupOlder = 0;  // older than what is present, or unusable
inline constexpr SetupDecision kSetupSame = 1;
inline constexpr SetupDecision kSetupNewer = 2;

// Whether a candidate is newer than what is present. A present build number of 1 or more
// decides alone; otherwise the versions decide. A candidate that is no version is unusable.
SetupDecision DecideSetup(const std::string& candidate, std::int32_t candidateBuild, const std::string& present,
                          std::int32_t presentBuild);
SetupDecision DecideSetup(const std::string& candidate, const std::string& present);

}  // namespace brindle
