#include "core/release/ReleaseFreshness.h"

#include "core/release/ReleaseVersion.h"

namespace brindle {

namespace {

// The entry kept for the manifest's channel and platform; later duplicates are never looked at.
template <typename List>
auto FindSeen(List& seen, const ReleaseManifest& manifest) -> decltype(&seen.front()) {
  for (auto& entry : seen) {
    if (entry.channel == manifest.channel && entry.platform == manifest.platform) return &entry;
  }
  return nullptr;
}

}  // namespace

ReleaseFreshness CheckReleaseFreshness(const ReleaseManifest& manifest, const std::vector<LicenseReleaseSeen>& seen,
                                       bool skip) {
  if (skip) return kFreshnessAccept;
  const LicenseReleaseSeen* entry = FindSeen(seen, manifest);
  if (entry == nullptr) return kFreshnessAccept;
  if (CompareReleaseVersions(manifest.version, entry->version) < 0) return kFreshnessOlderVersion;
  // A newer version with an earlier issue time is an old manifest replayed or a clock gone back.
  if (manifest.issuedAt < entry->iat) return kFreshnessOlderIssue;
  return kFreshnessAccept;
}

std::string ReleaseFreshnessName(ReleaseFreshness freshness) {
  switch (freshness) {
    case kFreshnessOlderVersion: return "reject: older version than seen";
    case kFreshnessOlderIssue: return "reject: older than seen";
    default: return "accept";
  }
}

bool RememberRelease(const ReleaseManifest& manifest, std::vector<LicenseReleaseSeen>& seen) {
  LicenseReleaseSeen* entry = FindSeen(seen, manifest);
  if (entry == nullptr) {
    seen.push_back({manifest.channel, manifest.platform, manifest.version, manifest.issuedAt});
    return true;
  }
  // Compared as written, so "1.2" after "1.2.0" is saved too.
  if (entry->version == manifest.version && entry->iat == manifest.issuedAt) return false;
  entry->version = manifest.version;
  entry->iat = manifest.issuedAt;
  return true;
}

}  // namespace brindle
