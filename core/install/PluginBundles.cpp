#include "core/install/PluginBundles.h"

#include <algorithm>
#include <string_view>

namespace brindle {
namespace {

constexpr char kProductName[] = "Tarnwick";
constexpr std::string_view kBackupMarker = "/tarnwick/backup/";
constexpr std::string_view kBundleSuffix = ".aip";

// ASCII letters lowered and "\" read as "/", so that paths compare as the planners join them.
std::string Lowered(const std::string& path) {
  std::string out = path;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '\\') c = '/';
  }
  return out;
}

// One folder directly inside a "Tarnwick/Backup" folder: the backup of one Illustrator or its
// incoming folder. Not the "Backup" folder itself and nothing inside a backup folder.
bool IsBackupFolder(const std::string& path) {
  const std::string lowered = Lowered(path);
  const std::size_t at = lowered.rfind(kBackupMarker);
  if (at == std::string::npos) return false;
  const std::string rest = lowered.substr(at + kBackupMarker.size());
  return !rest.empty() && rest.find('/') == std::string::npos && rest != "." && rest != "..";
}

// The shell reads "\" as part of a name, a relative path against an unknown working folder, and
// a trailing slash as "follow the symbolic link", so only paths it reads as this check does pass.
bool IsPlainAbsolutePath(const std::string& path) {
  if (!InstallPathIsSafe(path) || path.front() != '/') return false;
  if (path.find('\\') != std::string::npos) return false;
  std::size_t start = 1;
  while (true) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name(path.data() + start, end - start);
    if (name.empty() || name == "." || name == "..") return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

bool SameFolder(const std::string& a, const std::string& b) {
  return Lowered(InstallFolderOf(a)) == Lowered(InstallFolderOf(b));
}

// A bundle set aside under its own name into a backup folder or one of its numbered entries.
bool IsSetAside(const InstallStep& step) {
  const std::string name = InstallNameOf(step.from);
  if (!IsTarnwickBundleName(name) || InstallNameOf(step.to) != name) return false;
  const std::string folder = InstallFolderOf(step.to);
  if (IsBackupFolder(folder)) return true;
  const std::string outer = InstallFolderOf(folder);
  return !outer.empty() && IsBackupFolder(outer);
}

// The commit's swap: the plan's own incoming folder becomes the plan's backup folder.
bool IsBackupSwap(const InstallPlan& plan, const InstallStep& step) {
  return !plan.backup.empty() && step.to == plan.backup && step.from == InstallIncomingFolder(plan.backup);
}

// A backup folder the plan may delete: its own backup or incoming folder. A plan that sets
// nothing aside has no backup of its own and may only clear an incoming folder's leftovers.
bool IsOwnBackupFolder(const InstallPlan& plan, const std::string& path) {
  if (!IsBackupFolder(path)) return false;
  if (!plan.backup.empty()) return path == plan.backup || path == InstallIncomingFolder(plan.backup);
  constexpr std::string_view suffix = kInstallIncomingSuffix;
  return path.ends_with(suffix) && IsBackupFolder(path.substr(0, path.size() - suffix.size()));
}

bool IsPartPlaced(const InstallStep& step) {
  return InstallNameOf(step.from) == kInstallPartName && InstallNameOf(step.to) == kInstallBundleName &&
         SameFolder(step.from, step.to);
}

// The folder the plan copies the new bundle into.
bool IsCopyFolder(const InstallPlan& plan, const std::string& folder) {
  return std::any_of(plan.steps.begin(), plan.steps.end(), [&folder](const InstallStep& step) {
    return step.kind == kInstallCopy && InstallFolderOf(step.to) == folder;
  });
}

bool StepPasses(const InstallPlan& plan, const InstallStep& step) {
  switch (step.kind) {
    case kInstallMkdir: return IsBackupFolder(InstallFolderOf(step.to)) || IsCopyFolder(plan, step.to);
    case kInstallRemove: return IsOwnBackupFolder(plan, step.to) || InstallNameOf(step.to) == kInstallPartName;
    case kInstallCopy: {
      const std::string name = InstallNameOf(step.to);
      return IsTarnwickBundleName(InstallNameOf(step.from)) && (name == kInstallBundleName || name == kInstallPartName);
    }
    case kInstallMove: return IsSetAside(step) || IsBackupSwap(plan, step) || IsPartPlaced(step);
  }
  return false;
}

bool PathsPlain(const std::vector<InstallStep>& list) {
  return std::all_of(list.begin(), list.end(), [](const InstallStep& step) {
    const bool hasFrom = step.kind == kInstallMove || step.kind == kInstallCopy;
    return IsPlainAbsolutePath(step.to) && (!hasFrom || IsPlainAbsolutePath(step.from));
  });
}

}  // namespace

bool IsTarnwickBundleName(const std::string& name) {
  if (!name.starts_with(kProductName) && !name.starts_with(kFormerProductName)) return false;
  return name.ends_with(kBundleSuffix);
}

bool InstallPlanTouchesOnlyTarnwick(const InstallPlan& plan) {
  if (plan.steps.empty() || !PlanPathsSafe(plan)) return false;
  if (!PathsPlain(plan.prepare) || !PathsPlain(plan.steps) || !PathsPlain(plan.commit)) return false;
  // The elevated script hands the backup folder back to the user with chown -R.
  if (!plan.backup.empty() && !(IsPlainAbsolutePath(plan.backup) && IsBackupFolder(plan.backup))) {
    return false;
  }
  for (const auto* list : {&plan.prepare, &plan.steps, &plan.commit}) {
    for (const InstallStep& step : *list) {
      if (!StepPasses(plan, step)) return false;
    }
  }
  return true;
}

}  // namespace brindle
