/*
 * Builds the texts and download data of the manager's update offer from a release manifest, and
 * words the failures of that update.
 */
#include "core/screens/ManagerUpdateView.h"

#include "core/release/ReleaseOffer.h"
#include "core/text/ManagerText.h"

namespace brindle {

ManagerUpdateView MakeManagerUpdateView(const std::string& appVersion, const ReleaseManifest& manifest,
                                        const std::string& server, bool admitAnyBase) {
  ManagerUpdateView view;
  // The untouched view has offered false and empty strings, so no address or hash leaves here
  // without an accepted offer.
  if (!ManagerUpdateOffered(appVersion, manifest, server, admitAnyBase)) return view;
  view.offered = true;
  view.version = manifest.manager.version;
  view.line = Tr("Tarnwick Manager {version} is available.", {{"version", manifest.manager.version}});
  view.primary = Tr("Update");
  view.url = manifest.manager.url;
  view.sha256 = manifest.manager.sha256;
  return view;
}

std::string ManagerUpdateFailureLine(ManagerFailure failure) {
  if (failure == kFailureUpdateSig) {
    // Two keys are translated apart and joined by a space.
    return Tr("Could not verify the update.") + " " + Tr("The version you have keeps working.");
  }
  if (failure == kFailureUpdateDownload) {
    return Tr("The download did not finish. Check the internet connection and try again.");
  }
  return "";
}

}  // namespace brindle
