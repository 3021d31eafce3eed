#include "core/install/InstallScript.h"

#include <vector>

namespace brindle {

namespace {

std::string RemoveCommand(const std::string& path) {
  return std::string(InstallTools::kRemove) + " -rf " + ShellQuote(path);
}

// The administrator's copy would keep the owner of the build it was made from, so a user could
// change the placed bundle afterwards without a prompt. The copy takes the owner and group of the
// folder it is placed in, links themselves included, never what they point to.
std::string CopyCommand(const std::string& from, const std::string& to) {
  std::string command = InstallTools::kCopy;
  for (const char* option : InstallTools::kCopyOptions) command += std::string(" ") + option;
  return command + " " + ShellQuote(from) + " " + ShellQuote(to) + " && " + InstallTools::kChown +
         " -R -h --reference=" + ShellQuote(InstallFolderOf(to)) + " " + ShellQuote(to);
}

// True in the shell when something stands at the path, a dangling link included, as the
// runner's Exists sees it.
std::string StandsAt(const std::string& quoted) { return "[ -e " + quoted + " ] || [ -L " + quoted + " ]"; }

// Moves go through this function: like the runner's, a move never replaces or lands inside
// whatever stands at its destination. Forward moves have a guard line as well, but undo and
// commit moves have none.
constexpr char kMoveFunction[] = "move_new";

std::string MoveFunctionLine() {
  return std::string(kMoveFunction) + "() { if " + StandsAt("\"$2\"") + "; then return 1; fi; " + InstallTools::kMove +
         " \"$1\" \"$2\"; }";
}

std::string ShellCommand(const InstallStep& step) {
  switch (step.kind) {
    case kInstallMkdir: return std::string(InstallTools::kMakeFolders) + " -p " + ShellQuote(step.to);
    case kInstallMove: return std::string(kMoveFunction) + " " + ShellQuote(step.from) + " " + ShellQuote(step.to);
    case kInstallCopy: return CopyCommand(step.from, step.to);
    case kInstallRemove: return RemoveCommand(step.to);
  }
  return "false";
}

// The undo commands of steps count-1 down to 0, each followed by "; ".
std::string UndoText(const InstallPlan& plan, std::size_t count) {
  std::string text;
  for (std::size_t k = count; k-- > 0;) {
    InstallStep undo;
    if (UndoOfInstallStep(plan.steps[k], undo)) text += ShellCommand(undo) + "; ";
  }
  return text;
}

// The script runs as the administrator, so every folder it makes belongs to the administrator
// until it is handed back. The trap does that on every exit, the failed ones included, and keeps
// the exit status. A hang-up, interrupt or termination exits through it too, with the status the
// signal would have given (128 + its number).
std::vector<std::string> HandBackLines(const InstallPlan& plan) {
  if (plan.owner.empty() || plan.backup.empty()) return {};
  return {
      "hand_back() { for f in " + ShellQuote(plan.backup) + " " + ShellQuote(InstallIncomingFolder(plan.backup)) +
          "; do [ -e \"$f\" ] && " + InstallTools::kChown + " -R " + ShellQuote(plan.owner) + " \"$f\"; done; }",
      "trap 'status=$?; hand_back; exit $status' EXIT",
      "trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM",
  };
}

}  // namespace

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string InstallPlanShellScript(const InstallPlan& plan) {
  if (plan.steps.empty() || !PlanPathsSafe(plan)) return std::string("#!") + InstallTools::kShell + "\nexit 1\n";

  std::vector<std::string> lines = {
      std::string("#!") + InstallTools::kShell,
      "# Tarnwick Manager: one install into one Illustrator, all or nothing.",
      MoveFunctionLine(),
  };
  for (const std::string& line : HandBackLines(plan)) lines.push_back(line);
  for (const InstallStep& step : plan.prepare) lines.push_back(ShellCommand(step) + " || exit 1");
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const InstallStep& step = plan.steps[i];
    const std::string undo = UndoText(plan, i);
    const std::string target = ShellQuote(step.to);
    if (step.kind == kInstallMove || step.kind == kInstallCopy) {
      lines.push_back("if " + StandsAt(target) + "; then " + undo + "exit 1; fi");
    }
    // A copy that gave up part way may have left a partial item behind.
    const std::string clearPartial = step.kind == kInstallCopy ? RemoveCommand(step.to) + "; " : "";
    lines.push_back(ShellCommand(step) + " || { " + clearPartial + undo + "exit 1; }");
  }
  lines.push_back("kept=0");
  for (const InstallStep& step : plan.commit) {
    lines.push_back("[ $kept -eq 0 ] && { " + ShellCommand(step) + " || kept=2; }");
  }
  lines.push_back("exit $kept");

  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

}  // namespace brindle
