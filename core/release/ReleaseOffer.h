// What a release offers: for an installed plug-in version, for a reinstall, and for the
// manager's own update.
#pragma once

#include <cstdint>
#include <string>

#include "core/release/ReleaseManifest.h"

namespace brindle {

using ReleaseOffer = std::int32_t;
inline constexpr ReleaseOffer kOfferNone = 0;
inline constexpr ReleaseOffer kOfferInstall = 1;
inline constexpr ReleaseOffer kOfferUpdate = 2;
inline constexpr ReleaseOffer kOfferCurrent = 3;

// None without a manifest or a file; install when nothing is installed; update when the
// installed version is older; current otherwise (a downgrade is never offered).
ReleaseOffer OfferFor(const std::string& installed, const ReleaseManifest* manifest, const ReleaseFile* file);

// False when nothing is installed; true without a manifest; otherwise true exactly when the
// installed version is the release's version.
bool CanReinstallVersion(const std::string& installed, const ReleaseManifest* manifest);

// True when the manifest carries a manager update from an allowed address that is newer than
// the manager's own version (or the own version is unknown).
bool ManagerUpdateOffered(const std::string& ownVersion, const ReleaseManifest& manifest, const std::string& serverBase,
                          bool admitAnyBase);

}  // namespace brindle
