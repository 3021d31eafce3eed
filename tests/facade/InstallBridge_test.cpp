// The facade's install bridge on real temporary trees: runs through the POSIX file system, the
// elevated script run by /bin/sh, plans refused for reaching outside the plug-in, recovery from
// the incoming folder's numbered entries, and the install records under concurrent writers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/install/InstallRecords.h"
#include "core/install/InstallScript.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"
#include "support/RealTrees.h"

namespace {

namespace fs = std::filesystem;
using facadetest::FacadeFolder;
using realtrees::Snapshot;

// One Illustrator's folders under a temporary root, with the backup folder where the facade
// keeps it (".../Tarnwick/Backup/<Illustrator>").
struct Tree {
  // The paths below are built from this root at each call, so two trees alive at once, as in the
  // script comparison, keep apart.
  realtrees::TempRoot root;

  std::string Plugins() const { return root / "Illustrator/Plug-ins"; }
  std::string Extra() const { return root / "Extra"; }
  std::string Backup() const { return root / "Support/Tarnwick/Backup/Illustrator 2024"; }
  // A sibling of the backup folder, not a child. The facade is never passed this path: it has to
  // arrive at the same name from the backup path.
  std::string Incoming() const { return Backup() + ".incoming"; }
  std::string Download() const { return root / "Download/Tarnwick.aip"; }
  std::string Installed() const { return Plugins() + "/Tarnwick.aip"; }
  std::string OldExtra() const { return Extra() + "/Brindle.aip"; }
  // The order decides the numbers in the backup: the installed copy becomes entry 1 and the extra
  // one entry 2.
  std::vector<std::string> TwoCopies() const { return {Installed(), OldExtra()}; }

  // The new build, a previous backup and two old copies.
  Tree() {
    // Fixes the modes of what the tests, the facade and the script create, whatever umask the
    // runner had. The setting holds for the whole process and stays in force after the
    // constructor.
    umask(022);
    // Each bundle has a label of its own, so a test can tell from the contents which one ended up
    // where.
    realtrees::MakeBundle(Download(), "new");
    realtrees::MakeBundle(Backup() + "/1/Tarnwick.aip", "prev");
    realtrees::MakeBundle(Installed(), "old");
    realtrees::MakeBundle(OldExtra(), "old extra");
  }

  Snapshot Take() const { return realtrees::TakeSnapshot(root.path()); }
  // The item at the path, as a snapshot of its own.
  Snapshot Item(const std::string& path) const { return realtrees::Below(Take(), path.substr(root.path().size() + 1)); }
};

// A bundle as MakeBundle makes it with that label.
Snapshot BundleLabelled(const std::string& label) {
  // Made in a root of its own and under another name. Below() cuts the leading path off, so the
  // result equals an item with the same contents wherever it lies and whatever it is called.
  realtrees::TempRoot scratch;
  realtrees::MakeBundle(scratch / "B.aip", label);
  return realtrees::Below(realtrees::TakeSnapshot(scratch.path()), "B.aip");
}

// Gives the script's exit status. The script lies in a separate root, because a file inside the
// tree would show up in the snapshots being compared.
int RunScript(const std::string& script) {
  realtrees::TempRoot scripts;
  const std::string path = scripts / "install.sh";
  // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before the shell reads it.
  std::ofstream(path, std::ios::binary) << script;
  return realtrees::RunShellScript(path);
}

TEST(InstallBridge, InstallOverTwoCopiesKeepsThemInTheBackup) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const Tree tree;

  // The arguments are the new bundle, the plug-ins folder, the copies to set aside, the backup
  // folder, whether to make an elevated script instead of running, and the user name.
  const TWInstallRun run = core.runInstallOf(tree.Download(), tree.Plugins(), tree.TwoCopies(), tree.Backup(), false,
                                             realtrees::CurrentUserName());

  EXPECT_TRUE(run.ok);
  EXPECT_FALSE(run.backupNotReplaced);
  EXPECT_EQ(run.installedPath, tree.Installed());
  EXPECT_EQ(run.script, "");
  EXPECT_EQ(tree.Item(tree.Installed()), BundleLabelled("new"));
  EXPECT_TRUE(tree.Item(tree.OldExtra()).empty());
  // Entry 1 held "prev" before the run; now it holds the first copy, so the new backup has
  // replaced the old one.
  EXPECT_EQ(tree.Item(tree.Backup() + "/1/Tarnwick.aip"), BundleLabelled("old"));
  EXPECT_EQ(tree.Item(tree.Backup() + "/2/Brindle.aip"), BundleLabelled("old extra"));
  // The incoming folder and the hidden ".part" bundle exist only while a change is under way, and
  // a finished install leaves neither. Recovery takes either one as a sign of a change that was
  // cut off.
  EXPECT_TRUE(tree.Item(tree.Incoming()).empty());
  EXPECT_TRUE(tree.Item(tree.Plugins() + "/.Tarnwick.aip.part").empty());
}

TEST(InstallBridge, AnOccupiedTargetIsUndone) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const Tree tree;
  const Snapshot before = tree.Take();

  // The bundle in the plug-ins folder is not among the copies, so the final move finds it there.
  const TWInstallRun run = core.runInstallOf(tree.Download(), tree.Plugins(), {tree.OldExtra()}, tree.Backup(), false,
                                             realtrees::CurrentUserName());

  EXPECT_FALSE(run.ok);
  EXPECT_TRUE(run.restored);
  // Made folders are not undone: the emptied incoming folder stays until the next recovery.
  Snapshot after = tree.Take();
  // The first snapshot has no incoming folder, so only the later one needs the filter before the
  // two can be compared.
  std::erase_if(after, [](const auto& item) { return item.first.find(".incoming") != std::string::npos; });
  EXPECT_EQ(after, before) << realtrees::Describe(after);
}

TEST(InstallBridge, TheElevatedScriptEndsInTheSameTreeAsTheRun) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  struct Change {
    const char* name;
    bool install;
  };
  for (const Change change : {Change{"install", true}, Change{"removal", false}}) {
    SCOPED_TRACE(change.name);
    // Two equal trees: one is changed by the run itself, the other by the script, and the results
    // are compared at the end.
    const Tree byRun, byScript;
    // A missing bundle is how a removal is asked for; the copies are then set aside and nothing
    // takes their place.
    const auto bundle = [&](const Tree& t) { return change.install ? std::optional(t.Download()) : std::nullopt; };
    const TWInstallRun run = core.runInstallOf(bundle(byRun), byRun.Plugins(), byRun.TwoCopies(), byRun.Backup(), false,
                                               realtrees::CurrentUserName());
    ASSERT_TRUE(run.ok);

    const Snapshot untouched = byScript.Take();
    const TWInstallRun elevated = core.runInstallOf(bundle(byScript), byScript.Plugins(), byScript.TwoCopies(),
                                                    byScript.Backup(), true, realtrees::CurrentUserName());
    // None of the flags is set, because at this point nothing has been installed or put back; the
    // outcome is known only after the script has run.
    EXPECT_FALSE(elevated.ok || elevated.restored || elevated.backupNotReplaced);
    // The path is where the script will put the bundle, given before it is there. A removal places
    // nothing, so it is empty.
    EXPECT_EQ(elevated.installedPath, change.install ? byScript.Installed() : "");
    EXPECT_EQ(byScript.Take(), untouched) << "an elevated call runs nothing itself";
    // The user name goes into the script as a quoted shell word, so a name with a space or a quote
    // stays one word.
    EXPECT_NE(elevated.script.find(brindle::ShellQuote(realtrees::CurrentUserName())), std::string::npos);

    // The script runs as the current user here, which is enough because the whole tree belongs to
    // that user.
    EXPECT_EQ(RunScript(elevated.script), 0);
    // Snapshot paths are relative to the root, so trees under different roots can be compared
    // directly.
    EXPECT_EQ(byScript.Take(), byRun.Take()) << "script:\n"
                                             << realtrees::Describe(byScript.Take()) << "run:\n"
                                             << realtrees::Describe(byRun.Take());
  }
}

// Each case turns the tree's ordinary install into one the bridge must refuse.
struct Refusal {
  const char* name;
  // Gets the bundle, the copies and the backup folder by reference and changes one or more of
  // them. The tree is const, so a case spoils the request and not the setup.
  std::function<void(const Tree&, std::optional<std::string>&, std::vector<std::string>&, std::string&)> spoil;
};

TEST(InstallBridge, PlansReachingBeyondThePluginAreRefused) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const Refusal refusals[] = {
      {"a copy that is not a plug-in bundle",
       [](const Tree& t, auto&, auto& copies, auto&) { copies.push_back(t.root / "Illustrator/Other Plugin.aip"); }},
      {"a copy that is a whole folder", [](const Tree& t, auto&, auto& copies, auto&) { copies = {t.Plugins()}; }},
      {"a backup outside the support folder's Backup",
       [](const Tree& t, auto&, auto&, auto& backup) { backup = t.root / "Illustrator/Backup"; }},
      {"the Backup folder itself",
       [](const Tree& t, auto&, auto&, auto& backup) { backup = t.root / "Support/Tarnwick/Backup"; }},
      // A doubled or trailing "/" is only spelling and is made plain; a parent name is not.
      {"a path with a parent name",
       [](const Tree& t, auto&, auto& copies, auto&) { copies[1] = t.Extra() + "/../Extra/Brindle.aip"; }},
      {"a relative path", [](const Tree&, auto&, auto& copies, auto&) { copies[1] = "Extra/Brindle.aip"; }},
      {"a removal with nothing to remove",
       [](const Tree&, auto& bundle, auto& copies, auto&) {
         // Without a bundle the call is a removal, and without copies that removal has nothing to
         // work on, so both must go for this case.
         bundle.reset();
         copies.clear();
       }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const Tree tree;
    // Made the same way as the other bundles and really there, so the first case is refused for
    // what the path names and not because nothing is found.
    realtrees::MakeBundle(tree.root / "Illustrator/Other Plugin.aip", "someone else's");
    std::optional<std::string> bundle = tree.Download();
    std::vector<std::string> copies = tree.TwoCopies();
    std::string backup = tree.Backup();
    refusal.spoil(tree, bundle, copies, backup);
    // Taken after the request is spoiled and the foreign bundle is made, so any later difference
    // comes from the facade.
    const Snapshot before = tree.Take();

    const TWInstallRun run =
        core.runInstallOf(bundle, tree.Plugins(), copies, backup, false, realtrees::CurrentUserName());
    // The restored flag stays false as well: a plan refused before its first step has nothing to
    // put back.
    EXPECT_FALSE(run.ok || run.restored || run.backupNotReplaced);
    EXPECT_EQ(run.installedPath, "");
    EXPECT_EQ(tree.Take(), before);

    const TWInstallRun elevated =
        core.runInstallOf(bundle, tree.Plugins(), copies, backup, true, realtrees::CurrentUserName());
    // An empty script would exit with 0 and pass for a success. This one fails, so whoever runs it
    // learns that nothing was done.
    EXPECT_EQ(elevated.script, "#!/bin/sh\nexit 1\n");
    EXPECT_EQ(elevated.installedPath, "");
  }
}

TEST(InstallBridge, AnElevatedScriptThatCannotCrossAsTextIsRefusedWhole) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const Tree tree;
  // The byte 0xff occurs in no valid UTF-8 text, so a script naming this path could not be handed
  // on as text. The dot after it also ends the hex escape.
  const std::string oddCopy = tree.Extra() + "/Tarnwick\xff.aip";
  realtrees::MakeBundle(oddCopy, "odd");

  const TWInstallRun elevated =
      core.runInstallOf(tree.Download(), tree.Plugins(), {tree.Installed(), oddCopy}, tree.Backup(), true, "root");
  // The other copy has an ordinary name, yet the plan is not cut down to it: that would install
  // the new bundle and leave the odd copy in place.
  EXPECT_EQ(elevated.script, "#!/bin/sh\nexit 1\n");
  EXPECT_EQ(elevated.installedPath, "") << "a refused plan places nothing";
}

// A change cut off at some point, as the incoming folder and the plug-ins folder show it, and
// what recovery must leave.
struct CutOff {
  const char* name;
  // Runs on a fresh tree, brings it into the state of the interrupted change and returns the
  // copies a search would still find, which go to recovery as they are.
  std::function<std::vector<std::string>(const Tree&)> make;  // gives the copies found
  std::function<void(const Tree&)> check;
};

TEST(InstallBridge, RecoveryCompletesWhatWasCutOff) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  const CutOff cases[] = {
      {"two copies set aside: the lowest-numbered entry goes back, the rest becomes the backup",
       [](const Tree& t) {
         // Both installed places are emptied, as they are once the copies have been set aside and
         // before the new bundle arrives.
         fs::remove_all(t.Installed());
         fs::remove_all(t.OldExtra());
         // Entries 2 and 10 go by number, not by name; the hidden file is no entry.
         realtrees::MakeBundle(t.Incoming() + "/10/Brindle.aip", "ten");
         realtrees::MakeBundle(t.Incoming() + "/2/Tarnwick.aip", "two");
         realtrees::WriteFile(t.Incoming() + "/.DS_Store", "x");
         // The hidden bundle stands for a copy that was still being written; it must be removed
         // and not be taken for an installed one.
         realtrees::MakeBundle(t.Plugins() + "/.Tarnwick.aip.part", "half");
         return std::vector<std::string>{};
       },
       [](const Tree& t) {
         // Sorted as text, "10" would come before "2" and Brindle.aip would go back instead.
         EXPECT_EQ(t.Item(t.Installed()), BundleLabelled("two"));
         EXPECT_TRUE(t.Item(t.Plugins() + "/.Tarnwick.aip.part").empty());
         EXPECT_TRUE(t.Item(t.Incoming()).empty());
         // The entry keeps its number 10 when the incoming folder becomes the backup; entries are
         // not renumbered.
         EXPECT_EQ(t.Item(t.Backup() + "/10/Brindle.aip"), BundleLabelled("ten"));
         EXPECT_TRUE(t.Item(t.Backup() + "/1").empty()) << "the old backup was replaced";
       }},
      {"the only copy set aside goes back and the last backup stays",
       [](const Tree& t) {
         fs::remove_all(t.Installed());
         fs::remove_all(t.OldExtra());
         realtrees::MakeBundle(t.Incoming() + "/1/Tarnwick.aip", "aside");
         return std::vector<std::string>{};
       },
       [](const Tree& t) {
         EXPECT_EQ(t.Item(t.Installed()), BundleLabelled("aside"));
         EXPECT_TRUE(t.Item(t.Incoming()).empty());
         // Putting the only entry back leaves nothing in the incoming folder to make a backup
         // from, so replacing the last backup would lose it for nothing.
         EXPECT_EQ(t.Item(t.Backup() + "/1/Tarnwick.aip"), BundleLabelled("prev"));
       }},
      {"the new bundle in place: only the backup swap is left",
       [](const Tree& t) {
         // Moves the copy out of its place, as the change had done, while the incoming entry below
         // holds its contents.
         fs::rename(t.OldExtra(), t.root / "moved");
         realtrees::MakeBundle(t.Incoming() + "/1/Brindle.aip", "old extra");
         // Naming the installed bundle tells recovery that the place is taken, so the set-aside
         // copy becomes the backup and does not go back.
         return std::vector<std::string>{t.Installed()};
       },
       [](const Tree& t) {
         // The label is "old" because the tree's own bundle plays the new one here; what counts is
         // that recovery left it alone.
         EXPECT_EQ(t.Item(t.Installed()), BundleLabelled("old"));
         EXPECT_TRUE(t.Item(t.Incoming()).empty());
         EXPECT_EQ(t.Item(t.Backup() + "/1/Brindle.aip"), BundleLabelled("old extra"));
       }},
      {"an undone change leaves an empty incoming folder, which goes",
       [](const Tree& t) {
         // The numbered folder is there but holds no bundle, so this is not a backup that could
         // replace the last one.
         fs::create_directories(t.Incoming() + "/1");
         return t.TwoCopies();
       },
       [](const Tree& t) {
         EXPECT_TRUE(t.Item(t.Incoming()).empty());
         EXPECT_EQ(t.Item(t.Backup() + "/1/Tarnwick.aip"), BundleLabelled("prev"));
       }},
  };
  for (const CutOff& cut : cases) {
    SCOPED_TRACE(cut.name);
    // Each case starts from a new tree, since both the setup and the recovery change it.
    const Tree tree;
    const std::vector<std::string> copies = cut.make(tree);
    EXPECT_TRUE(
        core.recoverInstallWithCopies(copies, {tree.Extra(), tree.Plugins()}, tree.Plugins(), tree.Backup(), true));
    cut.check(tree);
  }
}

TEST(InstallBridge, PathsWithTrailingOrDoubledSlashesNameTheSameFolders) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  {
    SCOPED_TRACE("recovery puts the set-aside copy back into a plug-ins folder given as \"Plug-ins/\"");
    const Tree tree;
    fs::remove_all(tree.Installed());
    fs::rename(tree.OldExtra(), tree.root / "moved");
    // The plug-ins folder holds no copy at this point, so recovery has to put this one back, and
    // the place it picks comes from the path with the trailing slash.
    realtrees::MakeBundle(tree.Incoming() + "/1/Tarnwick.aip", "aside");
    const std::string plugins = tree.Plugins() + "/";
    // The slash after the backup path has to go before ".incoming" is added; otherwise the name
    // would mean a hidden item inside the backup folder, and the entry made above would be missed.
    EXPECT_TRUE(core.recoverInstallWithCopies({}, {tree.Extra() + "//", plugins}, plugins, tree.Backup() + "/", true));
    EXPECT_EQ(tree.Item(tree.Installed()), BundleLabelled("aside"));
    EXPECT_TRUE(tree.Item(tree.Incoming()).empty());
  }
  {
    SCOPED_TRACE("an install into \"Plug-ins/\" over a copy given with a doubled slash");
    const Tree tree;
    const std::vector<std::string> copies = {tree.Plugins() + "//Tarnwick.aip", tree.OldExtra()};
    // The folder worked out from the copies goes straight into the run, so the doubled slash in
    // the first copy and the trailing one in the fallback folder must both lead to the plain
    // plug-ins folder.
    const std::string into = TWManagerCore::targetFolderForCopies(copies, tree.Plugins() + "/");
    const TWInstallRun run =
        core.runInstallOf(tree.Download(), into, copies, tree.Backup() + "/", false, realtrees::CurrentUserName());
    EXPECT_TRUE(run.ok);
    // The reported path is the plain one, without the slashes that were passed in.
    EXPECT_EQ(run.installedPath, tree.Installed());
    EXPECT_EQ(tree.Item(tree.Installed()), BundleLabelled("new"));
    EXPECT_EQ(tree.Item(tree.Backup() + "/1/Tarnwick.aip"), BundleLabelled("old"));
  }
}

TEST(InstallBridge, RecoveryLeavesAnIncomingFileAndForeignBackupsAlone) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  {
    SCOPED_TRACE("an incoming path that is a plain file is no incoming folder");
    const Tree tree;
    realtrees::WriteFile(tree.Incoming(), "not a folder");
    const Snapshot before = tree.Take();
    // Nothing to recover counts as success, unlike the refused backup folder further down, which
    // gives false.
    EXPECT_TRUE(
        core.recoverInstallWithCopies(tree.TwoCopies(), {tree.Plugins()}, tree.Plugins(), tree.Backup(), false));
    EXPECT_EQ(tree.Take(), before);
  }
  {
    SCOPED_TRACE("a backup folder outside the support folder's Backup is refused");
    const Tree tree;
    const std::string backup = tree.root / "Illustrator/Saved";
    // There is a set-aside bundle to find here, so the unchanged tree shows a refusal and not
    // merely a lack of work.
    realtrees::MakeBundle(backup + ".incoming/1/Tarnwick.aip", "set aside");
    const Snapshot before = tree.Take();
    EXPECT_FALSE(core.recoverInstallWithCopies({}, {tree.Plugins()}, tree.Plugins(), backup, true));
    EXPECT_EQ(tree.Take(), before);
  }
}

// Reads the file from disk on each call. Text that does not parse marks the test as failed, but
// the test goes on with the records read so far.
std::vector<brindle::InstallRecord> Records(const FacadeFolder& dir) {
  std::vector<brindle::InstallRecord> records;
  EXPECT_TRUE(brindle::ReadInstallRecords(dir.read("installs.json"), records));
  return records;
}

TEST(InstallRecordsFile, RecordReplacesTheAppsEntryAndDropRemovesIt) {
  FacadeFolder dir;
  TWManagerCore core(dir.settings());
  // Holds an entry for another app, so the single record expected below also shows that it was not
  // carried over.
  dir.write("installs.json", "{\"format\":\"tarnwick.installs.v0\",\"installs\":[{\"app\":\"/A/Old.app\"}]}");

  core.recordInstallOf("Illustrator 2024", "/A/Ai 2024.app", "/A/Plug-ins/Tarnwick.aip", "1.0", "aa");
  std::vector<brindle::InstallRecord> records = Records(dir);
  ASSERT_EQ(records.size(), 1u) << "a foreign file counts as no records";
  EXPECT_EQ(records[0].illustrator, "Illustrator 2024");
  EXPECT_EQ(records[0].sha256, "aa");
  // A loose lower bound in seconds, enough to show that the clock was read and the field not left
  // at zero.
  EXPECT_GT(records[0].time, 1600000000);

  core.recordInstallOf("Illustrator 2025", "/A/Ai 2025.app", "/B/Tarnwick.aip", "1.0", "bb");
  // Same app as the first record, so that one is replaced. The new entry goes to the end, which is
  // why the 2025 app comes first below.
  core.recordInstallOf("Illustrator 2024", "/A/Ai 2024.app", "/A/Plug-ins/Tarnwick.aip", "1.1", "cc");
  records = Records(dir);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].app, "/A/Ai 2025.app");
  EXPECT_EQ(records[1].version, "1.1");

  core.dropInstallOf("/A/Ai 2025.app");
  // Dropping an app without a record changes nothing; the 2024 entry must still be there.
  core.dropInstallOf("/nothing.app");
  records = Records(dir);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].app, "/A/Ai 2024.app");
  struct stat info {};
  ASSERT_EQ(stat((dir / "installs.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(InstallRecordsFile, AlignWritesOnlyAChange) {
  FacadeFolder dir;
  TWManagerCore core(dir.settings());
  // The empty path and version say that no copy was found for this app.
  core.alignInstallOf("Ai", "/A/Ai.app", "", "");
  EXPECT_FALSE(dir.exists("installs.json")) << "nothing in place, nothing recorded: no file";

  core.recordInstallOf("Ai", "/A/Ai.app", "/A/Plug-ins/Tarnwick.aip", "2.1.0", "aa");
  const std::string recorded = dir.read("installs.json");
  // The doubled and the trailing slash are made plain before comparing, so this path equals the
  // recorded one and the file is left byte for byte as it was, with its time and its "aa" hash.
  core.alignInstallOf("Ai", "/A/Ai.app", "/A/Plug-ins//Tarnwick.aip/", "2.1.0");
  EXPECT_EQ(dir.read("installs.json"), recorded) << "the same copy, written as another text";

  // Only the version differs, and that is enough for a new record; the old hash belonged to the
  // 2.1.0 build and must not be kept for 2.2.0.
  core.alignInstallOf("Ai", "/A/Ai.app", "/A/Plug-ins/Tarnwick.aip", "2.2.0");
  std::vector<brindle::InstallRecord> records = Records(dir);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].version, "2.2.0");
  EXPECT_EQ(records[0].sha256, "") << "the build of a copy found in place is not known";

  // The same call as at the start, but now there is a record to remove.
  core.alignInstallOf("Ai", "/A/Ai.app", "", "");
  EXPECT_TRUE(Records(dir).empty());
}

TEST(InstallRecordsFile, TwoWritersAtOnceLoseNoRecord) {
  FacadeFolder dir;
  TWManagerCore core(dir.settings());
  constexpr int kEach = 40;
  // Both threads use one core and one file. Each call changes a list kept in a single file, so
  // without a lock around reading and writing, one thread could write back a list that lacks the
  // other's entry.
  const auto writer = [&core](const std::string& prefix) {
    for (int i = 0; i < kEach; ++i) {
      // The prefix keeps the app paths of the two threads apart, so neither replaces or drops a
      // record of the other.
      const std::string app = "/" + prefix + std::to_string(i) + ".app";
      core.recordInstallOf(prefix, app, "/p/Tarnwick.aip", "1.0", "ff");
      // Every other record goes again, so drops race records too.
      if (i % 2 == 1) core.dropInstallOf(app);
    }
  };
  std::thread first(writer, "a");
  std::thread second(writer, "b");
  first.join();
  second.join();
  // Each thread records 40 apps and drops the 20 with an odd number, so 20 from each are left, 40
  // together, which happens to equal kEach.
  EXPECT_EQ(Records(dir).size(), static_cast<std::size_t>(kEach));
}

}  // namespace
