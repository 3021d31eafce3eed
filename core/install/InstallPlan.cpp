/*
 * Works out, as plain data, the ordered file steps for installing, removing and recovering a
 * bundle; nothing here runs them. PlanInstall and PlanRemove both use MoveCopiesAside, which puts
 * the moves of old copies among the undoable steps and leaves replacing the backup to the commit.
 * PlanRecovery picks up what an interrupted run left, going by what its caller found. Each planner
 * ends in SafeOrEmpty, so a single unsafe path empties the whole plan instead of dropping one
 * step.
 */
#include "core/install/InstallPlan.h"

#include "core/encoding/Ascii.h"

namespace brindle {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Drops trailing separators while at least two bytes remain, so "/" stays "/".
std::string TrimTrailingSeparators(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() >= 2 && IsSeparator(trimmed.back())) trimmed.pop_back();
  return trimmed;
}

std::string::size_type LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

bool IsAbsolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
  return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}

// Compares whole components, so "/a/..b" passes while "/a/../b" and "/a/.." are caught.
bool HasDotDotComponent(const std::string& path) {
  std::string::size_type start = 0;
  // After a trailing separator start equals the size; compare accepts that position and sees an
  // empty component.
  while (start <= path.size()) {
    std::string::size_type end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (path.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

bool StepPathsSafe(const InstallStep& step) {
  if (!InstallPathIsSafe(step.to)) return false;
  // Mkdir and remove leave `from` empty, which would fail the check, so it is tested for moves and
  // copies only.
  if (step.kind == kInstallMove || step.kind == kInstallCopy) return InstallPathIsSafe(step.from);
  return true;
}

bool StepsSafe(const std::vector<InstallStep>& steps) {
  for (const InstallStep& step : steps) {
    if (!StepPathsSafe(step)) return false;
  }
  return true;
}

InstallStep Mkdir(const std::string& to) { return {kInstallMkdir, "", to}; }
InstallStep Move(const std::string& from, const std::string& to) { return {kInstallMove, from, to}; }
InstallStep Copy(const std::string& from, const std::string& to) { return {kInstallCopy, from, to}; }
InstallStep Remove(const std::string& to) { return {kInstallRemove, "", to}; }

// Sets every copy aside into its own numbered entry of the incoming folder; the commit then
// makes the incoming folder the new backup.
void MoveCopiesAside(InstallPlan& plan, const std::vector<std::string>& copies, const std::string& backup) {
  const std::string incoming = InstallIncomingFolder(backup);
  // Cleared even when there are no copies to set aside. A leftover entry would otherwise make the
  // moves below fail, since a move onto an existing path is refused.
  plan.prepare.push_back(Remove(incoming));
  if (copies.empty()) {
    plan.backup.clear();
    return;
  }
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // A numbered folder per copy lets bundles with the same file name stand side by side: the
    // second goes to B.incoming/2/.
    const std::string entry = InstallJoin(incoming, std::to_string(i + 1));
    plan.steps.push_back(Mkdir(entry));
    plan.steps.push_back(Move(copies[i], InstallJoin(entry, InstallNameOf(copies[i]))));
  }
  // The old backup must go first, or the move onto its path would be refused. By then every copy
  // already stands in the incoming folder.
  plan.commit.push_back(Remove(backup));
  plan.commit.push_back(Move(incoming, backup));
  plan.backup = backup;
}

InstallPlan SafeOrEmpty(const InstallPlan& plan) { return PlanPathsSafe(plan) ? plan : InstallPlan{}; }

}  // namespace

std::string InstallJoin(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (IsSeparator(folder.back())) return folder + name;
  return folder + "/" + name;
}

// Trailing separators go first, so "/a/b/" gives "/a". A top-level item such as "/a" gives "/",
// and a bare name gives empty.
std::string InstallFolderOf(const std::string& path) {
  const std::string trimmed = TrimTrailingSeparators(path);
  const std::string::size_type separator = LastSeparator(trimmed);
  if (separator == std::string::npos) return "";
  if (separator == 0) return trimmed.substr(0, 1);
  return trimmed.substr(0, separator);
}

std::string InstallNameOf(const std::string& path) {
  const std::string trimmed = TrimTrailingSeparators(path);
  const std::string::size_type separator = LastSeparator(trimmed);
  if (separator == std::string::npos) return trimmed;
  return trimmed.substr(separator + 1);
}

bool InstallPathIsSafe(const std::string& path) {
  if (path.empty() || !IsAbsolute(path)) return false;
  std::size_t separatorsBeforeLast = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Without the cast, bytes above 0x7F could compare as negative, and paths with non-ASCII names
    // would be refused.
    if (static_cast<unsigned char>(path[i]) < 0x20) return false;
    // A separator in the last place adds no depth: "/a/" counts one and is refused, "/a/b" counts
    // two and passes.
    if (i + 1 < path.size() && IsSeparator(path[i])) ++separatorsBeforeLast;
  }
  if (separatorsBeforeLast < 2) return false;
  return !HasDotDotComponent(path);
}

bool PlanPathsSafe(const InstallPlan& plan) {
  return StepsSafe(plan.prepare) && StepsSafe(plan.steps) && StepsSafe(plan.commit);
}

bool UndoOfInstallStep(const InstallStep& step, InstallStep& undo) {
  if (step.kind == kInstallMove) {
    undo = Move(step.to, step.from);
    return true;
  }
  if (step.kind == kInstallCopy) {
    // A copy is refused when its target exists, so undoing one that succeeded removes only what it
    // made.
    undo = Remove(step.to);
    return true;
  }
  return false;
}

std::string InstallTargetFolder(const std::vector<std::string>& copies, const std::string& plugins) {
  if (copies.empty()) return plugins;
  return InstallFolderOf(copies.front());
}

std::string InstallIncomingFolder(const std::string& backup) { return backup + kInstallIncomingSuffix; }

InstallPlan PlanInstall(const std::string& bundle, const std::string& target, const std::vector<std::string>& copies,
                        const std::string& backup) {
  InstallPlan plan;
  // The old copies must move away before the new bundle is placed: one of them may stand at the
  // very path the final rename needs.
  MoveCopiesAside(plan, copies, backup);
  plan.installed = InstallJoin(target, kInstallBundleName);
  const std::string part = InstallJoin(target, kInstallPartName);
  plan.prepare.push_back(Remove(part));
  plan.steps.push_back(Mkdir(target));
  // Copying takes many writes and can stop halfway. Under the part name a half-made copy never
  // stands at the installed path; the rename that follows puts the bundle there in one go.
  plan.steps.push_back(Copy(bundle, part));
  plan.steps.push_back(Move(part, plan.installed));
  return SafeOrEmpty(plan);
}

InstallPlan PlanRemove(const std::vector<std::string>& copies, const std::string& backup) {
  InstallPlan plan;
  MoveCopiesAside(plan, copies, backup);
  return SafeOrEmpty(plan);
}

InstallPlan PlanRecovery(const std::vector<std::string>& copies, const std::vector<std::string>& setAside,
                         bool incomingExists, const std::vector<std::string>& scan, const std::string& restoreInto,
                         const std::string& backup, bool writable) {
  InstallPlan plan;
  // A bundle goes back only when no copy is in place; otherwise the copy found stays and the
  // set-aside bundles become the backup.
  const bool restoring = writable && copies.empty() && !setAside.empty();
  if (writable) {
    for (const std::string& folder : scan) {
      // An empty folder would join to a bare relative name, and that one unsafe path would empty
      // the whole plan.
      if (!folder.empty()) plan.prepare.push_back(Remove(InstallJoin(folder, kInstallPartName)));
    }
  }
  if (restoring) {
    // Only the lowest-numbered bundle goes back; any others stay in the backup.
    const std::string restored = InstallJoin(restoreInto, InstallNameOf(setAside.front()));
    plan.steps.push_back(Mkdir(restoreInto));
    plan.steps.push_back(Move(setAside.front(), restored));
    plan.installed = restored;
  }
  if (!incomingExists) return SafeOrEmpty(plan);

  // An incoming folder that holds no set-aside bundle (a change that failed and was undone, or
  // one whose only bundle goes back now) must not replace the last good backup: it is dropped.
  // After a restore that is a step, so that it never runs when the bundle did not go back.
  const std::string incoming = InstallIncomingFolder(backup);
  if (setAside.empty()) {
    plan.commit.push_back(Remove(incoming));
  } else if (restoring && setAside.size() == 1) {
    // The move above has just taken the only bundle out, so nothing worth keeping is left in here.
    plan.steps.push_back(Remove(incoming));
  } else {
    // Reached while a bundle still stands in the incoming folder: a copy is in place, the folders
    // are not writable, or several were set aside. With two set aside and no copy in place, the
    // first is restored and the second becomes the backup.
    plan.commit.push_back(Remove(backup));
    plan.commit.push_back(Move(incoming, backup));
    plan.backup = backup;
  }
  return SafeOrEmpty(plan);
}

}  // namespace brindle
