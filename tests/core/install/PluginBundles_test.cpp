/*
 * Checks the test that decides whether an install plan keeps to the plug-in's own bundles and
 * backup folders. Plans from the planning functions must pass, apart from recovery plans and empty
 * ones. After that a good plan is spoiled in one way at a time and must be refused. The paths are
 * plain text here: no test creates a file or runs a plan.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/install/InstallPlan.h"
#include "core/install/PluginBundles.h"

namespace brindle {
namespace {

// The match minds upper and lower case and needs the .aip ending. The hidden .part name is no
// bundle name, so a half-made copy does not pass for an installed bundle.
TEST(PluginBundles, KnowsTheBundleNames) {
  const std::pair<const char*, bool> cases[] = {
      {"Tarnwick.aip", true},  {"Tarnwick Beta.aip", true},   {"Brindle.aip", true},   {"Brindle 2.aip", true},
      {"tarnwick.aip", false}, {"Tarnwick.aipx", false},      {"Tarnwick.AIP", false}, {"Tarnwick", false},
      {"Brindle", false},      {".Tarnwick.aip.part", false}, {"Other.aip", false},    {"", false},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IsTarnwickBundleName(name), expected);
  }
}

const std::string kBackup = "/home/ana/.local/share/Tarnwick/Backup/Adobe Illustrator 2024";
// Built from kBackup, which must stay above it: constants in one file are initialised in the order
// they are written.
const std::string kIncoming = kBackup + ".incoming";
const std::string kPlugins = "/opt/Adobe Illustrator 2024/Plug-ins";
const std::string kExtra = "/home/ana/Shared Plug-ins";
const std::string kBundle = "/tmp/tw-x1/unpacked/Tarnwick.aip";

// Its copies come from two different folders, so the plan has a backup and a commit for the cases
// below to spoil. Each call builds a fresh plan.
InstallPlan Install() {
  return PlanInstall(kBundle, kPlugins, {kPlugins + "/Tarnwick.aip", kExtra + "/Brindle Beta.aip"}, kBackup);
}

TEST(PluginBundles, PlannedInstallsAndRemovalsTouchOnlyTheirOwnItems) {
  ASSERT_FALSE(Install().steps.empty());
  EXPECT_TRUE(InstallPlanTouchesOnlyTarnwick(Install()));
  EXPECT_TRUE(InstallPlanTouchesOnlyTarnwick(PlanInstall(kBundle, kExtra, {}, kBackup)));
  EXPECT_TRUE(InstallPlanTouchesOnlyTarnwick(PlanRemove({kExtra + "/Tarnwick.aip"}, kBackup)));
  // Unlike bundle names, the Tarnwick and Backup folder names are accepted in another case.
  const std::string otherCase = "/Users/Ana/Library/Application Support/TARNWICK/backup/Ai 2025";
  EXPECT_TRUE(InstallPlanTouchesOnlyTarnwick(PlanRemove({kExtra + "/Tarnwick.aip"}, otherCase)));

  // Putting a bundle back out of the backup is recovery's business, not an elevated plan's.
  const InstallPlan recovery =
      PlanRecovery({}, {kIncoming + "/1/Tarnwick.aip"}, true, {kPlugins}, kPlugins, kBackup, true);
  // An empty plan is refused as well, so without this check the refusal below could come from the
  // wrong cause.
  ASSERT_FALSE(recovery.steps.empty());
  EXPECT_FALSE(InstallPlanTouchesOnlyTarnwick(recovery));

  // A plan that sets nothing aside has no backup of its own: it may clear an incoming folder's
  // leftovers but neither remove nor swap in a backup.
  const std::string other = InstallFolderOf(kBackup) + "/Other";
  for (const InstallStep& extra :
       {InstallStep{kInstallRemove, "", other}, InstallStep{kInstallMove, other + ".incoming", other}}) {
    // The same plan passes above without the extra step, so that step alone causes the refusal.
    // The swap pairs a folder with its own .incoming name and is still refused, because this plan
    // has no backup.
    InstallPlan fresh = PlanInstall(kBundle, kExtra, {}, kBackup);
    ASSERT_EQ(fresh.backup, "");
    fresh.commit.push_back(extra);
    EXPECT_FALSE(InstallPlanTouchesOnlyTarnwick(fresh)) << extra.to;
  }
  EXPECT_FALSE(InstallPlanTouchesOnlyTarnwick(PlanRemove({}, kBackup)));
  EXPECT_FALSE(InstallPlanTouchesOnlyTarnwick(InstallPlan{}));
}

struct Mutation {
  const char* name;
  std::function<void(InstallPlan&)> apply;
};

// Remove and mkdir steps carry their path in to and leave from empty.
InstallStep Step(InstallStepKind kind, const std::string& from, const std::string& to) { return {kind, from, to}; }

// Each case spoils a good install plan in one way that would let root's rm -rf, mv, mkdir -p or
// chown -R reach something that is not the plug-in's.
TEST(PluginBundles, RefusesPlansThatReachAnythingElse) {
  // Many cases differ from an allowed step by a single detail. A trailing slash makes the system
  // follow a link to the folder behind it, and a backslash is an ordinary character in a POSIX
  // name, so Tarnwick\Backup\x is one item in /home/ana and not something inside a Backup folder.
  const Mutation cases[] = {
      {"unknown step kind", [](InstallPlan& p) { p.steps.push_back(Step(InstallStepKind(7), "", kPlugins + "/x")); }},
      {"remove a system file", [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", "/etc/passwd")); }},
      {"remove the Backup folder itself",
       [](InstallPlan& p) { p.commit.push_back(Step(kInstallRemove, "", InstallFolderOf(kBackup))); }},
      {"remove inside a backup folder",
       [](InstallPlan& p) { p.commit.push_back(Step(kInstallRemove, "", kBackup + "/1")); }},
      {"remove a bundle in place",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", kPlugins + "/Tarnwick.aip")); }},
      {"remove through a trailing slash",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", kExtra + "/.Tarnwick.aip.part/")); }},
      {"remove with an empty name",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", kExtra + "//.Tarnwick.aip.part")); }},
      {"remove with backslashes the shell reads as one name",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", "/home/ana/Tarnwick\\Backup\\x")); }},
      {"remove a drive path the shell reads as relative",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", "C:\\Tarnwick\\Backup\\x")); }},
      {"make a folder elsewhere", [](InstallPlan& p) { p.steps.push_back(Step(kInstallMkdir, "", "/etc/nologin")); }},
      {"move a foreign item aside",
       [](InstallPlan& p) { p.steps.push_back(Step(kInstallMove, "/etc/shadow", kIncoming + "/3/shadow")); }},
      {"move a bundle aside under another name",
       [](InstallPlan& p) { p.steps.push_back(Step(kInstallMove, kExtra + "/Tarnwick.aip", kIncoming + "/3/x")); }},
      {"move a bundle through a trailing slash",
       [](InstallPlan& p) {
         p.steps.push_back(Step(kInstallMove, kExtra + "/Tarnwick.aip/", kIncoming + "/3/Tarnwick.aip"));
       }},
      {"move a bundle out of the backup",
       [](InstallPlan& p) {
         // The source is the plan's own and has a bundle's name, but moving out of the backup is
         // refused, as for the recovery plan above.
         p.steps.push_back(Step(kInstallMove, kIncoming + "/1/Tarnwick.aip", "/etc/Tarnwick.aip"));
       }},
      {"swap in another Illustrator's backup",
       [](InstallPlan& p) { p.commit.back().from = InstallFolderOf(kBackup) + "/Other.incoming"; }},
      {"swap in another Illustrator's backup, both sides",
       [](InstallPlan& p) {
         const std::string other = InstallFolderOf(kBackup) + "/Other";
         // Both sides fit each other here, so comparing from with to is not enough: the swap has
         // to be tied to the plan's own backup.
         p.commit.back() = Step(kInstallMove, other + ".incoming", other);
       }},
      {"remove another Illustrator's backup in the commit",
       [](InstallPlan& p) { p.commit.front().to = InstallFolderOf(kBackup) + "/Other"; }},
      {"clear another Illustrator's incoming folder",
       [](InstallPlan& p) { p.prepare.front().to = InstallFolderOf(kBackup) + "/Other.incoming"; }},
      {"swap the wrong way round", [](InstallPlan& p) { std::swap(p.commit.back().from, p.commit.back().to); }},
      {"place the part in another folder", [](InstallPlan& p) { p.steps.back().to = "/etc/Tarnwick.aip"; }},
      {"copy onto a foreign name",
       [](InstallPlan& p) { p.steps.push_back(Step(kInstallCopy, kBundle, "/etc/cron.d/job")); }},
      {"copy a foreign item",
       [](InstallPlan& p) { p.steps.push_back(Step(kInstallCopy, "/etc/shadow", kPlugins + "/.Tarnwick.aip.part")); }},
      {"hand a system folder to the user", [](InstallPlan& p) { p.backup = "/etc"; }},
      {"hand a backup folder through a trailing slash", [](InstallPlan& p) { p.backup = kBackup + "/"; }},
      {"control byte",
       [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", kPlugins + "\n/.Tarnwick.aip.part")); }},
      {"parent name", [](InstallPlan& p) { p.prepare.push_back(Step(kInstallRemove, "", kBackup + "/../x")); }},
  };
  for (const Mutation& c : cases) {
    SCOPED_TRACE(c.name);
    // The unspoiled plan is shown to pass in the test above, so a refusal here is due to the
    // mutation.
    InstallPlan plan = Install();
    c.apply(plan);
    EXPECT_FALSE(InstallPlanTouchesOnlyTarnwick(plan));
  }
}

}  // namespace
}  // namespace brindle
