// The install engine on real folders: plans from the core, checked, then run through the POSIX
// file system or handed back as the elevated script; recovery of cut-off changes; the install
// records file.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/install/IllustratorPrefs.h"
#include "core/install/InstallPlan.h"
#include "core/install/InstallRecords.h"
#include "core/install/InstallRunner.h"
#include "core/install/InstallScript.h"
#include "core/install/PluginBundles.h"
#include "facade/Clock.h"
#include "facade/Conversions.h"
#include "facade/PlacePath.h"
#include "facade/Platform.h"
#include "facade/PosixInstallFileSystem.h"
#include "facade/TWManagerCore.h"

namespace {

using brindle::InstallPlan;
using brindle::InstallStep;

// Every path is turned once, where it comes in, into the place of the item it names ("//" and
// "." go as text, links in the folders leading to it are resolved, a link at the item itself is
// the item), so the planners, the scope check and the file system all see the same text. A path
// with a ".." name is not one the manager builds: it stays as it is, and the scope check refuses
// it.
std::string PlacePath(const std::string& path) {
  const std::string marked = "/" + path + "/";
  return marked.find("/../") != std::string::npos ? path : TWEntryPlaceOf(path);
}

std::vector<std::string> PlacePaths(const std::vector<std::string>& paths) {
  std::vector<std::string> places;
  places.reserve(paths.size());
  for (const std::string& path : paths) places.push_back(PlacePath(path));
  return places;
}

bool PlanIsEmpty(const InstallPlan& plan) { return plan.prepare.empty() && plan.steps.empty() && plan.commit.empty(); }

// Recovery may put the lowest set-aside bundle back: it makes the folder the bundle goes to, then
// moves the bundle out of a numbered entry of the incoming folder. The scope check knows that
// move the other way round, as a bundle set aside, so the restore is checked as the move it
// reverses and its folder may be made. Recovery runs its prepare and commit steps even without
// other steps, so the three lists are checked as one.
bool RecoveryTouchesOnlyTarnwick(const InstallPlan& plan) {
  std::vector<std::string> restoreFolders;
  for (const InstallStep& step : plan.steps) {
    if (step.kind == brindle::kInstallMove) restoreFolders.push_back(brindle::InstallFolderOf(step.to));
  }
  InstallPlan checked;
  checked.backup = plan.backup;
  for (const InstallStep& step : plan.prepare) checked.steps.push_back(step);
  for (const InstallStep& step : plan.steps) {
    InstallStep reversed;
    if (step.kind == brindle::kInstallMove && brindle::UndoOfInstallStep(step, reversed)) {
      checked.steps.push_back(reversed);
      continue;
    }
    const bool makesRestoreFolder =
        step.kind == brindle::kInstallMkdir &&
        std::find(restoreFolders.begin(), restoreFolders.end(), step.to) != restoreFolders.end();
    if (!makesRestoreFolder) checked.steps.push_back(step);
  }
  for (const InstallStep& step : plan.commit) checked.steps.push_back(step);
  return brindle::InstallPlanTouchesOnlyTarnwick(checked);
}

// The names in a folder, sorted by their bytes; none when it cannot be listed.
std::vector<std::string> SortedNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

// The bundles set aside in the incoming folder: from each numbered entry (value above 0, lowest
// first, as strtoll reads the name) the first item with a plug-in bundle name.
std::vector<std::string> SetAsideBundles(const std::string& incoming) {
  std::vector<std::pair<long long, std::string>> entries;
  for (const std::string& name : SortedNamesIn(incoming)) {
    const long long number = std::strtoll(name.c_str(), nullptr, 10);
    if (number > 0) entries.emplace_back(number, name);
  }
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> bundles;
  for (const auto& [number, name] : entries) {
    const std::string entry = incoming + "/" + name;
    for (const std::string& item : SortedNamesIn(entry)) {
      if (!brindle::IsTarnwickBundleName(item)) continue;
      bundles.push_back(entry + "/" + item);
      break;
    }
  }
  return bundles;
}

}  // namespace

TWInstallRun TWManagerCore::runInstallOf(const std::optional<std::string>& bundle, const std::string& into,
                                         const std::vector<std::string>& copies, const std::string& backup,
                                         bool elevated, const std::string& owner,
                                         const std::string& placedDigest) const {
  const std::vector<std::string> copyPlaces = PlacePaths(copies);
  const std::string backupPlace = PlacePath(backup);
  InstallPlan plan = bundle ? brindle::PlanInstall(PlacePath(*bundle), PlacePath(into), copyPlaces, backupPlace)
                            : brindle::PlanRemove(copyPlaces, backupPlace);
  // The copies and folders come partly from files the user can write, and an elevated plan runs
  // as the administrator. The path handed back must cross whole, or the caller would record an
  // install it cannot find.
  if (!brindle::InstallPlanTouchesOnlyTarnwick(plan) || !TWIsUtf8(plan.installed)) plan = InstallPlan{};

  TWInstallRun run;
  run.installedPath = plan.installed;
  if (elevated) {
    plan.owner = owner;
    plan.ownerFolder = brindle::InstallFolderOf(backupPlace);
    plan.placedDigest = placedDigest;
    run.script = brindle::InstallPlanShellScript(plan);
    // An emptied script would run as a success; the refusal exits with 1.
    if (!TWIsUtf8(run.script)) {
      run.script = brindle::InstallPlanShellScript(InstallPlan{});
      run.installedPath.clear();
    }
    return run;
  }
  brindle::PosixInstallFileSystem fileSystem;
  const brindle::InstallRunResult result = brindle::RunInstallPlan(plan, fileSystem);
  run.ok = result.ok;
  run.restored = result.restored;
  run.backupNotReplaced = result.backupNotReplaced;
  return run;
}

std::string TWManagerCore::targetFolderForCopies(const std::vector<std::string>& copies, const std::string& plugins) {
  return TWText(brindle::InstallTargetFolder(PlacePaths(copies), PlacePath(plugins)));
}

bool TWManagerCore::recoverInstallWithCopies(const std::vector<std::string>& copies,
                                             const std::vector<std::string>& scan, const std::string& restoreInto,
                                             const std::string& backup, bool writable) const {
  const std::string backupPlace = PlacePath(backup);
  const std::string incoming = brindle::InstallIncomingFolder(backupPlace);
  const bool incomingExists = TWIsFolder(incoming);
  const std::vector<std::string> setAside = incomingExists ? SetAsideBundles(incoming) : std::vector<std::string>{};
  const InstallPlan plan = brindle::PlanRecovery(PlacePaths(copies), setAside, incomingExists, PlacePaths(scan),
                                                 PlacePath(restoreInto), backupPlace, writable);
  if (PlanIsEmpty(plan)) return true;
  if (!RecoveryTouchesOnlyTarnwick(plan)) return false;
  brindle::PosixInstallFileSystem fileSystem;
  return brindle::RunRecoveryPlan(plan, fileSystem).ok;
}

void TWManagerCore::recordInstallOf(const std::string& illustrator, const std::string& app, const std::string& path,
                                    const std::string& version, const std::string& sha256) {
  const brindle::InstallRecord record{illustrator, app, path, version, sha256, TWSecondsNow()};
  const std::lock_guard<std::mutex> lock(filesMutex_);
  std::vector<brindle::InstallRecord> records;
  // A missing, refused or foreign file counts as no records.
  brindle::ReadInstallRecords(ReadWhole(installsPath()), records);
  brindle::PutInstallRecord(records, record);
  writePrivate(installsPath(), brindle::WriteInstallRecords(records));
}

void TWManagerCore::dropInstallOf(const std::string& app) {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  std::vector<brindle::InstallRecord> records;
  brindle::ReadInstallRecords(ReadWhole(installsPath()), records);
  brindle::DropInstallRecord(records, app);
  writePrivate(installsPath(), brindle::WriteInstallRecords(records));
}

void TWManagerCore::alignInstallOf(const std::string& illustrator, const std::string& app, const std::string& path,
                                   const std::string& version) {
  const brindle::InstallRecord inPlace{illustrator, app, path.empty() ? path : PlacePath(path),
                                       version,     "",  TWSecondsNow()};
  const std::lock_guard<std::mutex> lock(filesMutex_);
  std::vector<brindle::InstallRecord> records;
  brindle::ReadInstallRecords(ReadWhole(installsPath()), records);
  if (!brindle::AlignInstallRecord(records, inPlace)) return;
  writePrivate(installsPath(), brindle::WriteInstallRecords(records));
}

bool TWManagerCore::isTarnwickBundleName(const std::string& name) { return brindle::IsTarnwickBundleName(name); }

std::string TWManagerCore::additionalPluginsFolderFromPrefs(const std::optional<std::string>& prefs) {
  return TWText(brindle::AdditionalPluginsFolderFromPrefs(prefs.value_or("")));
}
