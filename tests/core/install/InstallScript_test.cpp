/*
 * Checks the shell script that an install plan is turned into, first as text and then by running
 * it. The text tests compare whole scripts or telling lines of them; the run tests build small
 * bundles under a temporary root, run the script with /bin/sh and look at the exit status, the
 * bundle tags and the owners left behind. A plan needs its owner and ownerFolder set before it
 * yields more than a bare exit. Status 0 means done, 1 refused or undone, 2 installed but with the
 * backup swap failed, and 128 plus the signal number signalled.
 */
#include "core/install/InstallScript.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "core/install/InstallPlan.h"

namespace {

namespace fs = std::filesystem;
using brindle::InstallPlan;

// Between single quotes the shell takes each byte as it is, except the quote itself. That one
// closes the quoting, follows as \' and opens it again, so o'hara becomes 'o'\''hara'. Empty text
// still needs '' to count as an argument.
TEST(ShellQuote, QuotesEveryByteLiterally) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"", "''"},
      {"o'hara", "'o'\\''hara'"},
      {"''", "''\\'''\\'''"},
      {"/a b/$HOME/`x`/\"q\"/\\", "'/a b/$HOME/`x`/\"q\"/\\'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(brindle::ShellQuote(c.text), c.quoted);
  }
}

// The head every script shares: its functions, then the owner folder entered.
std::string Head(bool copies, const std::string& made, const std::string& owner) {
  std::string head = "#!/bin/sh\n# Tarnwick Manager: one install into one Illustrator, all or nothing.\numask 022\n";
  // -e follows links and misses a dangling one, so -L is asked too. -T makes mv take the target as
  // the final name; without it, a folder standing there would receive the bundle inside itself.
  head += R"SH(move_new() { if [ -e "$2" ] || [ -L "$2" ]; then return 1; fi; /bin/mv -T -- "$1" "$2"; }
stands() { [ -e "$1" ] || [ -L "$1" ]; }
)SH";
  // This line comes from the library itself, so the comparison fixes where it stands in the script
  // but not what it says.
  if (copies) head += brindle::PlaceNewFunctionLine() + "\n";
  // make_own prints the new folder's device and inode, and inside runs a command there only while
  // the folder still has that identity. A folder swapped in under the same name is refused, and so
  // is an empty identity, as before make_own has run.
  head +=
      R"SH(make_own() { /bin/mkdir -- "./$1" && cd -P -- "./$1" && [ "$(pwd -P)" = "$here/$1" ] && [ -O . ] && [ -z "$(/bin/ls -A)" ] && /usr/bin/stat -c %d:%i .; }
inside() { ( cd -P -- "./$1" 2>/dev/null && [ -n "$2" ] && [ "$(/usr/bin/stat -c %d:%i .)" = "$2" ] && [ -O . ] && shift 2 && "$@" ); }
)SH";
  head += made;
  // Comparing the resolved path with the resolved parent plus the name refuses a Backup that is
  // itself a link, while links further up are allowed. The later ./ paths depend on this cd. The
  // owner must arrive already quoted.
  return head +
         R"SH(cd -P -- '/S/Backup' && here=$(pwd -P) && [ "$here" = "$(cd -P -- '/S' && pwd -P)/"'Backup' ] && [ "$(/usr/bin/stat -c %u .)" = "$(/usr/bin/id -u -- )SH" +
         owner + ")\" ] || exit 1\n";
}

TEST(InstallPlanShellScript, UpdateWithOneCopyAndAnOwner) {
  InstallPlan plan =
      brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {"/Ai/Plug-ins/Tarnwick.aip"}, "/S/Backup/Ai 2024");
  plan.owner = "o'hara";
  plan.ownerFolder = "/S/Backup";
  // The signal traps only exit, which sets off the EXIT trap, so hand_back runs on each of these
  // ways out and the status survives it. It tries both names because the commit's rename keeps the
  // inode: made_0 matches whichever name the folder has by then. Once the old bundle is aside, a
  // failing step removes the part, if it may exist, before moving the old bundle back. The commit
  // has no undo and only sets kept.
  EXPECT_EQ(
      brindle::InstallPlanShellScript(plan),
      Head(true, "made_0=\n", "'o'\\''hara'") +
          R"SH(hand_back() { for f in 'Ai 2024.incoming' 'Ai 2024'; do inside "$f" "$made_0" /bin/chown -R -h 'o'\''hara' .; done; }
trap 'status=$?; hand_back; exit $status' EXIT
trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM
/bin/rm -rf --one-file-system -- './Ai 2024.incoming' || exit 1
/bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part' || exit 1
{ [ -n "$made_0" ] || made_0=$(make_own 'Ai 2024.incoming'); } && inside 'Ai 2024.incoming' "$made_0" /bin/mkdir -p -- './1' || { exit 1; }
if inside 'Ai 2024.incoming' "$made_0" stands './1/Tarnwick.aip'; then exit 1; fi
inside 'Ai 2024.incoming' "$made_0" move_new '/Ai/Plug-ins/Tarnwick.aip' './1/Tarnwick.aip' || { exit 1; }
/bin/mkdir -p '/Ai/Plug-ins' || { inside 'Ai 2024.incoming' "$made_0" move_new './1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
if [ -e '/Ai/Plug-ins/.Tarnwick.aip.part' ] || [ -L '/Ai/Plug-ins/.Tarnwick.aip.part' ]; then inside 'Ai 2024.incoming' "$made_0" move_new './1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; fi
place_new '/tmp/dl/Tarnwick.aip' '/Ai/Plug-ins' '.Tarnwick.aip.part' '' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; inside 'Ai 2024.incoming' "$made_0" move_new './1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
if [ -e '/Ai/Plug-ins/Tarnwick.aip' ] || [ -L '/Ai/Plug-ins/Tarnwick.aip' ]; then /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; inside 'Ai 2024.incoming' "$made_0" move_new './1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; fi
move_new '/Ai/Plug-ins/.Tarnwick.aip.part' '/Ai/Plug-ins/Tarnwick.aip' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; inside 'Ai 2024.incoming' "$made_0" move_new './1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
kept=0
[ $kept -eq 0 ] && { /bin/rm -rf --one-file-system -- './Ai 2024' || kept=2; }
[ $kept -eq 0 ] && { move_new './Ai 2024.incoming' './Ai 2024' || kept=2; }
exit $kept
)SH");
}

// With no copy to set aside there is no made_0, no trap and no swap, yet an earlier run's incoming
// folder is still cleared.
TEST(InstallPlanShellScript, NothingToHandBackWithoutABackup) {
  InstallPlan plan = brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai");
  plan.owner = "hara";
  plan.ownerFolder = "/S/Backup";
  EXPECT_EQ(brindle::InstallPlanShellScript(plan),
            Head(true, "", "'hara'") + R"SH(/bin/rm -rf --one-file-system -- './Ai.incoming' || exit 1
/bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part' || exit 1
/bin/mkdir -p '/Ai/Plug-ins' || { exit 1; }
if [ -e '/Ai/Plug-ins/.Tarnwick.aip.part' ] || [ -L '/Ai/Plug-ins/.Tarnwick.aip.part' ]; then exit 1; fi
place_new '/tmp/dl/Tarnwick.aip' '/Ai/Plug-ins' '.Tarnwick.aip.part' '' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; }
if [ -e '/Ai/Plug-ins/Tarnwick.aip' ] || [ -L '/Ai/Plug-ins/Tarnwick.aip' ]; then /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; fi
move_new '/Ai/Plug-ins/.Tarnwick.aip.part' '/Ai/Plug-ins/Tarnwick.aip' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; }
kept=0
exit $kept
)SH");
}

TEST(InstallPlanShellScript, RefusedPlansOnlyExit) {
  const auto owned = [](InstallPlan plan) {
    plan.owner = "hara";
    plan.ownerFolder = "/S/Backup";
    return plan;
  };
  InstallPlan unsafe = owned(brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai"));
  unsafe.steps[1].from = "../Tarnwick.aip";
  InstallPlan noOwner = owned(brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai"));
  noOwner.owner.clear();
  // Built from noOwner with the owner put back, so the folder is the one thing missing.
  InstallPlan noFolder = noOwner;
  noFolder.owner = "hara";
  noFolder.ownerFolder.clear();
  InstallPlan shallowFolder = noFolder;
  shallowFolder.ownerFolder = "/S";
  InstallPlan unknownKind = owned(brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai"));
  unknownKind.steps[0].kind = brindle::InstallStepKind(5);

  for (const InstallPlan& plan :
       {InstallPlan{}, owned(brindle::PlanRemove({}, "/S/Backup/Ai")), unsafe, noOwner, noFolder, shallowFolder}) {
    EXPECT_EQ(brindle::InstallPlanShellScript(plan), "#!/bin/sh\nexit 1\n");
  }
  // A step the script cannot express fails, like in the runner.
  EXPECT_NE(brindle::InstallPlanShellScript(unknownKind).find("\nfalse || { exit 1; }\n"), std::string::npos);
  // Nothing of the owner's goes out of the owner folder, and nothing is copied into it.
  InstallPlan outOfTheOwnersFolder = owned(brindle::PlanRemove({"/Ai/Plug-ins/Tarnwick.aip"}, "/S/Backup/Ai"));
  // Both added steps name paths that belong to the plan's backup, so it is the direction of the
  // move and the kind of the step that get them refused.
  outOfTheOwnersFolder.steps.push_back({brindle::kInstallMove, "/S/Backup/Ai", "/Ai/Plug-ins/Ai"});
  outOfTheOwnersFolder.steps.push_back({brindle::kInstallCopy, "/tmp/dl/Tarnwick.aip", "/S/Backup/Ai.incoming/2"});
  const std::string script = brindle::InstallPlanShellScript(outOfTheOwnersFolder);
  std::size_t refused = 0;
  for (std::size_t at = script.find("\nfalse || { "); at != std::string::npos;
       at = script.find("\nfalse || { ", at + 1))
    ++refused;
  EXPECT_EQ(refused, 2u) << script;
}

TEST(PlacedBundleDigest, TakesTheModesTheCopyGetsAndRefusesWhatItCannotRead) {
  const std::string list = "d\t0755\tContents\nf\t0644\t" + std::string(64, 'a') +
                           "\tContents/Info.plist\nl\t../Info.plist\tContents/Resources/Info.plist\n";
  std::string open = list;
  // Modes are compared as the copy gets them, without set-id bits and without write permission for
  // group and others: 2777 counts as 0755 and 4666 as 0644, so the digest stays the same.
  open.replace(open.find("0755"), 4, "2777");
  open.replace(open.find("0644"), 4, "4666");
  const auto digest = brindle::PlacedBundleDigest(list);
  ASSERT_TRUE(digest);
  EXPECT_EQ(digest->size(), 64u);
  EXPECT_EQ(brindle::PlacedBundleDigest(open), digest);
  std::string otherTarget = list;
  otherTarget.replace(otherTarget.find("../Info.plist"), 13, "../Info.other");
  EXPECT_NE(brindle::PlacedBundleDigest(otherTarget), digest);
  // In turn: no path, an unknown entry type, a mode with a digit octal lacks, and a last line
  // without its newline. One bad line voids the whole digest.
  for (const std::string& bad :
       {std::string("d\t0755\n"), std::string("x\t0755\tA\n"), std::string("d\t08\tA\n"), std::string("d\t0755\tA")}) {
    EXPECT_EQ(brindle::PlacedBundleDigest(bad), std::nullopt) << bad;
  }
}

// Real folders under a fresh temporary root, with a single quote and a blank in the paths.
class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/install-script-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    plugins_ = root_ + "/Ai 'Pro'/Plug-ins";
    backup_ = root_ + "/Support/Backup/Ai 'Pro'";
    bundle_ = root_ + "/download/Tarnwick.aip";
    // The tags tell the generations apart: "old" is installed, "older" is the previous backup and
    // "new" is the download.
    AddBundle(plugins_ + "/Tarnwick.aip", "old");
    AddBundle(backup_ + "/1/Tarnwick.aip", "older");
    AddBundle(bundle_, "new");
    const passwd* nobody = getpwnam("nobody");
    // Root can give files away, so the hand-back is tested with a different user. Anyone else can
    // only hand them to themselves.
    if (geteuid() == 0 && nobody != nullptr) {
      owner_ = "nobody";
      ownerId_ = nobody->pw_uid;
    } else {
      owner_ = getpwuid(geteuid())->pw_name;
      ownerId_ = geteuid();
    }
    // The folder of the backup folders is the owner's.
    ASSERT_EQ(lchown(BackupRoot().c_str(), ownerId_, static_cast<gid_t>(-1)), 0);
  }
  void TearDown() override {
    // A pinned file would make remove_all throw, so the pin comes off first, also after a test
    // that stopped halfway.
    Pin(false);
    fs::remove_all(root_);
  }

  std::string BackupRoot() const { return root_ + "/Support/Backup"; }

  // Makes the previous backup's description impossible to remove (root: the immutable flag; others:
  // a folder without write permission), or undoes that. False where it cannot.
  bool Pin(bool on) {
    const std::string contents = backup_ + "/1/Tarnwick.aip/Contents";
    // Removing a file needs write permission on its folder, which is enough to stop ordinary
    // users. Root ignores that, hence the flag below.
    if (geteuid() != 0) return chmod(contents.c_str(), on ? 0555 : 0755) == 0;
    const int fd = open((contents + "/Info.plist").c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  static void AddBundle(const std::string& path, const std::string& tag) {
    fs::create_directories(path + "/Contents");
    std::ofstream(path + "/Contents/Info.plist") << tag;
  }
  static std::string TagOf(const std::string& bundle) {
    std::ifstream in(bundle + "/Contents/Info.plist");
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : "(none)";
  }
  static bool OwnedBy(const std::string& path, uid_t uid) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && info.st_uid == uid;
  }

  int RunScript(InstallPlan plan) {
    plan.owner = owner_;
    plan.ownerFolder = BackupRoot();
    const std::string file = root_ + "/install.sh";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the shell reads it.
    std::ofstream(file) << brindle::InstallPlanShellScript(plan);
    const int status = std::system(("/bin/sh '" + file + "' 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string root_, plugins_, backup_, bundle_, owner_;
  uid_t ownerId_ = 0;
};

TEST_F(ScriptRun, InstallsAndHandsTheBackupBack) {
  EXPECT_EQ(RunScript(brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_)), 0);
  EXPECT_EQ(TagOf(plugins_ + "/Tarnwick.aip"), "new");
  EXPECT_EQ(TagOf(backup_ + "/1/Tarnwick.aip"), "old");
  EXPECT_FALSE(fs::exists(backup_ + ".incoming"));
  EXPECT_FALSE(fs::exists(plugins_ + "/.Tarnwick.aip.part"));
  EXPECT_TRUE(OwnedBy(backup_ + "/1/Tarnwick.aip/Contents/Info.plist", ownerId_));
}

TEST_F(ScriptRun, ACopyThatIsNotTheCheckedBuildIsRefusedAndUndone) {
  InstallPlan plan = brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_);
  // The copy does not have this digest, so place_new fails when the old bundle is already aside.
  // The undo brings it back, and the commit that would replace the older backup is never reached.
  plan.placedDigest = std::string(64, '0');
  EXPECT_EQ(RunScript(plan), 1);
  EXPECT_EQ(TagOf(plugins_ + "/Tarnwick.aip"), "old");
  EXPECT_FALSE(fs::exists(plugins_ + "/.Tarnwick.aip.part"));
  EXPECT_EQ(TagOf(backup_ + "/1/Tarnwick.aip"), "older");
}

TEST_F(ScriptRun, ATakenTargetIsUndoneAndStillHandedBack) {
  // The bundle in the plug-ins folder is not among the copies, so the final move meets it.
  AddBundle(root_ + "/Extra/Brindle.aip", "extra");
  // Brindle.aip is set aside and the part is copied before the taken name is noticed. The undo
  // then deletes the part and returns Brindle.aip, leaving the incoming folder to be handed back.
  EXPECT_EQ(RunScript(brindle::PlanInstall(bundle_, plugins_, {root_ + "/Extra/Brindle.aip"}, backup_)), 1);
  EXPECT_EQ(TagOf(plugins_ + "/Tarnwick.aip"), "old");
  EXPECT_EQ(TagOf(root_ + "/Extra/Brindle.aip"), "extra");
  EXPECT_EQ(TagOf(backup_ + "/1/Tarnwick.aip"), "older");
  EXPECT_FALSE(fs::exists(plugins_ + "/.Tarnwick.aip.part"));
  EXPECT_TRUE(OwnedBy(backup_ + ".incoming", ownerId_));
}

TEST_F(ScriptRun, AnUndoMoveNeverLandsInsideWhatTookItsPlace) {
  // The copy fails (no bundle to copy); by then a folder stands where the set-aside copy was.
  InstallPlan plan = brindle::PlanInstall(root_ + "/missing/Tarnwick.aip", root_ + "/Elsewhere",
                                          {plugins_ + "/Tarnwick.aip"}, backup_);
  // The first two steps make the numbered folder and set the old bundle aside, so this one runs
  // right after them and puts an empty folder in the old place. When the copy fails, move_new
  // finds that folder and gives up, and the old bundle stays in the incoming folder.
  plan.steps.insert(plan.steps.begin() + 2, {brindle::kInstallMkdir, "", plugins_ + "/Tarnwick.aip"});
  EXPECT_EQ(RunScript(plan), 1);
  EXPECT_EQ(TagOf(backup_ + ".incoming/1/Tarnwick.aip"), "old");
  EXPECT_TRUE(fs::is_empty(plugins_ + "/Tarnwick.aip"));
}

TEST_F(ScriptRun, ASignalledScriptStillHandsTheBackupBack) {
  // The script signals itself right after the old copy went into the incoming folder.
  const std::pair<const char*, int> signals[] = {{"HUP", 129}, {"INT", 130}, {"TERM", 143}};
  for (const auto& [name, status] : signals) {
    SCOPED_TRACE(name);
    // The round before left the old bundle in the incoming folder, so the starting state is built
    // again.
    fs::remove_all(backup_ + ".incoming");
    AddBundle(plugins_ + "/Tarnwick.aip", "old");
    InstallPlan plan = brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_);
    plan.owner = owner_;
    plan.ownerFolder = BackupRoot();
    std::string script = brindle::InstallPlanShellScript(plan);
    // Only the set-aside line has the plug-ins path as the first argument of move_new; the undo
    // branches have it second.
    const std::string setAside = "move_new " + brindle::ShellQuote(plugins_ + "/Tarnwick.aip");
    const std::size_t line = script.find(setAside);
    ASSERT_NE(line, std::string::npos);
    script.insert(script.find('\n', line) + 1, std::string("kill -") + name + " $$\n");
    const std::string file = root_ + "/install.sh";
    std::ofstream(file) << script;
    const int result = std::system(("/bin/sh '" + file + "' 2>/dev/null").c_str());
    // A normal exit shows that the trap caught the signal; an uncaught one would have killed the
    // shell.
    EXPECT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), status);
    EXPECT_EQ(TagOf(backup_ + ".incoming/1/Tarnwick.aip"), "old");
    EXPECT_TRUE(OwnedBy(backup_ + ".incoming/1/Tarnwick.aip/Contents/Info.plist", ownerId_));
  }
}

TEST_F(ScriptRun, AFailedCommitKeepsTheInstall) {
  // The previous backup cannot be removed, so the backup swap fails after the install.
  if (!Pin(true)) GTEST_SKIP() << "this file system cannot pin a file";
  // The commit comes after the final move, so its failure leaves the new bundle in place. Once the
  // removal has set kept to 2 the swap is skipped, and both backups remain: the older one in its
  // place, the old one under .incoming.
  EXPECT_EQ(RunScript(brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_)), 2);
  EXPECT_EQ(TagOf(plugins_ + "/Tarnwick.aip"), "new");
  EXPECT_EQ(TagOf(backup_ + "/1/Tarnwick.aip"), "older");
  EXPECT_EQ(TagOf(backup_ + ".incoming/1/Tarnwick.aip"), "old");
  EXPECT_TRUE(OwnedBy(backup_ + ".incoming/1/Tarnwick.aip/Contents/Info.plist", ownerId_));
}

}  // namespace
