// A plan as tab-separated lines, "tarnwick.install-plan.v1" first and "end" last.
#pragma once

#include <string>

#include "core/install/InstallPlan.h"

namespace brindle {

inline constexpr char kPlanTextHead[] = "tarnwick.install-plan.v1";

// `owner` is not written.
std::string InstallPlanText(const InstallPlan& plan);

// Refuses, rather than mends, every line it does not know, and every plan without steps or with
// an unsafe path. On false the out-plan is the empty plan.
bool ReadInstallPlanText(const std::string& text, InstallPlan& plan);

}  // namespace brindle
