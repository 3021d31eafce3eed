// The answer to a sign-out of this computer ("/v1/deactivate"): its outcome and its lines.
#pragma once

#include <cstdint>
#include <string>

namespace brindle {

struct LicenseAnswer;

// 0 freed (the service no longer holds this computer), 1 refused (the service answered with an
// error), 2 not confirmed (no answer, an unreadable answer or a server-side failure).
using ReleaseOutcome = std::int32_t;
inline constexpr ReleaseOutcome kReleaseFreed = 0;
inline constexpr ReleaseOutcome kReleaseRefused = 1;
inline constexpr ReleaseOutcome kReleaseNotConfirmed = 2;

ReleaseOutcome ClassifyRelease(const LicenseAnswer& answer);

// One English sentence describing the answer: its message, the refusal or the lost connection.
std::string LicenseAnswerSentence(const LicenseAnswer& answer);

// What the plug-in is told after it asked to sign out; the lines are not translated.
struct PluginSignOut {
  bool signedOut = false;
  std::string line;
};

PluginSignOut DecidePluginSignOut(const LicenseAnswer& answer);

}  // namespace brindle
