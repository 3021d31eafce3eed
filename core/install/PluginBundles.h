// Which items are the plug-in's own: bundle names under the current and the former product name,
// and the check that an install plan touches nothing else.
#pragma once

#include <string>

#include "core/install/InstallPlan.h"

namespace brindle {

inline constexpr char kFormerProductName[] = "Brindle";

// A last name beginning with "Tarnwick" or "Brindle" and ending in ".aip", letter case exact.
bool IsTarnwickBundleName(const std::string& name);

// True when the plan has steps and does nothing but make the install's folders, set plug-in
// bundles aside into a backup folder, place the new bundle, swap the backup folder and clear its
// own leftovers. The swap and every removal of a backup folder concern the plan's `backup` (or,
// in a plan without one, only an incoming folder). Meant for plans about to run with administrator rights, whose paths
// partly come from files the user can write, so it is stricter than the planners' own path rule: every path must be a
// plain absolute POSIX path ("/" and names; no "\", no empty, "." or ".." name, no trailing slash) and unknown step
// kinds are refused.
bool InstallPlanTouchesOnlyTarnwick(const InstallPlan& plan);

}  // namespace brindle
