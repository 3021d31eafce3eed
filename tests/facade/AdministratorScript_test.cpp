// The facade's elevated script run as root for another user, who owns the support folder and the
// build and tries to steer what root does: links where the backup folders are, folders swapped for
// links while the script runs, and a build whose modes and links would leave the placed plug-in
// open to others.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/install/InstallScript.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"
#include "support/OtherUser.h"
#include "support/RealTrees.h"

namespace adminscripttest {
namespace {

namespace fs = std::filesystem;
using realtrees::Snapshot;

constexpr char kUser[] = "nobody";  // testsupport::kOtherUser
constexpr char kSetpriv[] = "/usr/bin/setpriv";

std::string Q(const std::string& text) { return brindle::ShellQuote(text); }

// A shell line that runs the command text as the other user.
std::string AsUser(const std::string& command) {
  return std::string(kSetpriv) + " --reuid=" + std::to_string(testsupport::kOtherUser) +
         " --regid=" + std::to_string(testsupport::kOtherGroup) + " --clear-groups /bin/sh -c " + Q(command);
}

// A root-owned Illustrator, a support folder and a build of the other user, and a root-owned
// canary folder shaped like a backup folder, which nothing may touch.
struct World {
  realtrees::TempRoot root;

  std::string Plugins() const { return root / "Illustrator/Plug-ins"; }
  std::string Installed() const { return Plugins() + "/Tarnwick.aip"; }
  std::string Part() const { return Plugins() + "/.Tarnwick.aip.part"; }
  std::string Home() const { return root / "home"; }
  std::string BackupRoot() const { return Home() + "/Tarnwick/Backup"; }
  std::string Backup() const { return BackupRoot() + "/Illustrator 2024"; }
  std::string Incoming() const { return Backup() + ".incoming"; }
  std::string Download() const { return Home() + "/Download/Tarnwick.aip"; }
  std::string Canary() const { return root / "Canary"; }

  World(bool withCopy) {
    ::umask(022);
    ::chmod(root.path().c_str(), 0755);
    fs::create_directories(Plugins());
    if (withCopy) realtrees::MakeBundle(Installed(), "old");
    realtrees::MakeBundle(Download(), "new");
    realtrees::MakeBundle(Backup() + "/1/Tarnwick.aip", "prev");
    for (const char* name : {"Illustrator 2024", "Illustrator 2024.incoming", "1"}) {
      realtrees::WriteFile(Canary() + "/" + name + "/kept.txt", "root's own\n");
    }
    realtrees::GiveTree(Home(), testsupport::kOtherUser, testsupport::kOtherGroup);
  }

  // What the Plug-ins folder holds besides the plug-in: the copy's working names, if left.
  std::vector<std::string> LeftBeside() const {
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Plugins())) {
      if (entry.path().filename() != "Tarnwick.aip") left.push_back(entry.path().filename().string());
    }
    return left;
  }
  Snapshot Take(const std::string& path) const { return realtrees::TakeSnapshot(path); }
  Snapshot Item(const std::string& path) const {
    return realtrees::Below(realtrees::TakeSnapshot(root.path()), path.substr(root.path().size() + 1));
  }
  // A link of the user's at the path, in place of what was there.
  void LinkOfTheUser(const std::string& path, const std::string& target) const {
    fs::remove_all(path);
    fs::create_symlink(target, path);
    ::lchown(path.c_str(), testsupport::kOtherUser, testsupport::kOtherGroup);
  }
};

Snapshot BundleLabelled(const std::string& label) {
  realtrees::TempRoot scratch;
  realtrees::MakeBundle(scratch / "B.aip", label);
  return realtrees::Below(realtrees::TakeSnapshot(scratch.path()), "B.aip");
}

// The facade's elevated script for the change, for the other user.
std::string ScriptFor(const World& world, bool install, bool withCopy) {
  facadetest::FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const std::vector<std::string> copies =
      withCopy ? std::vector<std::string>{world.Installed()} : std::vector<std::string>{};
  const TWInstallRun run = core.runInstallOf(install ? std::optional(world.Download()) : std::nullopt, world.Plugins(),
                                             copies, world.Backup(), true, kUser);
  return run.script;
}

// The script with `hook` as a line of its own after the first line that holds every one of `marks`.
std::string WithHook(const std::string& script, const std::vector<std::string>& marks, const std::string& hook) {
  std::size_t start = 0;
  while (start < script.size()) {
    const std::size_t end = script.find('\n', start);
    const std::string line = script.substr(start, end - start);
    bool all = true;
    for (const std::string& mark : marks) all = all && line.find(mark) != std::string::npos;
    if (all) return script.substr(0, end + 1) + hook + "\n" + script.substr(end + 1);
    start = end + 1;
  }
  return "";
}

int RunAsRoot(const std::string& script) {
  realtrees::TempRoot scripts;
  const std::string path = scripts / "install.sh";
  std::ofstream(path, std::ios::binary) << script;
  return realtrees::RunShellScript(path);
}

bool CanRunAsTheOtherUser() { return ::geteuid() == 0 && fs::exists(kSetpriv); }

struct ScriptChange {
  const char* name;
  bool install;
  bool withCopy;
};
constexpr ScriptChange kChanges[] = {{"update", true, true}, {"removal", false, true}, {"first install", true, false}};

struct Redirect {
  const char* name;
  // Done before the script runs, or when `marks` are set, by the user right after the first line
  // that holds them.
  std::function<void(const World&)> before;
  std::vector<std::string> marks;
  std::function<std::string(const World&)> during;
};

TEST(AdministratorScript, NeverActsOnWhatTheUserRedirects) {
  if (!CanRunAsTheOtherUser()) GTEST_SKIP() << "needs root and setpriv to act for another user";
  const Redirect redirects[] = {
      {"Backup is a link", [](const World& w) { w.LinkOfTheUser(w.BackupRoot(), w.Canary()); }, {}, {}},
      {"the backup folder is a link", [](const World& w) { w.LinkOfTheUser(w.Backup(), w.Canary()); }, {}, {}},
      {"the incoming folder is a link", [](const World& w) { w.LinkOfTheUser(w.Incoming(), w.Canary()); }, {}, {}},
      {"Backup swapped for a link once the script is in it",
       {},
       {"rm -rf", ".incoming'"},
       [](const World& w) {
         return AsUser("mv " + Q(w.BackupRoot()) + " " + Q(w.BackupRoot() + ".gone") + " && ln -s " + Q(w.Canary()) +
                       " " + Q(w.BackupRoot()));
       }},
      {"the incoming folder swapped for a link once made",
       {},
       {"mkdir -p", ".incoming"},
       [](const World& w) {
         return AsUser("mv " + Q(w.Incoming()) + " " + Q(w.Backup() + ".gone") + " && ln -s " + Q(w.Canary()) + " " +
                       Q(w.Incoming()));
       }},
  };
  for (const ScriptChange& change : kChanges) {
    for (const Redirect& redirect : redirects) {
      SCOPED_TRACE(std::string(change.name) + ", " + redirect.name);
      const World world(change.withCopy);
      const Snapshot canary = world.Take(world.Canary());
      std::string script = ScriptFor(world, change.install, change.withCopy);
      ASSERT_NE(script.find("exit $kept"), std::string::npos) << script;
      if (redirect.before) redirect.before(world);
      if (!redirect.marks.empty()) {
        script = WithHook(script, redirect.marks, redirect.during(world));
        if (script.empty()) continue;  // a change without that step
      }

      const int status = RunAsRoot(script);
      EXPECT_TRUE(status == 0 || status == 1) << status;
      EXPECT_EQ(world.Take(world.Canary()), canary) << realtrees::Describe(world.Take(world.Canary()));
      EXPECT_EQ(realtrees::NotOwnedBy(world.Canary(), 0, 0), std::vector<std::string>{});
      EXPECT_EQ(realtrees::NotOwnedBy(world.Plugins(), 0, 0), std::vector<std::string>{});
      EXPECT_FALSE(fs::exists(fs::symlink_status(world.Part())));
      EXPECT_EQ(world.LeftBeside(), std::vector<std::string>{});
      const bool done = status == 0;
      const Snapshot expected = change.install && done     ? BundleLabelled("new")
                                : change.withCopy && !done ? BundleLabelled("old")
                                                           : Snapshot{};
      EXPECT_EQ(world.Item(world.Installed()), expected);
    }
  }
}

// Every item of the tree (links aside) whose mode lets its group or others write, or holds a set-id
// bit, as "<path> <mode>".
std::vector<std::string> OpenToOthers(const std::string& tree) {
  std::vector<std::string> found;
  const auto check = [&](const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
    if ((info.st_mode & 06022) != 0) found.push_back(path.string() + " " + std::to_string(info.st_mode & 07777));
  };
  check(tree);
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(tree, error)) check(entry.path());
  return found;
}

TEST(AdministratorScript, PlacedBundleIsRootsAloneWhateverTheBuildsModesAndLinks) {
  if (!CanRunAsTheOtherUser()) GTEST_SKIP() << "needs root and setpriv to act for another user";
  struct Build {
    const char* name;
    const char* link;  // a link the build holds at Contents/Resources/notes, to this target
    bool placed;
  };
  const Build builds[] = {
      {"open modes", nullptr, true},
      {"a link to a file of the user's", "/HOME/secret.txt", false},
      {"a link that climbs out to it", "../../../../home/secret.txt", false},
  };
  for (const Build& build : builds) {
    SCOPED_TRACE(build.name);
    const World world(true);
    const std::string bundle = world.Download();
    realtrees::WriteFile(bundle + "/Contents/Resources/notes.txt", "notes\n");
    realtrees::WriteFile(world.Home() + "/secret.txt", "the user's\n");
    if (build.link != nullptr) {
      std::string target = build.link;
      if (target.rfind("/HOME", 0) == 0) target = world.Home() + target.substr(5);
      fs::create_symlink(target, bundle + "/Contents/Resources/notes");
    }
    realtrees::GiveTree(world.Home(), testsupport::kOtherUser, testsupport::kOtherGroup);
    for (const std::string& folder : {bundle, bundle + "/Contents", bundle + "/Contents/MacOS"}) {
      ::chmod(folder.c_str(), 0777);
    }
    ::chmod((bundle + "/Contents/MacOS/Tarnwick").c_str(), 04777);
    ::chmod((bundle + "/Contents/Resources/notes.txt").c_str(), 0666);
    const Snapshot before = world.Take(world.Plugins());

    // Right after the copy tool has made the copy, before it is checked, the user looks in the
    // Plug-ins folder for anything of it to read or write.
    realtrees::TempRoot logs;
    const std::string reached = logs / "reached";
    std::string script = ScriptFor(world, true, true);
    const std::string copied = "\"./$s/$3\" && ";
    const std::size_t at = script.find(copied);
    ASSERT_NE(at, std::string::npos) << script;
    script.insert(at + copied.size(),
                  "{ " +
                      AsUser("/usr/bin/find " + Q(world.Plugins()) + " -mindepth 1 -path " + Q(world.Installed()) +
                             " -prune -o \\( -readable -o -writable \\) ! -type l -print 2>/dev/null") +
                      " >> " + Q(reached) + "; true; } && ");

    const int status = RunAsRoot(script);
    EXPECT_EQ(realtrees::TakeSnapshot(logs.path()), (Snapshot{{"reached", "f 644 "}}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(world.Part())));
    EXPECT_EQ(world.LeftBeside(), std::vector<std::string>{});
    if (!build.placed) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(world.Take(world.Plugins()), before);
      continue;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(realtrees::NotOwnedBy(world.Installed(), 0, 0), std::vector<std::string>{});
    EXPECT_EQ(OpenToOthers(world.Installed()), std::vector<std::string>{});
    const Snapshot placed = world.Item(world.Installed());
    EXPECT_EQ(placed.at("Contents/MacOS/Tarnwick"), "f 755 #!/bin/sh\necho new\n");
    EXPECT_EQ(placed.at("Contents/Resources/notes.txt"), "f 644 notes\n");
    EXPECT_EQ(placed.at("Contents/Resources/Info.plist"), "l ../Info.plist");
    // Nothing that landed opens for writing as the user.
    const std::string program = world.Installed() + "/Contents/MacOS/Tarnwick";
    EXPECT_EQ(testsupport::AsOtherUser([&] { return ::open(program.c_str(), O_WRONLY | O_CLOEXEC) < 0 ? 0 : 1; }), 0);
  }
}

}  // namespace
}  // namespace adminscripttest
