#include "core/install/InstallScript.h"

#include <gtest/gtest.h>
#include <pwd.h>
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

TEST(InstallPlanShellScript, UpdateWithOneCopyAndAnOwner) {
  InstallPlan plan =
      brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {"/Ai/Plug-ins/Tarnwick.aip"}, "/S/Backup/Ai 2024");
  plan.owner = "o'hara";
  EXPECT_EQ(brindle::InstallPlanShellScript(plan), R"SH(#!/bin/sh
# Tarnwick Manager: one install into one Illustrator, all or nothing.
move_new() { if [ -e "$2" ] || [ -L "$2" ]; then return 1; fi; /bin/mv "$1" "$2"; }
hand_back() { for f in '/S/Backup/Ai 2024' '/S/Backup/Ai 2024.incoming'; do [ -e "$f" ] && /bin/chown -R 'o'\''hara' "$f"; done; }
trap 'status=$?; hand_back; exit $status' EXIT
trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM
/bin/rm -rf '/S/Backup/Ai 2024.incoming' || exit 1
/bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part' || exit 1
/bin/mkdir -p '/S/Backup/Ai 2024.incoming/1' || { exit 1; }
if [ -e '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' ] || [ -L '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' ]; then exit 1; fi
move_new '/Ai/Plug-ins/Tarnwick.aip' '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' || { exit 1; }
/bin/mkdir -p '/Ai/Plug-ins' || { move_new '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
if [ -e '/Ai/Plug-ins/.Tarnwick.aip.part' ] || [ -L '/Ai/Plug-ins/.Tarnwick.aip.part' ]; then move_new '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; fi
/bin/cp -a -T '/tmp/dl/Tarnwick.aip' '/Ai/Plug-ins/.Tarnwick.aip.part' && /bin/chown -R -h --reference='/Ai/Plug-ins' '/Ai/Plug-ins/.Tarnwick.aip.part' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; move_new '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
if [ -e '/Ai/Plug-ins/Tarnwick.aip' ] || [ -L '/Ai/Plug-ins/Tarnwick.aip' ]; then /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; move_new '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; fi
move_new '/Ai/Plug-ins/.Tarnwick.aip.part' '/Ai/Plug-ins/Tarnwick.aip' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; move_new '/S/Backup/Ai 2024.incoming/1/Tarnwick.aip' '/Ai/Plug-ins/Tarnwick.aip'; exit 1; }
kept=0
[ $kept -eq 0 ] && { /bin/rm -rf '/S/Backup/Ai 2024' || kept=2; }
[ $kept -eq 0 ] && { move_new '/S/Backup/Ai 2024.incoming' '/S/Backup/Ai 2024' || kept=2; }
exit $kept
)SH");
}

TEST(InstallPlanShellScript, NothingToHandBackWithoutABackup) {
  InstallPlan plan = brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai");
  plan.owner = "hara";
  EXPECT_EQ(brindle::InstallPlanShellScript(plan), R"SH(#!/bin/sh
# Tarnwick Manager: one install into one Illustrator, all or nothing.
move_new() { if [ -e "$2" ] || [ -L "$2" ]; then return 1; fi; /bin/mv "$1" "$2"; }
/bin/rm -rf '/S/Backup/Ai.incoming' || exit 1
/bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part' || exit 1
/bin/mkdir -p '/Ai/Plug-ins' || { exit 1; }
if [ -e '/Ai/Plug-ins/.Tarnwick.aip.part' ] || [ -L '/Ai/Plug-ins/.Tarnwick.aip.part' ]; then exit 1; fi
/bin/cp -a -T '/tmp/dl/Tarnwick.aip' '/Ai/Plug-ins/.Tarnwick.aip.part' && /bin/chown -R -h --reference='/Ai/Plug-ins' '/Ai/Plug-ins/.Tarnwick.aip.part' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; }
if [ -e '/Ai/Plug-ins/Tarnwick.aip' ] || [ -L '/Ai/Plug-ins/Tarnwick.aip' ]; then /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; fi
move_new '/Ai/Plug-ins/.Tarnwick.aip.part' '/Ai/Plug-ins/Tarnwick.aip' || { /bin/rm -rf '/Ai/Plug-ins/.Tarnwick.aip.part'; exit 1; }
kept=0
exit $kept
)SH");
}

TEST(InstallPlanShellScript, RefusedPlansOnlyExit) {
  InstallPlan unsafe = brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai");
  unsafe.steps[1].from = "../Tarnwick.aip";
  InstallPlan unknownKind = brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/Backup/Ai");
  unknownKind.steps[0].kind = brindle::InstallStepKind(5);

  for (const InstallPlan& plan : {InstallPlan{}, brindle::PlanRemove({}, "/S/Backup/Ai"), unsafe}) {
    EXPECT_EQ(brindle::InstallPlanShellScript(plan), "#!/bin/sh\nexit 1\n");
  }
  // A step the script cannot express fails, like in the runner.
  EXPECT_NE(brindle::InstallPlanShellScript(unknownKind).find("\nfalse || { exit 1; }\n"), std::string::npos);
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
    AddBundle(plugins_ + "/Tarnwick.aip", "old");
    AddBundle(backup_ + "/1/Tarnwick.aip", "older");
    AddBundle(bundle_, "new");
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && nobody != nullptr) {
      owner_ = "nobody";
      ownerId_ = nobody->pw_uid;
    } else {
      owner_ = getpwuid(geteuid())->pw_name;
      ownerId_ = geteuid();
    }
  }
  void TearDown() override { fs::remove_all(root_); }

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
    const std::string file = root_ + "/install.sh";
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

TEST_F(ScriptRun, ATakenTargetIsUndoneAndStillHandedBack) {
  // The bundle in the plug-ins folder is not among the copies, so the final move meets it.
  AddBundle(root_ + "/Extra/Brindle.aip", "extra");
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
    fs::remove_all(backup_ + ".incoming");
    AddBundle(plugins_ + "/Tarnwick.aip", "old");
    InstallPlan plan = brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_);
    plan.owner = owner_;
    std::string script = brindle::InstallPlanShellScript(plan);
    const std::string setAside = "move_new " + brindle::ShellQuote(plugins_ + "/Tarnwick.aip");
    const std::size_t line = script.find(setAside);
    ASSERT_NE(line, std::string::npos);
    script.insert(script.find('\n', line) + 1, std::string("kill -") + name + " $$\n");
    const std::string file = root_ + "/install.sh";
    std::ofstream(file) << script;
    const int result = std::system(("/bin/sh '" + file + "' 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), status);
    EXPECT_EQ(TagOf(backup_ + ".incoming/1/Tarnwick.aip"), "old");
    EXPECT_TRUE(OwnedBy(backup_ + ".incoming/1/Tarnwick.aip/Contents/Info.plist", ownerId_));
  }
}

TEST_F(ScriptRun, AFailedCommitKeepsTheInstall) {
  // rm refuses to remove a path ending in "/.", so the backup swap fails after the install.
  EXPECT_EQ(RunScript(brindle::PlanInstall(bundle_, plugins_, {plugins_ + "/Tarnwick.aip"}, backup_ + "/.")), 2);
  EXPECT_EQ(TagOf(plugins_ + "/Tarnwick.aip"), "new");
  EXPECT_EQ(TagOf(backup_ + "/1/Tarnwick.aip"), "older");
  EXPECT_EQ(TagOf(backup_ + "/..incoming/1/Tarnwick.aip"), "old");
}

}  // namespace
