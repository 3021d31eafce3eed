// The same plans on real temporary trees, run step by step through the POSIX file system and as
// the elevated shell script (here as the current user), and install runs killed at every step.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/install/InstallPlan.h"
#include "core/install/InstallRunner.h"
#include "core/install/InstallScript.h"
#include "core/install/PluginBundles.h"
#include "facade/PosixInstallFileSystem.h"
#include "support/RealTrees.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;
using realtrees::Snapshot;

// One Illustrator's folders under a temporary root, as the installer lays them out.
struct Tree {
  // The path methods append to this, so it has no trailing slash; Relative() counts on exactly one
  // separator after it.
  std::string root;

  std::string Plugins() const { return root + "/Illustrator/Plug-ins"; }
  std::string Extra() const { return root + "/Extra"; }
  std::string Backup() const { return root + "/Support/Tarnwick/Backup/Illustrator 2024"; }
  // Asked of the installer's own function instead of being spelled out, so the tests follow if
  // that folder is renamed.
  std::string Incoming() const { return InstallIncomingFolder(Backup()); }
  std::string Download() const { return root + "/Download/Tarnwick.aip"; }
  std::string Installed() const { return Plugins() + "/Tarnwick.aip"; }
  std::string OldExtra() const { return Extra() + "/Brindle.aip"; }
  std::string Blocked() const { return root + "/blocked"; }  // a plain file

  // The new build, the previous backup, and the given old copies (each labelled by its name).
  void Make(const std::vector<std::string>& copies) const {
    realtrees::MakeBundle(Download(), "new");
    realtrees::MakeBundle(Backup() + "/1/Tarnwick.aip", "prev");
    fs::create_directories(Plugins());
    fs::create_directories(Extra());
    // A folder cannot be made below a plain file, even by root, so scenes get a dependable failure
    // without touching permissions.
    realtrees::WriteFile(Blocked(), "not a folder");
    // The labels make the two old copies differ in content: "old Tarnwick.aip" for Installed() and
    // "old Brindle.aip" for OldExtra(). A check can then tell which copy ended up where.
    for (const std::string& copy : copies) realtrees::MakeBundle(copy, "old " + InstallNameOf(copy));
  }

  Snapshot Take() const { return realtrees::TakeSnapshot(root); }
  // Cuts the root and one slash: with root "/tmp/t", "/tmp/t/Extra" becomes "Extra". The path must
  // lie below the root; the root itself would make substr throw.
  std::string Relative(const std::string& path) const { return path.substr(root.size() + 1); }
  // An empty result means nothing stands at that path, which is how the checks test for absence.
  Snapshot Item(const Snapshot& snapshot, const std::string& path) const {
    return realtrees::Below(snapshot, Relative(path));
  }
};

// What the bundles look like, taken from a tree made for the purpose.
struct Bundles {
  Snapshot fresh, prev, old, oldExtra;
  // The labels here must match those used in the scenes. Items are snapshotted relative to
  // themselves, so bundles from this scratch tree compare equal to those in other roots and other
  // folders, and the scratch tree can go once the four are taken.
  Bundles() {
    realtrees::TempRoot scratch;
    const Tree tree{scratch.path()};
    tree.Make({tree.Installed(), tree.OldExtra()});
    const Snapshot all = tree.Take();
    fresh = tree.Item(all, tree.Download());
    prev = tree.Item(all, tree.Backup() + "/1/Tarnwick.aip");
    old = tree.Item(all, tree.Installed());
    oldExtra = tree.Item(all, tree.OldExtra());
  }
};

// Built on first use and kept for the whole process. The tests call umask(022) before they get
// here, so the reference bundles are made under the same mask as the trees they are compared with.
const Bundles& Known() {
  static const Bundles bundles;
  return bundles;
}

// Puts the runner's result on the scale of the script's exit status: 1 for a failed run, 2 for an
// install that stands although its backup was not replaced, 0 otherwise. Failure is tested first,
// so it wins over the backup flag.
int StatusOf(const InstallRunResult& result) { return !result.ok ? 1 : result.backupNotReplaced ? 2 : 0; }

// Writes the plan's script beside the tree (not inside it) and runs it with /bin/sh.
int RunScript(const std::string& script, const std::string& where) {
  const std::string path = where + "/install.sh";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the shell opens the file. Truncating lets one folder serve many runs in turn.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << script;
  return realtrees::RunShellScript(path);
}

std::vector<std::string> BundlesIn(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  // With the error_code overload a missing folder gives an empty list instead of an exception;
  // recovery often meets a tree without an incoming folder.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (IsTarnwickBundleName(entry.path().filename().string())) found.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting makes the plans built from this list, and front() in
  // Recover(), repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// Recovery as the installer runs it: every copy found, the set-aside bundles of the incoming
// folder's numbered entries in ascending order, the folders writable.
bool Recover(const Tree& tree) {
  std::vector<std::string> copies = BundlesIn(tree.Plugins());
  for (const std::string& copy : BundlesIn(tree.Extra())) copies.push_back(copy);
  // Passed to the planner separately because the folder can exist with no set-aside bundle in it,
  // and ExpectSettled() wants it gone in that case too.
  const bool incomingExists = fs::is_directory(tree.Incoming());
  std::vector<std::pair<long, std::string>> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(tree.Incoming(), error)) {
    // A name that does not begin with a number gives 0 and is left out. Comparing numbers puts
    // entry 10 after entry 9, where comparing names would put it before 2.
    const long number = std::strtol(entry.path().filename().c_str(), nullptr, 10);
    if (number > 0) entries.emplace_back(number, entry.path().string());
  }
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> setAside;
  for (const auto& [number, entry] : entries) {
    const std::vector<std::string> inside = BundlesIn(entry);
    // One bundle is taken per entry, the first by name; an entry without a bundle, such as one
    // made just before the kill, adds nothing.
    if (!inside.empty()) setAside.push_back(inside.front());
  }
  const InstallPlan plan = PlanRecovery(copies, setAside, incomingExists, {tree.Extra(), tree.Plugins()},
                                        tree.Plugins(), tree.Backup(), true);
  // Nothing left to do counts as recovered, and the runner is not asked to run an empty plan.
  if (plan.prepare.empty() && plan.steps.empty() && plan.commit.empty()) return true;
  PosixInstallFileSystem posix;
  return RunRecoveryPlan(plan, posix).ok;
}

// The callbacks take the tree as an argument because each scene is built twice, under two roots.
// They must derive every path from that argument and keep no state between calls.
struct Scene {
  const char* name;
  // Called before Tree::Make(), so it may also put things on disk that Make() knows nothing about,
  // as the recovery scene does; Make() then adds to what is there.
  std::function<std::vector<std::string>(const Tree&)> copies;  // the old copies the tree holds
  std::function<InstallPlan(const Tree&)> plan;
  // Picks RunRecoveryPlan over RunInstallPlan, and turns the script half of the test into a check
  // that the script refuses.
  bool recovery;
  // Expected status on the scale of StatusOf().
  int status;
  std::function<void(const Tree&, const Snapshot&)> check;  // on the tree after the run
};

// GoogleTest finds this by argument-dependent lookup and shows the name in messages; otherwise it
// would dump the struct's bytes.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

std::vector<std::string> NoCopies(const Tree&) { return {}; }
std::vector<std::string> OneCopy(const Tree& t) { return {t.Installed()}; }
// The order matters: the first copy goes to backup entry 1 and the second to entry 2, and the
// checks look for them there.
std::vector<std::string> TwoCopies(const Tree& t) { return {t.Installed(), t.OldExtra()}; }

// The new build goes where the old copies point: to the plug-ins folder when there are none or the
// first is there, but to Extra when the only copy is OldExtra(). The scene with a foreign bundle
// in Extra relies on this.
InstallPlan Update(const Tree& t, const std::vector<std::string>& copies) {
  return PlanInstall(t.Download(), InstallTargetFolder(copies, t.Plugins()), copies, t.Backup());
}

// Holds for runs that set nothing aside, that fail, or whose commit fails: entry 1 must still be
// the "prev" bundle from Tree::Make().
void ExpectUnchangedBackup(const Tree& t, const Snapshot& after) {
  EXPECT_EQ(t.Item(after, t.Backup() + "/1/Tarnwick.aip"), Known().prev);
}

const Scene kScenes[] = {
    {"fresh install", NoCopies, [](const Tree& t) { return Update(t, {}); }, false, 0,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().fresh);
       ExpectUnchangedBackup(t, after);
     }},
    {"update over one copy", OneCopy, [](const Tree& t) { return Update(t, OneCopy(t)); }, false, 0,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().fresh);
       // Entry 1 held "prev" before the run; the commit puts the copy set aside by this update in
       // its place.
       EXPECT_EQ(t.Item(after, t.Backup() + "/1/Tarnwick.aip"), Known().old);
       EXPECT_TRUE(t.Item(after, t.Incoming()).empty());
     }},
    {"update over two copies", TwoCopies, [](const Tree& t) { return Update(t, TwoCopies(t)); }, false, 0,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().fresh);
       // The copy in the other folder goes too, though its name differs from the new build's; left
       // there, Illustrator would have two copies of the plug-in.
       EXPECT_TRUE(t.Item(after, t.OldExtra()).empty());
       EXPECT_EQ(t.Item(after, t.Backup() + "/1/Tarnwick.aip"), Known().old);
       EXPECT_EQ(t.Item(after, t.Backup() + "/2/Brindle.aip"), Known().oldExtra);
     }},
    {"removal", TwoCopies, [](const Tree& t) { return PlanRemove(TwoCopies(t), t.Backup()); }, false, 0,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_TRUE(t.Item(after, t.Installed()).empty());
       EXPECT_TRUE(t.Item(after, t.OldExtra()).empty());
       EXPECT_EQ(t.Item(after, t.Backup() + "/2/Brindle.aip"), Known().oldExtra);
     }},
    {"recovery puts the set-aside copy back",
     [](const Tree& t) {
       // Imitates an install killed between setting the old copy aside and placing the new one:
       // the old bundle sits in incoming entry 1 and a partial copy lies in the plug-ins folder.
       // The label must be exactly "old Tarnwick.aip" for the bundle to equal Known().old.
       realtrees::MakeBundle(t.Incoming() + "/1/Tarnwick.aip", "old Tarnwick.aip");
       realtrees::MakeBundle(t.Plugins() + "/.Tarnwick.aip.part", "half");
       return std::vector<std::string>{};
     },
     [](const Tree& t) {
       return PlanRecovery({}, {t.Incoming() + "/1/Tarnwick.aip"}, true, {t.Extra(), t.Plugins()}, t.Plugins(),
                           t.Backup(), true);
     },
     true, 0,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().old);
       EXPECT_TRUE(t.Item(after, t.Plugins() + "/.Tarnwick.aip.part").empty());
       EXPECT_TRUE(t.Item(after, t.Incoming()).empty());
     }},
    {"target taken by a bundle missing from the copies",
     [](const Tree& t) {
       // Takes the name the update wants in Extra, while the returned list leaves it out. The plan
       // therefore does not set it aside, and the run has to fail on finding the name occupied.
       realtrees::MakeBundle(t.Extra() + "/Tarnwick.aip", "foreign");
       return std::vector<std::string>{t.OldExtra()};
     },
     [](const Tree& t) { return Update(t, {t.OldExtra()}); }, false, 1,
     [](const Tree& t, const Snapshot& after) {
       // The old copy has to stand at its own place after the failed run, with no partial copy
       // left beside the foreign bundle.
       EXPECT_EQ(t.Item(after, t.OldExtra()), Known().oldExtra);
       EXPECT_TRUE(t.Item(after, t.Extra() + "/.Tarnwick.aip.part").empty());
       ExpectUnchangedBackup(t, after);
     }},
    {"a plain file where the target folder must be made", OneCopy,
     [](const Tree& t) { return PlanInstall(t.Download(), t.Blocked() + "/Plug-ins", OneCopy(t), t.Backup()); }, false,
     1,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().old);
       ExpectUnchangedBackup(t, after);
     }},
    {"the copy fails", OneCopy,
     [](const Tree& t) { return PlanInstall(t.root + "/Download/Missing.aip", t.Plugins(), OneCopy(t), t.Backup()); },
     false, 1,
     [](const Tree& t, const Snapshot& after) {
       // The download named in the plan does not exist, so the failure comes at the copy, and the
       // user must still have the old plug-in.
       EXPECT_EQ(t.Item(after, t.Installed()), Known().old);
       EXPECT_TRUE(t.Item(after, t.Plugins() + "/.Tarnwick.aip.part").empty());
       ExpectUnchangedBackup(t, after);
     }},
    {"a dangling link where the bundle is copied",
     [](const Tree& t) {
       // The folder is needed for the link now, before Make() runs; create_directories there
       // accepts a folder that already exists.
       fs::create_directories(t.Plugins());
       // The link's target does not exist, so an existence test that follows links would report
       // the name as free.
       fs::create_symlink("nowhere", t.Installed());
       return std::vector<std::string>{};
     },
     [](const Tree& t) {
       InstallPlan plan;
       // Written by hand so that the copy aims straight at the link, with no part file and no move
       // in between.
       plan.steps = {{kInstallMkdir, "", t.Plugins()}, {kInstallCopy, t.Download(), t.Installed()}};
       return plan;
     },
     false, 1,
     [](const Tree& t, const Snapshot& after) {
       // The item itself has the empty key, and a link is recorded as "l " plus its target. The
       // link must survive as it was, with nothing copied through it.
       EXPECT_EQ(t.Item(after, t.Installed()), (Snapshot{{"", "l nowhere"}}));
       ExpectUnchangedBackup(t, after);
     }},
    {"a removal with nothing to remove is refused", NoCopies, [](const Tree& t) { return PlanRemove({}, t.Backup()); },
     false, 1, ExpectUnchangedBackup},
    {"a failed commit keeps the install", OneCopy,
     [](const Tree& t) {
       InstallPlan plan = Update(t, OneCopy(t));
       // Put first, so the commit fails before any of its real steps. That is why "prev" is still
       // in entry 1 and the old copy still waits in the incoming folder, while the new build stays
       // installed: status 2.
       plan.commit.insert(plan.commit.begin(), {kInstallMkdir, "", t.Blocked() + "/x"});
       return plan;
     },
     false, 2,
     [](const Tree& t, const Snapshot& after) {
       EXPECT_EQ(t.Item(after, t.Installed()), Known().fresh);
       ExpectUnchangedBackup(t, after);
       EXPECT_EQ(t.Item(after, t.Incoming() + "/1/Tarnwick.aip"), Known().old);
     }},
};

class RunnerAndScript : public ::testing::TestWithParam<Scene> {};

TEST_P(RunnerAndScript, EndInTheSameTreeWithTheSameStatus) {
  const Scene& scene = GetParam();
  // The mask is process-wide and inherited by the shell, so both ways of running create files
  // under the same mask whatever the environment had set.
  umask(022);
  // The script gets a root of its own; inside one of the trees it would show up in the snapshot
  // and break the comparison.
  realtrees::TempRoot byRunner, byScript, scripts;
  ASSERT_TRUE(byRunner.ok() && byScript.ok() && scripts.ok());
  const Tree runnerTree{byRunner.path()}, scriptTree{byScript.path()};
  runnerTree.Make(scene.copies(runnerTree));
  scriptTree.Make(scene.copies(scriptTree));

  PosixInstallFileSystem posix;
  const InstallPlan runnerPlan = scene.plan(runnerTree);
  const InstallRunResult result =
      scene.recovery ? RunRecoveryPlan(runnerPlan, posix) : RunInstallPlan(runnerPlan, posix);
  EXPECT_EQ(StatusOf(result), scene.status);
  // A failed run must also report that it put things back. A plan without steps, such as the
  // refused removal, has nothing to put back and is exempt.
  if (scene.status == 1 && !runnerPlan.steps.empty()) {
    EXPECT_TRUE(result.restored);
  }

  // Planned anew because a plan holds full paths, and this one must point into the script's tree.
  InstallPlan scriptPlan = scene.plan(scriptTree);
  scriptPlan.owner = realtrees::CurrentUserName();
  scriptPlan.ownerFolder = InstallFolderOf(scriptTree.Backup());
  if (scene.recovery) {
    // Recovery runs with the user's own rights only: as the administrator, the script puts
    // nothing from the user's folder into place.
    EXPECT_EQ(RunScript(InstallPlanShellScript(scriptPlan), scripts.path()), 1);
    // Refusing must also mean not acting: the set-aside copy may not have reached the plug-ins
    // folder.
    EXPECT_TRUE(scriptTree.Item(scriptTree.Take(), scriptTree.Installed()).empty());
    scene.check(runnerTree, runnerTree.Take());
    return;
  }
  EXPECT_EQ(RunScript(InstallPlanShellScript(scriptPlan), scripts.path()), scene.status);

  const Snapshot afterRunner = runnerTree.Take();
  const Snapshot afterScript = scriptTree.Take();
  // Snapshots are keyed by paths relative to the root, so trees under two different roots can be
  // equal. The scene's check then needs only one of them.
  EXPECT_EQ(afterRunner, afterScript) << "runner:\n"
                                      << realtrees::Describe(afterRunner) << "script:\n"
                                      << realtrees::Describe(afterScript);
  scene.check(runnerTree, afterRunner);
}

// Test names may not contain spaces, so the index stands in for the scene's name: "scene0" is the
// fresh install.
INSTANTIATE_TEST_SUITE_P(Scenes, RunnerAndScript, ::testing::ValuesIn(kScenes),
                         [](const auto& scene) { return "scene" + std::to_string(scene.index); });

// The script runs as root: a build another user owns, placed into a plug-ins folder of a third
// owner, must not stay the build owner's to change. The placed bundle, links included, takes the
// owner and group of the folder; the set-aside copy goes back to the plan's owner as before.
TEST(ScriptAsAdministrator, PlacedBundleTakesTheOwnerOfItsFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give files to other users";
  // The result points into storage the C library reuses. It is read until the end of the test, so
  // no other getpw call may come in between.
  const passwd* owner = getpwnam("nobody");
  ASSERT_NE(owner, nullptr);
  umask(022);
  realtrees::TempRoot root, scripts;
  ASSERT_TRUE(root.ok() && scripts.ok());
  const Tree tree{root.path()};
  tree.Make(OneCopy(tree));
  // Ownership can be set to plain numbers without matching accounts. Builder, folder owner and
  // "nobody" all differ, so a wrong owner cannot pass for the right one.
  constexpr uid_t kBuilder = 4242, kFolderOwner = 4343;
  constexpr gid_t kFolderGroup = 4444;
  ASSERT_TRUE(realtrees::GiveTree(tree.Download(), kBuilder, kBuilder));
  ASSERT_TRUE(realtrees::GiveTree(tree.Plugins(), kFolderOwner, kFolderGroup));

  InstallPlan plan = Update(tree, OneCopy(tree));
  plan.owner = owner->pw_name;
  plan.ownerFolder = InstallFolderOf(tree.Backup());
  // Only the folder itself is given away; what lies inside keeps its owner until the script runs.
  ASSERT_EQ(lchown(plan.ownerFolder.c_str(), owner->pw_uid, owner->pw_gid), 0);
  ASSERT_EQ(RunScript(InstallPlanShellScript(plan), scripts.path()), 0);

  EXPECT_EQ(tree.Item(tree.Take(), tree.Installed()), Known().fresh);
  // NotOwnedBy lists the paths with another owner or group, so a failure names the offending
  // files.
  EXPECT_EQ(realtrees::NotOwnedBy(tree.Installed(), kFolderOwner, kFolderGroup), std::vector<std::string>{});
  // The group expected here is the plug-ins folder's, not one of "nobody": the set-aside bundle
  // changes its owner but keeps the group it had when it was moved.
  EXPECT_EQ(realtrees::NotOwnedBy(tree.Backup() + "/1/Tarnwick.aip", owner->pw_uid, kFolderGroup),
            std::vector<std::string>{});
}

// ---- Crash safety ----

// Runs each changing call through the POSIX file system, and kills the process after call
// number `killAfter` (0: before the first). With `damageCopy` the copy is cut short instead: a
// file of it is taken away before the kill.
class KillingFileSystem final : public InstallFileSystem {
 public:
  KillingFileSystem(int killAfter, bool damageCopy) : killAfter_(killAfter), damageCopy_(damageCopy) {
    // SIGKILL cannot be caught, so no destructor or rollback runs, and the tree stays just as a
    // crash would leave it.
    if (killAfter_ == 0) kill(getpid(), SIGKILL);
  }
  // Not counted: it changes nothing on disk, so a kill after it would repeat the state of the
  // previous step.
  bool Exists(const std::string& path) override { return posix_.Exists(path); }
  bool MakeFolders(const std::string& path) override { return After(posix_.MakeFolders(path)); }
  bool Move(const std::string& from, const std::string& to) override { return After(posix_.Move(from, to)); }
  bool Remove(const std::string& path) override { return After(posix_.Remove(path)); }
  bool Copy(const std::string& from, const std::string& to) override {
    const bool copied = posix_.Copy(from, to);
    if (damageCopy_) {
      // Happens before any counting, so a damaged copy ends the process whatever killAfter says.
      // The file goes first, as nothing runs after the kill.
      unlink((to + "/Contents/MacOS/Tarnwick").c_str());
      kill(getpid(), SIGKILL);
    }
    return After(copied);
  }

 private:
  bool After(bool result) {
    // The call has already taken effect on disk, but its result never reaches the runner. With
    // killAfter 3, calls one and two return normally and the third is done and then lost. Failed
    // calls count as well, and -1 never matches.
    if (++calls_ == killAfter_) kill(getpid(), SIGKILL);
    return result;
  }

  PosixInstallFileSystem posix_;
  int killAfter_;
  bool damageCopy_;
  int calls_ = 0;
};

// Runs the plan in a child process that is killed as told; true when it was killed.
bool RunKilled(const InstallPlan& plan, int killAfter, bool damageCopy) {
  // The kill has to hit a process of its own; the parent lives on to recover the tree.
  const pid_t child = fork();
  if (child == 0) {
    KillingFileSystem fs(killAfter, damageCopy);
    RunInstallPlan(plan, fs);
    // Leaves without the exit handlers and without flushing output buffers copied from the parent,
    // which would otherwise print twice.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // False means the plan ran to its end, so killAfter exceeded its number of changing calls; the
  // runner test ends its loop on that.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The script with "kill -9 $$" (after `damage`, when given) injected after line `after`; false
// when `after` is past the last command.
bool ScriptKilledAfter(const std::string& script, std::size_t after, const std::string& damage, std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = script.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(script.substr(start, end - start));
  }
  // `after` counts from 0. With ten lines, 8 is the largest value accepted and puts the kill just
  // before the last line; 9 is refused, as a kill after the last line would interrupt nothing.
  if (after + 1 >= lines.size()) return false;
  // $$ is the process id of the script's own shell, even within a subshell, so the whole script
  // dies. The damage shares the line and runs first.
  lines.insert(lines.begin() + static_cast<long>(after) + 1, damage + "kill -9 $$");
  out.clear();
  for (const std::string& line : lines) out += line + "\n";
  return true;
}

struct CrashScene {
  const char* name;
  std::function<std::vector<std::string>(const Tree&)> copies;
  // Chooses PlanRemove over an update, and skips the tests of an interrupted copy.
  bool removal;
  // The tree after a killed run and its recovery; the copies are those of `copies`.
  std::function<void(const Tree&, const Snapshot&)> check;
};

void PrintTo(const CrashScene& scene, std::ostream* out) { *out << scene.name; }

bool IsOneOf(const Snapshot& item, std::initializer_list<const Snapshot*> known) {
  return std::any_of(known.begin(), known.end(), [&item](const Snapshot* k) { return item == *k; });
}

// After recovery: no incoming folder, no part file, and every bundle anywhere is whole.
void ExpectSettled(const Tree& t, const Snapshot& after) {
  EXPECT_TRUE(t.Item(after, t.Incoming()).empty());
  EXPECT_TRUE(t.Item(after, t.Plugins() + "/.Tarnwick.aip.part").empty());
  // Walks the whole tree, backup and download included. A bundle is whole when it equals one of
  // the four known ones, so one missing file is enough to fail.
  for (const auto& [path, what] : after) {
    const std::string name = fs::path(path).filename().string();
    // Only folders are judged; a file or link that merely bears a bundle's name is passed over.
    if (!IsTarnwickBundleName(name) || what.rfind("d ", 0) != 0) continue;
    SCOPED_TRACE(path);
    EXPECT_TRUE(
        IsOneOf(realtrees::Below(after, path), {&Known().fresh, &Known().prev, &Known().old, &Known().oldExtra}));
  }
}

// Where a bundle is set aside during a change: its numbered entry in the backup.
bool InBackup(const Tree& t, const Snapshot& after, const Snapshot& bundle) {
  // Two entries suffice because no crash scene has more than two copies. Both names are tried in
  // each, so the caller need not know which entry a copy went to.
  for (int n = 1; n <= 2; ++n) {
    for (const char* name : {"Tarnwick.aip", "Brindle.aip"}) {
      if (t.Item(after, t.Backup() + "/" + std::to_string(n) + "/" + name) == bundle) return true;
    }
  }
  return false;
}

const CrashScene kCrashScenes[] = {
    {"fresh install", NoCopies, false,
     [](const Tree& t, const Snapshot& after) {
       const Snapshot placed = t.Item(after, t.Installed());
       // A kill may fall on either side of the placing, so both outcomes are right; only a partial
       // bundle is wrong.
       EXPECT_TRUE(placed.empty() || placed == Known().fresh);
       ExpectUnchangedBackup(t, after);
     }},
    {"update over one copy", OneCopy, false,
     [](const Tree& t, const Snapshot& after) {
       const Snapshot placed = t.Item(after, t.Installed());
       // Recovery may end with the old or the new build, but never with none.
       ASSERT_TRUE(IsOneOf(placed, {&Known().old, &Known().fresh})) << realtrees::Describe(after);
       // The old bundle is never lost: once the new one is in place, the backup holds it.
       if (placed == Known().fresh) {
         EXPECT_TRUE(InBackup(t, after, Known().old)) << realtrees::Describe(after);
       }
     }},
    {"update over two copies", TwoCopies, false,
     [](const Tree& t, const Snapshot& after) {
       const Snapshot placed = t.Item(after, t.Installed());
       const Snapshot extra = t.Item(after, t.OldExtra());
       // At least one of the two places must hold a plug-in, whatever moment the kill came.
       EXPECT_FALSE(placed.empty() && extra.empty()) << realtrees::Describe(after);
       // Covers both an empty place and one holding the new build: if the old bundle is not here,
       // it must be in the backup.
       if (placed != Known().old) {
         EXPECT_TRUE(InBackup(t, after, Known().old)) << realtrees::Describe(after);
       }
       if (extra.empty()) {
         EXPECT_TRUE(InBackup(t, after, Known().oldExtra)) << realtrees::Describe(after);
       }
     }},
    {"removal", TwoCopies, true,
     [](const Tree& t, const Snapshot& after) {
       // Recovery may undo the removal or leave it done; a copy that is gone from its place must
       // then be in the backup.
       if (t.Item(after, t.Installed()).empty()) {
         EXPECT_TRUE(InBackup(t, after, Known().old));
       }
       if (t.Item(after, t.OldExtra()).empty()) {
         EXPECT_TRUE(InBackup(t, after, Known().oldExtra));
       }
     }},
};

class KilledInstall : public ::testing::TestWithParam<CrashScene> {
 protected:
  void SetUp() override { umask(022); }

  InstallPlan PlanFor(const Tree& t) const {
    const CrashScene& scene = GetParam();
    return scene.removal ? PlanRemove(scene.copies(t), t.Backup()) : Update(t, scene.copies(t));
  }

  void RecoverAndCheck(const Tree& tree) const {
    // A failed ASSERT leaves only this method, so the calling loop goes on to the next kill point.
    ASSERT_TRUE(Recover(tree));
    const Snapshot after = tree.Take();
    ExpectSettled(tree, after);
    GetParam().check(tree, after);
  }
};

TEST_P(KilledInstall, RunnerKilledAtEveryStepRecovers) {
  bool finished = false;
  // Kills one call later each turn until a run survives. That last, complete run is recovered and
  // checked too, so recovery is also shown to do no harm after a finished install.
  for (int killAfter = 0; !finished; ++killAfter) {
    SCOPED_TRACE("killed after file call " + std::to_string(killAfter));
    // Stops a loop that would otherwise never end if each child were killed; a plan with 40 or
    // more changing calls would need a higher limit.
    ASSERT_LT(killAfter, 40);
    // Each turn needs an untouched tree, since the previous one has been changed by a killed run
    // and its recovery.
    realtrees::TempRoot root;
    const Tree tree{root.path()};
    tree.Make(GetParam().copies(tree));
    finished = !RunKilled(PlanFor(tree), killAfter, false);
    RecoverAndCheck(tree);
  }
  if (GetParam().removal) return;
  SCOPED_TRACE("killed during the copy");
  realtrees::TempRoot root;
  const Tree tree{root.path()};
  tree.Make(GetParam().copies(tree));
  // With -1 the counter never triggers, so only the damaged copy can kill the child; true here
  // proves that the copy was reached.
  ASSERT_TRUE(RunKilled(PlanFor(tree), -1, true));
  RecoverAndCheck(tree);
}

TEST_P(KilledInstall, ScriptKilledAfterEveryLineRecovers) {
  realtrees::TempRoot scripts;
  std::string killed;
  // Begins at index 1, so the first kill comes after the script's second line; the trace adds one
  // to give the line as an editor counts it.
  for (std::size_t after = 1;; ++after) {
    SCOPED_TRACE("killed after script line " + std::to_string(after + 1));
    realtrees::TempRoot root;
    const Tree tree{root.path()};
    tree.Make(GetParam().copies(tree));
    InstallPlan plan = PlanFor(tree);
    plan.owner = realtrees::CurrentUserName();
    plan.ownerFolder = InstallFolderOf(tree.Backup());
    const std::string script = InstallPlanShellScript(plan);
    if (!ScriptKilledAfter(script, after, "", killed)) break;
    // A script killed by the signal is reported as -1. Any other value means it ended before it
    // reached the injected line.
    EXPECT_EQ(RunScript(killed, scripts.path()), -1);
    RecoverAndCheck(tree);
  }
  if (GetParam().removal) return;
  SCOPED_TRACE("killed during the copy");
  realtrees::TempRoot root;
  const Tree tree{root.path()};
  tree.Make(GetParam().copies(tree));
  InstallPlan plan = PlanFor(tree);
  plan.owner = realtrees::CurrentUserName();
  plan.ownerFolder = InstallFolderOf(tree.Backup());
  const std::string script = InstallPlanShellScript(plan);
  const std::string part = tree.Plugins() + "/.Tarnwick.aip.part";
  // The leading newline and trailing space pick out a call at the start of a line; a definition
  // written as name() has no space there and does not match.
  const std::size_t copyLine = script.find("\n" + std::string(kPlaceNewFunction) + " ");
  ASSERT_NE(copyLine, std::string::npos);
  // Counts the newlines up to and including the one before the call, which gives its index from 0.
  // In "a\nb\nplace x\n" the match is at position 3, two newlines are counted, and lines[2] is the
  // call.
  const std::size_t lineIndex =
      static_cast<std::size_t>(std::count(script.begin(), script.begin() + copyLine + 1, '\n'));
  // The kill follows the copying line, so an interrupted copy is imitated by deleting one file
  // from the part bundle first. Recovery must discard that bundle, never move it into place.
  ASSERT_TRUE(
      ScriptKilledAfter(script, lineIndex, "rm -f " + ShellQuote(part + "/Contents/MacOS/Tarnwick") + "; ", killed));
  EXPECT_EQ(RunScript(killed, scripts.path()), -1);
  RecoverAndCheck(tree);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KilledInstall, ::testing::ValuesIn(kCrashScenes),
                         [](const auto& scene) { return "scene" + std::to_string(scene.index); });

}  // namespace
}  // namespace brindle
