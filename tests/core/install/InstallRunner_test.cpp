/*
 * Runs plans against an in-memory file system and checks what is left after success, after a
 * single failure and after a cut-off. Scenarios pairs a starting state with a plan; RunScenario
 * picks the install or the recovery runner. Each run works on a copy of the start, first without
 * faults to count the calls, then once for each call that can fail. Recovery plans are computed
 * from the state found at that moment, so they must be made after the damage and before the run.
 */
#include "core/install/InstallRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/install/InstallPlan.h"
#include "support/MemoryInstallFileSystem.h"

namespace {

using brindle::InstallPlan;
using brindle::InstallRunResult;
using brindle::InstallStep;

// The second copy has another folder and another bundle name than the one in use, so a test can
// tell from a path alone which bundle ended up where.
const std::string kPlugins = "/Ai/Plug-ins";
const std::string kExtra = "/Extra";
const std::string kInUse = "/Ai/Plug-ins/Tarnwick.aip";
const std::string kSecond = "/Extra/Brindle.aip";
const std::string kNew = "/tmp/new/Tarnwick.aip";
const std::string kBackup = "/S/Backup/Ai";
// Must stay equal to the backup path plus ".incoming", which is the folder the planners derive
// themselves.
const std::string kIncoming = "/S/Backup/Ai.incoming";

// A plug-in bundle: a folder with two files that name where they came from.
void AddBundle(MemoryInstallFileSystem& fs, const std::string& path, const std::string& tag) {
  fs.AddFile(path + "/Contents/Info.plist", tag);
  fs.AddFile(path + "/Contents/MacOS/Tarnwick", tag + " binary");
}

// One Illustrator with the plug-in in use, a second copy in an additional folder, the backup of
// an earlier change, and a new build unpacked in a temporary folder.
MemoryInstallFileSystem Computer(bool withInUse = true, bool withSecond = true) {
  MemoryInstallFileSystem fs;
  // Both folders are added on their own, so they exist even when a test asks for no bundles in
  // them.
  fs.AddFolder(kPlugins);
  fs.AddFolder(kExtra);
  if (withInUse) AddBundle(fs, kInUse, "in use");
  if (withSecond) AddBundle(fs, kSecond, "second");
  // The content "older" marks the earlier backup, so a test can tell it from one that a commit has
  // put in its place.
  AddBundle(fs, kBackup + "/1/Tarnwick.aip", "older");
  AddBundle(fs, kNew, "new");
  return fs;
}

bool IsBundleName(const std::string& name) {
  // The length is tested first because size() - 4 would wrap around for a shorter name. The dot
  // rule and the ending both keep ".Tarnwick.aip.part" out, so an unfinished copy never counts as
  // installed.
  return name.size() > 4 && name[0] != '.' && name.compare(name.size() - 4, 4, ".aip") == 0;
}

// The facade's view of one Illustrator: the copies found, and the bundles in the incoming
// folder's numbered entries, lowest first.
std::vector<std::string> CopiesIn(const MemoryInstallFileSystem& fs) {
  std::vector<std::string> copies;
  for (const std::string& folder : {kPlugins, kExtra}) {
    for (const std::string& name : fs.Children(folder)) {
      if (IsBundleName(name)) copies.push_back(folder + "/" + name);
    }
  }
  return copies;
}

std::vector<std::string> SetAsideIn(const MemoryInstallFileSystem& fs) {
  // Sorting by number puts entry 2 before entry 10; sorted as text, "10" would come first and
  // recovery could put back the wrong bundle.
  std::map<long, std::string> entries;
  for (const std::string& entry : fs.Children(kIncoming)) {
    // strtol gives 0 for a name that does not start with a number, so such folders are passed
    // over.
    const long number = std::strtol(entry.c_str(), nullptr, 10);
    if (number > 0) entries[number] = entry;
  }
  std::vector<std::string> setAside;
  for (const auto& [number, entry] : entries) {
    for (const std::string& name : fs.Children(kIncoming + "/" + entry)) {
      if (!IsBundleName(name)) continue;
      setAside.push_back(kIncoming + "/" + entry + "/" + name);
      // One bundle per entry is enough, as the planners give each copy an entry of its own.
      break;
    }
  }
  return setAside;
}

InstallPlan RecoveryPlanFor(const MemoryInstallFileSystem& fs) {
  // The bundle goes back to the main plug-in folder, and both folders are scanned for part files.
  // The folder's existence is passed separately, because an incoming folder can exist with no
  // bundle in it.
  return brindle::PlanRecovery(CopiesIn(fs), SetAsideIn(fs), fs.IsFolder(kIncoming), {kExtra, kPlugins}, kPlugins,
                               kBackup, true);
}

// The files under a folder, keyed by their path inside it.
std::map<std::string, std::string> FilesUnder(const MemoryInstallFileSystem& fs, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& [path, contents] : fs.Files()) {
    // The added slash keeps "/S/Backup/Ai.incoming" from counting as part of "/S/Backup/Ai". Keys
    // keep their leading slash, such as "/1/Tarnwick.aip/Contents/Info.plist".
    if (path.rfind(folder + "/", 0) == 0) files[path.substr(folder.size())] = contents;
  }
  return files;
}

// The start is never run on directly; each run copies it, so one scenario can serve many failures.
struct Scenario {
  std::string name;
  MemoryInstallFileSystem start;
  InstallPlan plan;
  bool recovery = false;
};

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> scenarios;
  scenarios.push_back(
      {"install, no copies", Computer(false, false), brindle::PlanInstall(kNew, kPlugins, {}, kBackup)});
  scenarios.push_back(
      {"update, one copy", Computer(true, false), brindle::PlanInstall(kNew, kPlugins, {kInUse}, kBackup)});
  scenarios.push_back(
      {"update, two copies", Computer(), brindle::PlanInstall(kNew, kPlugins, {kInUse, kSecond}, kBackup)});
  scenarios.push_back({"removal", Computer(), brindle::PlanRemove({kInUse, kSecond}, kBackup)});

  // An install that stopped during its copy: the old bundle is set aside and a part file is left
  // behind. Recovery clears the part file and puts the bundle back.
  MemoryInstallFileSystem cutOff = Computer(false, false);
  AddBundle(cutOff, kIncoming + "/1/Tarnwick.aip", "in use");
  cutOff.AddFile(kPlugins + "/.Tarnwick.aip.part/Contents/Info.plist", "partial");
  scenarios.push_back({"recovery that puts the bundle back", cutOff, RecoveryPlanFor(cutOff), true});

  // An install that finished its steps but not its commit: the new bundle is in place, so only the
  // swap remains.
  MemoryInstallFileSystem beforeSwap = Computer(false, true);
  AddBundle(beforeSwap, kInUse, "new");
  AddBundle(beforeSwap, kIncoming + "/1/Tarnwick.aip", "in use");
  scenarios.push_back({"recovery that finishes the swap", beforeSwap, RecoveryPlanFor(beforeSwap), true});

  // Entry 1 goes back into the plug-in folder, and entry 2 becomes the new backup.
  MemoryInstallFileSystem twoAside = Computer(false, false);
  AddBundle(twoAside, kIncoming + "/1/Tarnwick.aip", "in use");
  AddBundle(twoAside, kIncoming + "/2/Brindle.aip", "second");
  scenarios.push_back({"recovery that puts one of two back", twoAside, RecoveryPlanFor(twoAside), true});
  return scenarios;
}

InstallRunResult RunScenario(const Scenario& scenario, MemoryInstallFileSystem& fs) {
  return scenario.recovery ? brindle::RunRecoveryPlan(scenario.plan, fs) : brindle::RunInstallPlan(scenario.plan, fs);
}

// What a recovery whose step failed must leave: the start with only the clean-up and the commit.
std::map<std::string, std::string> StartWithoutSteps(const Scenario& scenario) {
  MemoryInstallFileSystem fs = scenario.start;
  InstallPlan withoutSteps = scenario.plan;
  // Only the recovery runner can be used like this, since it accepts a plan without steps where
  // RunInstallPlan refuses one.
  withoutSteps.steps.clear();
  brindle::RunRecoveryPlan(withoutSteps, fs);
  return fs.Files();
}

TEST(RunInstallPlan, EveryScenarioSucceedsWithoutFaults) {
  for (const Scenario& scenario : Scenarios()) {
    SCOPED_TRACE(scenario.name);
    MemoryInstallFileSystem fs = scenario.start;
    const InstallRunResult result = RunScenario(scenario, fs);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.backupNotReplaced);
    EXPECT_FALSE(fs.Exists(kIncoming));
    EXPECT_FALSE(fs.Exists(kPlugins + "/.Tarnwick.aip.part"));
    // A removal installs nothing, and a recovery that only swaps leaves the path empty, so there
    // is no bundle to look for.
    if (!scenario.plan.installed.empty()) {
      EXPECT_TRUE(fs.IsFolder(scenario.plan.installed));
    }
  }
}

TEST(RunInstallPlan, AFailureAnywhereIsUndoneOrLeavesTheChangeWhole) {
  for (const Scenario& scenario : Scenarios()) {
    MemoryInstallFileSystem reference = scenario.start;
    RunScenario(scenario, reference);
    const InstallPlan& plan = scenario.plan;
    // The runner makes one changing call per plan step, which lets a call number be mapped to its
    // section. Updating one copy takes 2 prepare, 5 main and 2 commit steps, so calls 0 and 1
    // belong to prepare, 2 to 6 to the steps, and 7 and 8 to the commit.
    const std::size_t beforeCommit = plan.prepare.size() + plan.steps.size();
    ASSERT_EQ(reference.calls(), beforeCommit + plan.commit.size()) << scenario.name;

    for (std::size_t k = 0; k < reference.calls(); ++k) {
      SCOPED_TRACE(scenario.name + ", call " + std::to_string(k) + ": " + reference.changes()[k]);
      MemoryInstallFileSystem fs = scenario.start;
      // Only call k fails; the calls after it work again, so the undo has a chance to succeed.
      fs.FailCall(k);
      const InstallRunResult result = RunScenario(scenario, fs);

      if (k < plan.prepare.size()) {
        // Prepare only clears leftovers: the install runner stops, a recovery carries on.
        EXPECT_EQ(result.ok, scenario.recovery);
        EXPECT_EQ(result.stoppedBeforeSteps, !scenario.recovery);
        EXPECT_TRUE(result.restored);
        if (scenario.recovery) {
          // The part file whose removal failed may still lie there, so only the bundles and the
          // backup are compared, not all files.
          EXPECT_EQ(CopiesIn(fs), CopiesIn(reference));
          EXPECT_EQ(FilesUnder(fs, kBackup), FilesUnder(reference, kBackup));
        } else {
          // failedStep counts within the section that failed: here it is an index into prepare,
          // further down into steps. With two prepare steps, a failure at call 4 is step 2.
          EXPECT_EQ(result.failedStep, k);
          EXPECT_EQ(fs.Files(), scenario.start.Files());
        }
      } else if (k < beforeCommit) {
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.stoppedBeforeSteps);
        EXPECT_TRUE(result.restored);
        EXPECT_EQ(result.failedStep, k - plan.prepare.size());
        EXPECT_FALSE(result.backupNotReplaced);
        // Comparing files and not folders matters here, because folders made before the failure
        // are not removed. A recovery does not stop at the failed step's undo; it still commits,
        // so its result is compared with a run that had no steps.
        EXPECT_EQ(fs.Files(), scenario.recovery ? StartWithoutSteps(scenario) : scenario.start.Files());
      } else {
        // Once the steps are done, an install counts as successful even if the backup could not be
        // replaced. A recovery reports the same failure as not ok.
        EXPECT_EQ(result.ok, !scenario.recovery);
        EXPECT_TRUE(result.backupNotReplaced);
        // The change stands; the next recovery finishes the swap. (After a removal it cannot tell
        // the set-aside copies from those of a cut-off install, and puts one back.)
        EXPECT_TRUE(brindle::RunRecoveryPlan(RecoveryPlanFor(fs), fs).ok);
        EXPECT_FALSE(fs.Exists(kIncoming));
        if (!plan.installed.empty()) {
          EXPECT_EQ(fs.Files(), reference.Files());
        }
      }
    }
  }
}

TEST(RunInstallPlan, AFailingUndoIsReportedAndTheOthersStillRun) {
  MemoryInstallFileSystem fs = Computer();
  const InstallPlan plan = brindle::PlanInstall(kNew, kPlugins, {kInUse, kSecond}, kBackup);
  // The failure is chosen by the text of the call, so it hits this copy wherever it comes in the
  // order.
  fs.FailOperation("copy " + kNew + " " + kPlugins + "/.Tarnwick.aip.part");
  fs.FailOperation("move " + kIncoming + "/2/Brindle.aip " + kSecond);

  const InstallRunResult result = brindle::RunInstallPlan(plan, fs);
  EXPECT_FALSE(result.ok);
  // Two copies take steps 0 to 3 and the mkdir of the target takes step 4, so the copy is step 5.
  EXPECT_EQ(result.failedStep, 5u);
  EXPECT_FALSE(result.restored);
  const std::vector<std::string> changes = fs.changes();
  // The last three calls are the clean-up: first the partial item, then the moves back, newest
  // first. The failing one is logged too, and the one after it still runs.
  const std::vector<std::string> tail(changes.end() - 3, changes.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "remove " + kPlugins + "/.Tarnwick.aip.part",
                      "move " + kIncoming + "/2/Brindle.aip " + kSecond,
                      "move " + kIncoming + "/1/Tarnwick.aip " + kInUse,
                  }));
  EXPECT_TRUE(fs.IsFolder(kInUse));
  // Its move back failed, so this bundle is still in the incoming folder, and restored is false to
  // tell the caller so.
  EXPECT_FALSE(fs.Exists(kSecond));
}

TEST(RunInstallPlan, ATakenDestinationFailsBeforeTheCall) {
  // A bundle that is not among the copies stands where the new one should go.
  MemoryInstallFileSystem fs = Computer();
  // Only the second copy is listed, so nothing moves the bundle in kInUse out of the way. The
  // final move, step 4 after mkdir, move, mkdir and copy, finds its destination taken.
  const InstallPlan plan = brindle::PlanInstall(kNew, kPlugins, {kSecond}, kBackup);
  const auto start = fs.Files();
  const InstallRunResult result = brindle::RunInstallPlan(plan, fs);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.restored);
  EXPECT_EQ(result.failedStep, 4u);
  EXPECT_EQ(fs.Files(), start);
  // The runner looks at the destination before it moves, so the refused move never appears among
  // the calls.
  for (const std::string& line : fs.changes()) EXPECT_NE(line, "move " + kPlugins + "/.Tarnwick.aip.part " + kInUse);

  // A copy onto a taken name is not tried, and what stands there is not removed.
  MemoryInstallFileSystem taken = Computer(false, false);
  AddBundle(taken, kPlugins + "/.Tarnwick.aip.part", "someone else's");
  InstallPlan noPrepare = brindle::PlanInstall(kNew, kPlugins, {}, kBackup);
  // The prepare list would delete the part item before the copy could meet it.
  noPrepare.prepare.clear();
  EXPECT_FALSE(brindle::RunInstallPlan(noPrepare, taken).ok);
  // The log ends after the mkdir: neither the copy nor a removal was tried. Clearing up here would
  // delete something the runner did not create.
  EXPECT_EQ(taken.changes(), std::vector<std::string>{"mkdir " + kPlugins});
  EXPECT_TRUE(taken.IsFile(kPlugins + "/.Tarnwick.aip.part/Contents/Info.plist"));
}

TEST(RunInstallPlan, AFailedCopyClearsItsPartialItem) {
  MemoryInstallFileSystem fs = Computer(false, false);
  // Makes a failing copy leave an item behind, as a real copy does when it breaks off halfway.
  fs.LeavePartialCopies();
  fs.FailOperation("copy " + kNew + " " + kPlugins + "/.Tarnwick.aip.part");
  const InstallRunResult result = brindle::RunInstallPlan(brindle::PlanInstall(kNew, kPlugins, {}, kBackup), fs);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.restored);
  EXPECT_FALSE(fs.Exists(kPlugins + "/.Tarnwick.aip.part"));

  // In a recovery a failed copy is left alone.
  MemoryInstallFileSystem recovering = Computer(false, false);
  recovering.LeavePartialCopies();
  recovering.FailOperation("copy " + kNew + " " + kPlugins + "/.Tarnwick.aip.part");
  // Built by hand, as the recovery plans tested here contain mkdir, move and remove steps but no
  // copy.
  InstallPlan copyOnly;
  copyOnly.steps = {{brindle::kInstallCopy, kNew, kPlugins + "/.Tarnwick.aip.part"}};
  EXPECT_FALSE(brindle::RunRecoveryPlan(copyOnly, recovering).ok);
  EXPECT_TRUE(recovering.Exists(kPlugins + "/.Tarnwick.aip.part"));
}

TEST(RunInstallPlan, RefusesAPlanWithoutSteps) {
  // The second plan does have a prepare step, and the empty log shows that not even this runs.
  // Here restored is false, unlike after a failed prepare step, where it is true.
  for (const InstallPlan& plan : {InstallPlan{}, brindle::PlanRemove({}, kBackup)}) {
    MemoryInstallFileSystem fs = Computer();
    const InstallRunResult result = brindle::RunInstallPlan(plan, fs);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stoppedBeforeSteps);
    EXPECT_FALSE(result.restored);
    EXPECT_TRUE(fs.log().empty());
  }
}

TEST(RunInstallPlan, AnUnknownStepKindFails) {
  const InstallStep unknown{brindle::InstallStepKind(9), "", "/Ai/Plug-ins/x"};
  InstallPlan inPrepare = brindle::PlanInstall(kNew, kPlugins, {}, kBackup);
  inPrepare.prepare.push_back(unknown);
  MemoryInstallFileSystem fs = Computer(false, false);
  InstallRunResult result = brindle::RunInstallPlan(inPrepare, fs);
  EXPECT_TRUE(result.stoppedBeforeSteps);
  // An install plan has two prepare steps of its own, so the added one has index 2.
  EXPECT_EQ(result.failedStep, 2u);

  InstallPlan inSteps = brindle::PlanInstall(kNew, kPlugins, {kInUse}, kBackup);
  // Placed right after the first copy was set aside, so the undo has a real move to take back.
  inSteps.steps.insert(inSteps.steps.begin() + 2, unknown);
  fs = Computer(true, false);
  result = brindle::RunInstallPlan(inSteps, fs);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedStep, 2u);
  EXPECT_TRUE(result.restored);
  EXPECT_EQ(fs.Files(), Computer(true, false).Files());

  InstallPlan inCommit = brindle::PlanInstall(kNew, kPlugins, {kInUse}, kBackup);
  // The unknown step stands ahead of the removal of the old backup. By then the new bundle is in
  // place, so the install still succeeds and only reports the backup as not replaced.
  inCommit.commit.insert(inCommit.commit.begin(), unknown);
  fs = Computer(true, false);
  result = brindle::RunInstallPlan(inCommit, fs);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.backupNotReplaced);
  EXPECT_TRUE(fs.Exists(kBackup + "/1/Tarnwick.aip"));

  // A recovery passes an unknown prepare step over.
  InstallPlan recovery;
  // A recovery treats prepare as optional tidying, so the commit after it still runs, and its
  // remove is the only change.
  recovery.prepare = {unknown};
  recovery.commit = {{brindle::kInstallRemove, "", kIncoming}};
  fs = Computer();
  result = brindle::RunRecoveryPlan(recovery, fs);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(fs.changes(), std::vector<std::string>{"remove " + kIncoming});
}

TEST(RunRecoveryPlan, AFailedStepStillRunsTheCommit) {
  MemoryInstallFileSystem fs = Computer(false, false);
  AddBundle(fs, kIncoming + "/1/Tarnwick.aip", "in use");
  AddBundle(fs, kIncoming + "/2/Brindle.aip", "second");
  // Step 0 makes the folder and step 1 moves the bundle back, so failedStep is 1.
  fs.FailOperation("move " + kIncoming + "/1/Tarnwick.aip " + kInUse);
  const InstallRunResult result = brindle::RunRecoveryPlan(RecoveryPlanFor(fs), fs);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.restored);
  EXPECT_EQ(result.failedStep, 1u);
  EXPECT_FALSE(result.backupNotReplaced);
  // The bundle that could not be put back is not lost: the swap made it the backup in place of
  // "older".
  EXPECT_EQ(FilesUnder(fs, kBackup).at("/1/Tarnwick.aip/Contents/Info.plist"), "in use");
  EXPECT_FALSE(fs.Exists(kIncoming));
}

// A change cut off at any point (the process dies: nothing after that call happens) and then
// recovered leaves a plug-in in place, no leftovers, every bundle somewhere, and the earlier
// backup untouched unless the change had reached its commit.
TEST(RunRecoveryPlan, RecoversAChangeCutOffAnywhere) {
  for (const Scenario& scenario : Scenarios()) {
    // Only first-time changes are cut off here; recovery is what the test applies afterwards.
    if (scenario.recovery) continue;
    MemoryInstallFileSystem reference = scenario.start;
    RunScenario(scenario, reference);
    const std::size_t beforeCommit = scenario.plan.prepare.size() + scenario.plan.steps.size();
    std::multiset<std::string> bundlesBefore;
    for (const auto& [path, contents] : scenario.start.Files()) {
      // The earlier backup is left out, because a change that reached its commit may rightly have
      // deleted it. Every other bundle has to turn up somewhere.
      if (path.rfind(kBackup + "/", 0) != 0) bundlesBefore.insert(contents);
    }

    // The last value of k lies past the final call, so it also covers a change that ran to its end
    // before recovery.
    for (std::size_t k = 0; k <= reference.calls(); ++k) {
      SCOPED_TRACE(scenario.name + ", cut off at call " + std::to_string(k));
      MemoryInstallFileSystem fs = scenario.start;
      // Everything from call k on fails, the runner's own undo included, so the disk stays as it
      // was at that moment.
      fs.FailFromCall(k);
      RunScenario(scenario, fs);

      MemoryInstallFileSystem after;
      // Copying the files into a new file system drops the injected faults, as if the program had
      // started again. Folders without files are not carried over.
      for (const auto& [path, contents] : fs.Files()) after.AddFile(path, contents);
      EXPECT_TRUE(brindle::RunRecoveryPlan(RecoveryPlanFor(after), after).ok);

      EXPECT_FALSE(after.Exists(kIncoming));
      EXPECT_FALSE(after.Exists(kPlugins + "/.Tarnwick.aip.part"));
      // A plug-in has to be in place only if there was one before and the plan was to install; a
      // removal may leave none.
      if (!CopiesIn(scenario.start).empty() && !scenario.plan.installed.empty()) {
        EXPECT_FALSE(CopiesIn(after).empty());
      }
      std::multiset<std::string> bundlesAfter;
      for (const auto& [path, contents] : after.Files()) bundlesAfter.insert(contents);
      // std::includes needs both ranges sorted, which a multiset provides, and it counts
      // duplicates.
      EXPECT_TRUE(std::includes(bundlesAfter.begin(), bundlesAfter.end(), bundlesBefore.begin(), bundlesBefore.end()));
      const bool foldersAsBefore = FilesUnder(after, kPlugins) == FilesUnder(scenario.start, kPlugins) &&
                                   FilesUnder(after, kExtra) == FilesUnder(scenario.start, kExtra);
      // If the plug-in folders look as they did before, the change had no effect and must not have
      // cost the old backup. With two copies set aside, only one goes back and the other becomes
      // the backup, so that case is left out.
      if (k < beforeCommit && foldersAsBefore) {
        EXPECT_EQ(FilesUnder(after, kBackup), FilesUnder(scenario.start, kBackup));
      }
    }
  }
}

TEST(RunRecoveryPlan, AnUndoneChangeKeepsTheLastBackup) {
  MemoryInstallFileSystem fs = Computer(true, false);
  const auto start = fs.Files();
  fs.FailOperation("copy " + kNew + " " + kPlugins + "/.Tarnwick.aip.part");
  ASSERT_TRUE(brindle::RunInstallPlan(brindle::PlanInstall(kNew, kPlugins, {kInUse}, kBackup), fs).restored);
  // The undo moved the bundle back but left its numbered folder, so the incoming folder exists
  // with no bundle in it.
  ASSERT_TRUE(fs.IsFolder(kIncoming + "/1"));

  EXPECT_TRUE(brindle::RunRecoveryPlan(RecoveryPlanFor(fs), fs).ok);
  EXPECT_FALSE(fs.Exists(kIncoming));
  // Swapping that empty folder in would have destroyed the only backup; recovery removes it, and
  // the files match the start, "older" included.
  EXPECT_EQ(fs.Files(), start);
}

}  // namespace
