// The offer to update the manager application itself, and the line shown when that failed.
#pragma once

#include <string>

#include "core/release/ReleaseManifest.h"
#include "core/screens/ManagerFailure.h"

namespace brindle {

struct ManagerUpdateView {
  bool offered = false;
  std::string version;
  std::string line;
  std::string primary;
  std::string url;
  std::string sha256;
};

// Offered when the manifest carries a manager update from an allowed address that is newer than
// appVersion (or appVersion is empty); otherwise every field is empty.
ManagerUpdateView MakeManagerUpdateView(const std::string& appVersion, const ReleaseManifest& manifest,
                                        const std::string& server, bool admitAnyBase);

// The line for a failed manager update (failures 23 and 24); empty for every other failure.
std::string ManagerUpdateFailureLine(ManagerFailure failure);

}  // namespace brindle
