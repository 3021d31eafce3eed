/*
 * Checks the planning half of an install: pure functions that turn paths into lists of steps,
 * without touching a disk. The path helpers come first, since the planners build on their rules;
 * then come the plans for installing, removing and recovering. A plan has three lists: prepare
 * clears leftovers, steps make the change and can mostly be undone, commit replaces the old
 * backup. The tests compare whole plans, so the order of steps is part of what is checked.
 */
#include "core/install/InstallPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brindle::InstallPlan;
using brindle::InstallStep;

// These four helpers keep the expected plans readable. Mkdir and Remove act on the destination
// alone and leave the source empty, as the planners do; a path put there would make the comparison
// fail.
InstallStep Mkdir(const std::string& to) { return {brindle::kInstallMkdir, "", to}; }
InstallStep Move(const std::string& from, const std::string& to) { return {brindle::kInstallMove, from, to}; }
InstallStep Copy(const std::string& from, const std::string& to) { return {brindle::kInstallCopy, from, to}; }
InstallStep Remove(const std::string& to) { return {brindle::kInstallRemove, "", to}; }

// The empty plan is how the planners refuse their input, so it is compared as a whole and not just
// by its steps.
bool IsEmptyPlan(const InstallPlan& plan) { return plan == InstallPlan{}; }

TEST(InstallPaths, JoinFolderAndName) {
  struct Case {
    std::string folder, name, joined;
  };
  // A folder that already ends in either kind of slash gets no second one, and an empty folder
  // gets none at all, so "x" stays relative. The name is taken as it is: "/a" and "/x" give
  // "/a//x".
  const Case cases[] = {
      {"", "x", "x"},    {"/a/", "x", "/a/x"},  {"C:\\a\\", "x", "C:\\a\\x"},
      {"/a", "", "/a/"}, {"/a", "/x", "/a//x"}, {"/a/b", "c", "/a/b/c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " + " + c.name);
    EXPECT_EQ(brindle::InstallJoin(c.folder, c.name), c.joined);
  }
}

TEST(InstallPaths, FolderAndNameOfPath) {
  struct Case {
    std::string path, folder, name;
  };
  // Trailing separators are dropped before the path is cut, so "/a/b//" still splits into "/a" and
  // "b". The root is its own folder and has an empty name.
  const Case cases[] = {
      {"", "", ""},        {"x", "", "x"},        {"/a", "/", "a"},           {"/", "/", ""},       {"//", "/", ""},
      {"/a/b", "/a", "b"}, {"/a/b//", "/a", "b"}, {"C:\\x\\y", "C:\\x", "y"}, {"/a\\b", "/a", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(brindle::InstallFolderOf(c.path), c.folder);
    EXPECT_EQ(brindle::InstallNameOf(c.path), c.name);
  }
}

TEST(InstallPaths, SafetyRule) {
  struct Case {
    std::string path;
    bool safe;
  };
  // A path passes when it is absolute, has at least two parts, contains no ".." part and no tab,
  // line break or NUL. Asking for two parts keeps a remove step away from "/" or "/Applications".
  // "C:x\y" fails because it is relative to the drive's current folder. The NUL case passes its
  // length of 6, since a plain literal would end at the NUL and leave "/a/b", which is accepted.
  const Case cases[] = {
      {"/a/b", true},
      {"/a/b/", true},
      {"/a/./b", true},
      {"C:\\x\\y", true},
      {"/a\\b", true},
      {"/a//b", true},
      {"/Library/Application Support/\xc3\xa9t\xc3\xa9", true},
      {"", false},
      {"/", false},
      {"//", false},
      {"/a", false},
      {"/a/", false},
      {"/Applications", false},
      {"a/b/c", false},
      {"C:x\\y", false},
      {"c:", false},
      {"/a/../b", false},
      {"/a/b/..", false},
      {"/a/..\\b", false},
      {"/a/b\tc", false},
      {"/a/b\nc", false},
      {std::string("/a/b\0c", 6), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(brindle::InstallPathIsSafe(c.path), c.safe);
  }
}

TEST(InstallPaths, UndoOfEachKind) {
  // The output starts with a recognisable step, so the cases below can show that a kind without an
  // undo leaves it untouched.
  InstallStep undo = Mkdir("/untouched/x");
  EXPECT_TRUE(brindle::UndoOfInstallStep(Move("/a/b", "/c/d"), undo));
  EXPECT_EQ(undo, Move("/c/d", "/a/b"));
  // Undoing a copy removes the destination and leaves the source alone, while a move is simply run
  // backwards.
  EXPECT_TRUE(brindle::UndoOfInstallStep(Copy("/a/b", "/c/d"), undo));
  EXPECT_EQ(undo, Remove("/c/d"));

  // A removed item cannot be brought back, and a created folder is left standing. So an undone
  // install can leave empty numbered folders in the incoming folder, which recovery has to deal
  // with.
  for (const InstallStep& step :
       {Mkdir("/a/b"), Remove("/a/b"), InstallStep{brindle::InstallStepKind(7), "", "/a/b"}}) {
    undo = Mkdir("/untouched/x");
    EXPECT_FALSE(brindle::UndoOfInstallStep(step, undo));
    EXPECT_EQ(undo, Mkdir("/untouched/x"));
  }
}

TEST(InstallPaths, TargetAndIncomingFolders) {
  // The given folder is only the fallback; when copies exist, the new bundle goes where the first
  // of them lies, here /Extra.
  EXPECT_EQ(brindle::InstallTargetFolder({}, "/Ai/Plug-ins"), "/Ai/Plug-ins");
  EXPECT_EQ(brindle::InstallTargetFolder({"/Extra/Tarnwick.aip", "/Ai/Plug-ins/Tarnwick.aip"}, "/Ai/Plug-ins"),
            "/Extra");
  EXPECT_EQ(brindle::InstallIncomingFolder("/S/Backup/Ai"), "/S/Backup/Ai.incoming");
}

TEST(PlanInstall, SetsCopiesAsideThenPlacesTheBundle) {
  const InstallPlan plan = brindle::PlanInstall("/tmp/new/Tarnwick.aip", "/Ai/Plug-ins",
                                                {"/Ai/Plug-ins/Tarnwick.aip", "/Extra/Brindle.aip"}, "/S/B");
  InstallPlan expected;
  expected.prepare = {Remove("/S/B.incoming"), Remove("/Ai/Plug-ins/.Tarnwick.aip.part")};
  // Each copy gets its own numbered folder, so two bundles with the same name cannot collide. The
  // new bundle is first copied to a dotted part name and then moved, so the final name does not
  // appear until the copy is complete.
  expected.steps = {
      Mkdir("/S/B.incoming/1"),
      Move("/Ai/Plug-ins/Tarnwick.aip", "/S/B.incoming/1/Tarnwick.aip"),
      Mkdir("/S/B.incoming/2"),
      Move("/Extra/Brindle.aip", "/S/B.incoming/2/Brindle.aip"),
      Mkdir("/Ai/Plug-ins"),
      Copy("/tmp/new/Tarnwick.aip", "/Ai/Plug-ins/.Tarnwick.aip.part"),
      Move("/Ai/Plug-ins/.Tarnwick.aip.part", "/Ai/Plug-ins/Tarnwick.aip"),
  };
  // The old backup goes only after all steps are done, and it has to go before the move, because
  // the runner refuses a move onto a taken name.
  expected.commit = {Remove("/S/B"), Move("/S/B.incoming", "/S/B")};
  expected.installed = "/Ai/Plug-ins/Tarnwick.aip";
  expected.backup = "/S/B";
  EXPECT_EQ(plan, expected);
}

TEST(PlanInstall, WithoutCopiesLeavesTheBackupAlone) {
  // The target ends in a slash here: mkdir keeps it as given, while the joined paths do not double
  // it. With nothing set aside there is no commit, so an earlier backup is not replaced by an
  // empty one.
  const InstallPlan plan = brindle::PlanInstall("/tmp/new/Tarnwick.aip", "/Ai/Plug-ins/", {}, "/S/B");
  InstallPlan expected;
  expected.prepare = {Remove("/S/B.incoming"), Remove("/Ai/Plug-ins/.Tarnwick.aip.part")};
  expected.steps = {
      Mkdir("/Ai/Plug-ins/"),
      Copy("/tmp/new/Tarnwick.aip", "/Ai/Plug-ins/.Tarnwick.aip.part"),
      Move("/Ai/Plug-ins/.Tarnwick.aip.part", "/Ai/Plug-ins/Tarnwick.aip"),
  };
  expected.installed = "/Ai/Plug-ins/Tarnwick.aip";
  EXPECT_EQ(plan, expected);
}

TEST(PlanInstall, NumbersEntriesInPlainDecimal) {
  std::vector<std::string> copies;
  for (int i = 0; i < 10; ++i) copies.push_back("/Extra/" + std::to_string(i) + "/Tarnwick.aip");
  const InstallPlan plan = brindle::PlanInstall("/tmp/new/Tarnwick.aip", "/Extra/0", copies, "/S/B");
  // Ten copies take two steps each, and mkdir, copy and move for the new bundle make 23. Entry n
  // starts at index 2(n - 1), so entry 10 is at 18, and its number is written without padding.
  ASSERT_EQ(plan.steps.size(), 23u);
  EXPECT_EQ(plan.steps[0], Mkdir("/S/B.incoming/1"));
  EXPECT_EQ(plan.steps[18], Mkdir("/S/B.incoming/10"));
  EXPECT_EQ(plan.steps[19], Move("/Extra/9/Tarnwick.aip", "/S/B.incoming/10/Tarnwick.aip"));
}

TEST(PlanInstall, AnyUnsafePathGivesTheEmptyPlan) {
  struct Case {
    std::string bundle, target;
    std::vector<std::string> copies;
    std::string backup;
  };
  // One bad path voids the whole plan; the planner does not skip it and carry on with the rest.
  // "/B" fails as a backup because it has a single part.
  const Case cases[] = {
      {"/tmp/new/Tarnwick.aip", "/", {}, "/S/B"},
      {"new/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/B"},
      {"/tmp/new/Tarnwick.aip", "/Ai/Plug-ins", {"/Ai/../etc/Tarnwick.aip"}, "/S/B"},
      {"/tmp/new/Tarnwick.aip", "/Ai/Plug-ins", {"/Ai/Plug-ins/Tarnwick.aip"}, "/B"},
      {"/tmp/new/Tarnwick.aip", "/Ai/Plug\tins", {}, "/S/B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundle + " -> " + c.target);
    EXPECT_TRUE(IsEmptyPlan(brindle::PlanInstall(c.bundle, c.target, c.copies, c.backup)));
  }
}

TEST(PlanRemove, SetsEveryCopyAside) {
  const InstallPlan plan = brindle::PlanRemove({"/Ai/Plug-ins/Tarnwick.aip"}, "/S/B");
  InstallPlan expected;
  expected.prepare = {Remove("/S/B.incoming")};
  expected.steps = {Mkdir("/S/B.incoming/1"), Move("/Ai/Plug-ins/Tarnwick.aip", "/S/B.incoming/1/Tarnwick.aip")};
  expected.commit = {Remove("/S/B"), Move("/S/B.incoming", "/S/B")};
  expected.backup = "/S/B";
  EXPECT_EQ(plan, expected);

  // A removal with no copies still has its prepare step, so it is not the empty plan, but it has
  // no steps and RunInstallPlan refuses it.
  const InstallPlan nothing = brindle::PlanRemove({}, "/S/B");
  EXPECT_EQ(nothing.prepare, std::vector<InstallStep>{Remove("/S/B.incoming")});
  EXPECT_TRUE(nothing.steps.empty());
  EXPECT_TRUE(IsEmptyPlan(brindle::PlanRemove({"relative/Tarnwick.aip"}, "/S/B")));
}

// The members are filled by position in the cases below, so their order matters. The first three
// lists and flags describe what a scan found on the disk.
struct RecoveryCase {
  std::string name;
  // copies are the bundles found in the plug-in folders, setAside those in the numbered entries of
  // the incoming folder, lowest number first.
  std::vector<std::string> copies, setAside;
  bool incomingExists;
  std::vector<std::string> scan;
  std::string restoreInto;
  // When this is false, the expected plans touch no plug-in folder: they clear no part files and
  // put no bundle back.
  bool writable;
  InstallPlan expected;
};

TEST(PlanRecovery, CompletesWhatWasLeftOpen) {
  const std::string part = "/Ai/Plug-ins/.Tarnwick.aip.part";
  const std::string extraPart = "/Extra/.Tarnwick.aip.part";
  // Making the incoming folder the new backup is right only while it still holds a bundle.
  const std::vector<InstallStep> swap = {Remove("/S/B"), Move("/S/B.incoming", "/S/B")};

  std::vector<RecoveryCase> cases;
  {
    // No copy is in place, so the first set-aside bundle returns, even though its entry is number
    // 2. Entry 3 remains and becomes the backup. The empty scan folder yields no part file to
    // clear, and the others follow in scan order.
    RecoveryCase c{"cut off after setting aside: first bundle back, then swap",
                   {},
                   {"/S/B.incoming/2/Tarnwick.aip", "/S/B.incoming/3/Brindle.aip"},
                   true,
                   {"/Extra", "", "/Ai/Plug-ins"},
                   "/Ai/Plug-ins",
                   true,
                   {}};
    c.expected.prepare = {Remove(extraPart), Remove(part)};
    c.expected.steps = {Mkdir("/Ai/Plug-ins"), Move("/S/B.incoming/2/Tarnwick.aip", "/Ai/Plug-ins/Tarnwick.aip")};
    c.expected.commit = swap;
    c.expected.installed = "/Ai/Plug-ins/Tarnwick.aip";
    c.expected.backup = "/S/B";
    cases.push_back(c);
  }
  {
    // After the move the incoming folder holds no bundle, and swapping it in would trade a good
    // backup for nothing. It is therefore removed as a last step, with no commit.
    RecoveryCase c{"the only set-aside bundle goes back: the incoming folder goes, the backup stays",
                   {},
                   {"/S/B.incoming/1/Tarnwick.aip"},
                   true,
                   {"/Ai/Plug-ins"},
                   "/Ai/Plug-ins",
                   true,
                   {}};
    c.expected.prepare = {Remove(part)};
    c.expected.steps = {Mkdir("/Ai/Plug-ins"), Move("/S/B.incoming/1/Tarnwick.aip", "/Ai/Plug-ins/Tarnwick.aip"),
                        Remove("/S/B.incoming")};
    c.expected.installed = "/Ai/Plug-ins/Tarnwick.aip";
    cases.push_back(c);
  }
  {
    // A bundle in place means the change got through its steps, so nothing is put back and the
    // set-aside copy becomes the backup.
    RecoveryCase c{"new bundle in place: only the swap",
                   {"/Ai/Plug-ins/Tarnwick.aip"},
                   {"/S/B.incoming/1/Tarnwick.aip"},
                   true,
                   {"/Ai/Plug-ins"},
                   "/Ai/Plug-ins",
                   true,
                   {}};
    c.expected.prepare = {Remove(part)};
    c.expected.commit = swap;
    c.expected.backup = "/S/B";
    cases.push_back(c);
  }
  {
    RecoveryCase c{"not writable: the swap still runs",
                   {},
                   {"/S/B.incoming/1/Tarnwick.aip"},
                   true,
                   {"/Ai/Plug-ins"},
                   "/Ai/Plug-ins",
                   false,
                   {}};
    c.expected.commit = swap;
    c.expected.backup = "/S/B";
    cases.push_back(c);
  }
  {
    // The folder exists but holds no bundle, so the commit drops it and does not swap.
    RecoveryCase c{"undone change: its empty incoming folder is dropped, the backup kept",
                   {},
                   {},
                   true,
                   {"/Ai/Plug-ins"},
                   "/Ai/Plug-ins",
                   true,
                   {}};
    c.expected.prepare = {Remove(part)};
    c.expected.commit = {Remove("/S/B.incoming")};
    cases.push_back(c);
  }
  {
    RecoveryCase c{
        "no incoming folder: only the part files", {}, {}, false, {"/Ai/Plug-ins"}, "/Ai/Plug-ins", true, {}};
    c.expected.prepare = {Remove(part)};
    cases.push_back(c);
  }
  cases.push_back(
      {"not writable, no incoming folder: nothing", {}, {}, false, {"/Ai/Plug-ins"}, "/Ai/Plug-ins", false, {}});
  // The bad restore folder voids everything, even the swap that could do without it.
  cases.push_back(
      {"unsafe restore path: nothing", {}, {"/S/B.incoming/1/Tarnwick.aip"}, true, {"/Ai/Plug-ins"}, "/", true, {}});

  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(brindle::PlanRecovery(c.copies, c.setAside, c.incomingExists, c.scan, c.restoreInto, "/S/B", c.writable),
              c.expected);
  }
}

}  // namespace
