// The exchange with the release service: the body posted to "/v1/release", the reading of its
// answer, and the gate that says whether a reinstall can be offered.
#pragma once

#include <cstdint>
#include <string>

#include "core/release/ReleaseManifest.h"

namespace brindle {

// The compact JSON body: key, machine_id, platform, app_version, channel.
std::string ReleaseRequestBody(const std::string& key, const std::string& machineId, const std::string& platform,
                               const std::string& appVersion, const std::string& channel);

struct ReleaseAnswer {
  std::int32_t status = 0;  // 0 when no answer arrived
  bool hasRelease = false;  // text holds a non-empty signed release text
  std::string text;
  bool noRelease = false;  // the service has no release for this request
  bool offline = false;    // no answer arrived
  std::string error;       // for a failed request
  std::string message;     // for a failed request; never empty then
};

// At most one of hasRelease, noRelease and offline is set; a failed request sets none.
ReleaseAnswer ReadReleaseAnswer(std::int32_t status, const std::string& body);

using ReinstallGate = std::int32_t;
inline constexpr ReinstallGate kReinstallOpen = 0;
inline constexpr ReinstallGate kReinstallNothingInstalled = 1;
inline constexpr ReinstallGate kReinstallNoInternet = 3;
inline constexpr ReinstallGate kReinstallNoRelease = 4;

// Whether a reinstall of the installed version can be offered; file is the release's build for
// this Illustrator, or null.
ReinstallGate ReinstallGateFor(const std::string& installed, const ReleaseAnswer& answer, const ReleaseFile* file);

}  // namespace brindle
