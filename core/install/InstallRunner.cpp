/*
 * Carries out the steps of a plan one after another through the file system interface. Both entry
 * points go through prepare, steps and commit in that order, and share the helpers that run a
 * single step, undo the finished ones and run the commit. The install run stops at the first
 * failure before the commit, while the recovery run carries on to the commit whatever happened
 * earlier.
 */
#include "core/install/InstallRunner.h"

namespace brindle {

namespace {

bool IsKnownKind(InstallStepKind kind) {
  return kind == kInstallMkdir || kind == kInstallMove || kind == kInstallCopy || kind == kInstallRemove;
}

// Making folders and removing use only `to`; `from` matters for moves and copies.
bool RunStep(const InstallStep& step, InstallFileSystem& fs) {
  switch (step.kind) {
    case kInstallMkdir: return fs.MakeFolders(step.to);
    case kInstallMove: return fs.Move(step.from, step.to);
    case kInstallCopy: return fs.Copy(step.from, step.to);
    case kInstallRemove: return fs.Remove(step.to);
  }
  return false;
}

// Undoes steps count-1 down to 0; every undo is tried even after one fails.
void UndoDone(const InstallPlan& plan, std::uint64_t count, InstallFileSystem& fs, bool& restored) {
  restored = true;
  // Counts down without the unsigned index going below zero: a count of 2 visits 1, then 0, and a
  // count of 0 visits nothing.
  for (std::uint64_t k = count; k-- > 0;) {
    InstallStep undo;
    // A step that has no undo is skipped and does not count against `restored`.
    if (!UndoOfInstallStep(plan.steps[k], undo)) continue;
    if (!RunStep(undo, fs)) restored = false;
  }
}

// kTaken is kept apart from kFailed because the item at the destination was there before the step,
// so the clean-up after a failed copy must not remove it.
enum class StepOutcome { kDone, kTaken, kFailed };

// One transaction step: a move or copy never goes onto something that is already there.
StepOutcome RunTransactionStep(const InstallStep& step, InstallFileSystem& fs) {
  if (!IsKnownKind(step.kind)) return StepOutcome::kFailed;
  if ((step.kind == kInstallMove || step.kind == kInstallCopy) && fs.Exists(step.to)) return StepOutcome::kTaken;
  return RunStep(step, fs) ? StepOutcome::kDone : StepOutcome::kFailed;
}

// Runs the commit until the first failure; true when every commit step succeeded.
bool RunCommit(const InstallPlan& plan, InstallFileSystem& fs) {
  for (const InstallStep& step : plan.commit) {
    if (!IsKnownKind(step.kind) || !RunStep(step, fs)) return false;
  }
  return true;
}

}  // namespace

InstallRunResult RunInstallPlan(const InstallPlan& plan, InstallFileSystem& fs) {
  InstallRunResult result;
  if (plan.steps.empty()) {
    result.stoppedBeforeSteps = true;
    return result;
  }
  for (std::size_t i = 0; i < plan.prepare.size(); ++i) {
    const InstallStep& step = plan.prepare[i];
    if (IsKnownKind(step.kind) && RunStep(step, fs)) continue;
    result.stoppedBeforeSteps = true;
    // No entry of `steps` has run, so there is nothing to undo; finished prepare steps are left as
    // they are, and `failedStep` counts within `prepare` here.
    result.restored = true;
    result.failedStep = i;
    return result;
  }
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const InstallStep& step = plan.steps[i];
    const StepOutcome outcome = RunTransactionStep(step, fs);
    if (outcome == StepOutcome::kDone) continue;
    // A copy that gave up part way may have left a partial item behind.
    if (outcome == StepOutcome::kFailed && step.kind == kInstallCopy) fs.Remove(step.to);
    result.failedStep = i;
    // Passes i, so the failed step itself is not undone: a failure at index 2 undoes step 1, then
    // step 0.
    UndoDone(plan, i, fs, result.restored);
    return result;
  }
  result.ok = true;
  // Reached only after every step succeeded; from here nothing is undone, and a commit failure is
  // only reported.
  result.backupNotReplaced = !RunCommit(plan, fs);
  return result;
}

InstallRunResult RunRecoveryPlan(const InstallPlan& plan, InstallFileSystem& fs) {
  InstallRunResult result;
  // Starts as a success, so a plan with empty lists reports `ok` here, unlike in RunInstallPlan.
  result.ok = true;
  result.restored = true;
  for (const InstallStep& step : plan.prepare) {
    // An unknown kind is passed over here, whereas in `steps` or `commit` it counts as a failure.
    if (IsKnownKind(step.kind)) RunStep(step, fs);
  }
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    if (RunTransactionStep(plan.steps[i], fs) == StepOutcome::kDone) continue;
    result.ok = false;
    result.failedStep = i;
    UndoDone(plan, i, fs, result.restored);
    break;
  }
  if (!RunCommit(plan, fs)) {
    result.ok = false;
    result.backupNotReplaced = true;
  }
  return result;
}

}  // namespace brindle
