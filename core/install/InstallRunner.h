// Runs an install plan through a file system: all or nothing, undoing the done steps on failure.
#pragma once

#include <cstdint>

#include "core/install/InstallFileSystem.h"
#include "core/install/InstallPlan.h"

namespace brindle {

struct InstallRunResult {
  bool ok = false;
  std::uint64_t failedStep = 0;     // index within `prepare` or `steps`; 0 when nothing failed there
  bool stoppedBeforeSteps = false;  // ended before any step of `steps` ran: nothing changed
  bool restored = false;            // after a failed step, every undo succeeded
  bool backupNotReplaced = false;   // a commit step failed: the change stands, the backup was not swapped
};

// A plan without steps is refused. A failed prepare step changes nothing; a failed step is
// undone; a failed commit leaves `ok` true with `backupNotReplaced`.
InstallRunResult RunInstallPlan(const InstallPlan& plan, InstallFileSystem& fs);

// Best effort after an interruption: prepare results are ignored, and the commit runs even after
// a failed step. `ok` is false when a step or a commit step failed.
InstallRunResult RunRecoveryPlan(const InstallPlan& plan, InstallFileSystem& fs);

}  // namespace brindle
