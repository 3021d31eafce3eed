// Releases already seen, one per channel and platform, kept in the stored sign-in file: a
// manifest older than the one seen is refused, so an old signed release cannot be replayed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/release/ReleaseManifest.h"

namespace brindle {

struct LicenseReleaseSeen {
  std::string channel;
  std::string platform;
  std::string version;
  std::int64_t iat = 0;  // the issuedAt of that manifest
};

using ReleaseFreshness = std::int32_t;
inline constexpr ReleaseFreshness kFreshnessAccept = 0;
inline constexpr ReleaseFreshness kFreshnessOlderVersion = 1;
inline constexpr ReleaseFreshness kFreshnessOlderIssue = 2;

// Judges the manifest against the first entry of its channel and platform. A true skip flag
// accepts everything.
ReleaseFreshness CheckReleaseFreshness(const ReleaseManifest& manifest, const std::vector<LicenseReleaseSeen>& seen,
                                       bool skip);

// "accept", "reject: older version than seen", "reject: older than seen"; any other number
// is "accept".
std::string ReleaseFreshnessName(ReleaseFreshness freshness);

// Records the manifest as the newest seen for its channel and platform. True when the list
// changed (and so needs saving). Call only after CheckReleaseFreshness accepted it.
bool RememberRelease(const ReleaseManifest& manifest, std::vector<LicenseReleaseSeen>& seen);

}  // namespace brindle
