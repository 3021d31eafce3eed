// The plan text: an accepted plan is safe and has steps, and written again reads back equal;
// refused text leaves the empty plan.
#include <string>

#include "FuzzSupport.h"
#include "core/install/InstallPlanText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brindle::InstallPlan plan;
  if (!brindle::ReadInstallPlanText(fuzzing::Text(data, size), plan)) {
    FUZZ_CHECK(plan == brindle::InstallPlan{});
    return 0;
  }
  FUZZ_CHECK(!plan.steps.empty());
  FUZZ_CHECK(brindle::PlanPathsSafe(plan));
  brindle::InstallPlan again;
  FUZZ_CHECK(brindle::ReadInstallPlanText(brindle::InstallPlanText(plan), again));
  FUZZ_CHECK(again == plan);
  return 0;
}
