/*
 * Turns version comparisons into offers and keeps no state. OfferFor tests for a missing manifest
 * or file first, so an Illustrator without a build is offered nothing even when nothing is
 * installed.
 */
#include "core/release/ReleaseOffer.h"

#include "core/release/ReleaseDownload.h"
#include "core/release/ReleaseVersion.h"

namespace brindle {

ReleaseOffer OfferFor(const std::string& installed, const ReleaseManifest* manifest, const ReleaseFile* file) {
  if (manifest == nullptr || file == nullptr) return kOfferNone;
  if (installed.empty()) return kOfferInstall;
  if (CompareReleaseVersions(installed, manifest->version) < 0) return kOfferUpdate;
  return kOfferCurrent;
}

bool CanReinstallVersion(const std::string& installed, const ReleaseManifest* manifest) {
  if (installed.empty()) return false;
  if (manifest == nullptr) return true;
  return CompareReleaseVersions(installed, manifest->version) == 0;
}

bool ManagerUpdateOffered(const std::string& ownVersion, const ReleaseManifest& manifest, const std::string& serverBase,
                          bool admitAnyBase) {
  // ReleaseManifest is a plain struct that can be filled without VerifyRelease, so the version is
  // checked again before it is compared.
  if (!manifest.hasManager || !ReleaseVersionLooksRight(manifest.manager.version)) return false;
  // VerifyRelease only asks for an address that is not empty; whether it may be fetched is judged
  // here.
  if (!ReleaseDownloadUrlAllowed(manifest.manager.url, serverBase, admitAnyBase)) return false;
  if (ownVersion.empty()) return true;
  return CompareReleaseVersions(manifest.manager.version, ownVersion) > 0;
}

}  // namespace brindle
