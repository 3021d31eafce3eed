// Recovery of a change that was cut off, and the writability test behind every choice between
// the user's rights and administrator rights.
#include <sys/stat.h>
#include <unistd.h>

#include "main/platform/installer/InstallJournal.h"
#include "support/trees/FakeIllustrator.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

// The answer comes from one question to the file access, put to the nearest folder that exists.
// For open/not/yet/there the three missing levels are skipped and only open is asked;
// open/../locked/x is asked as locked, so the dots are resolved before the question. Both folders
// are made with ordinary permissions: the refusal comes from the list given to the access object,
// not from the disk. The two rows that end at the root take their expected value from the real
// system, since it depends on who runs the test.
TEST(Writable, AMissingPathIsJudgedByItsNearestExistingFolder) {
  realtrees::TempRoot root;
  const QString base = Q(root.path());
  QDir().mkpath(base + "/open/made");
  QDir().mkpath(base + "/locked");
  const struct {
    QString path;
    bool writable;
    QString asked;
  } cases[] = {
      {base + "/open/made", true, base + "/open/made"},
      {base + "/open/not/yet/there", true, base + "/open"},
      {base + "/locked/not/yet", false, base + "/locked"},
      {base + "/locked", false, base + "/locked"},
      {base + "/open/../locked/x", false, base + "/locked"},
      {"/", FileAccess::system()->writable("/"), "/"},
      {"/no-such-folder-of-tarnwick/a/b", FileAccess::system()->writable("/"), "/"},
  };
  // A fresh access object for each row keeps asked() to that row's single question; a shared one
  // would pile up the earlier rows' folders.
  for (const auto& c : cases) {
    ListedFileAccess access({base + "/locked"});
    EXPECT_EQ(Installer::writable(c.path, access), c.writable) << c.path.toStdString();
    EXPECT_EQ(access.asked(), QStringList{c.asked}) << c.path.toStdString();
  }
  // An empty path is refused before any folder is asked, while a relative one is judged from the
  // current directory, so its expected value has to come from the system at run time.
  ListedFileAccess access;
  EXPECT_FALSE(Installer::writable("", access));
  EXPECT_TRUE(access.asked().isEmpty());
  EXPECT_EQ(Installer::writable("relative/path", access), FileAccess::system()->writable(QDir::currentPath()));
}

// Recovery reads the journal at every start: whatever stands in its place is looked at without
// waiting on it or following it, and goes.
TEST(InstallJournal, APipeALinkOrAnOversizedFileInItsPlaceIsNeverFollowedNorWaitedOn) {
  realtrees::TempRoot root;
  const QString backup = Q(root.path()) + "/Backup/Ai 2026";
  // The journal lies beside the backup folder, not in it, so it can exist while the backup folder
  // itself does not; only the parent folder is made below.
  const QString journal = backup + ".journal";
  const QString elsewhere = Q(root.path()) + "/elsewhere";
  // ASSERT_TRUE returns from the lambda alone, so a failed open marks the test as failed but the
  // lines after the call still run.
  const auto writeText = [](const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  ASSERT_TRUE(QDir().mkpath(Q(root.path()) + "/Backup"));
  // Two well-formed lines, a path and a version: if the link were followed, Take could find an
  // entry here instead of nothing.
  writeText(elsewhere, "/Ai/Plug-ins/Tarnwick.aip\n2.1.0\n");
  const struct {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0); }},
      {"a link", [&] { ASSERT_TRUE(QFile::link(elsewhere, journal)); }},
      {"an oversized file", [&] { writeText(journal, "/Ai/Plug-ins/Tarnwick.aip\n2.1.0\n" + QByteArray(70000, 'x')); }},
  };
  // The cases share one journal path and rely on Take clearing it: mkfifo and QFile::link both
  // fail when the name is taken. The pipe has no writer, so a plain blocking open for reading
  // would hang the test here. The oversized file begins with the same two good lines, followed by
  // 70000 bytes of filler.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    EXPECT_FALSE(installjournal::Take(backup).has_value());
    EXPECT_FALSE(Exists(journal));
  }

  // Written over a link, the journal replaces the link and leaves what it names alone.
  ASSERT_TRUE(QFile::link(elsewhere, journal));
  // The version differs from the 2.1.0 in the linked file, so the entry taken back below can be
  // told apart from that file's text.
  installjournal::Write(backup, {"/Ai/Plug-ins/Tarnwick.aip", "2.2.0"});
  EXPECT_FALSE(QFileInfo(journal).isSymLink());
  QFile kept(elsewhere);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "/Ai/Plug-ins/Tarnwick.aip\n2.1.0\n");
  const std::optional<installjournal::Entry> taken = installjournal::Take(backup);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->version, "2.2.0");
}

// Each test gets a new fixture and with it a new world, so no staged copy, lock or list of asked
// folders carries over from one test to the next.
class RecoveryTest : public ::testing::Test {
 protected:
  // A change cut off after the old copy was set aside: it waits in the staging folder and no
  // copy is in the plug-ins folder, where a partial new copy is left.
  void stage(const IllustratorApp& app, const QString& label = "old") {
    // The two labels tell the outcomes apart: "old" in the plug-ins folder means the staged copy
    // went back, while the partial copy has its own hidden name and must never count as a copy in
    // place.
    PlacingWorld::copyIn(world.installer.backupFolder(app) + ".incoming/1", label);
    PlacingWorld::copyIn(app.pluginsFolder(), "partial", ".Tarnwick.aip.part");
  }

  PlacingWorld world;
};

// With nothing in place and a writable folder, recovery does the whole job in one call: the staged
// copy returns under its normal name, the partial copy goes, and the staging folder is gone as
// well.
TEST_F(RecoveryTest, TheStagedCopyGoesBackWhenNoCopyIsInPlace) {
  const IllustratorApp app = world.illustrator("2026");
  stage(app);
  world.installer.recoverInterrupted(app);
  EXPECT_EQ(LabelOf(app.pluginsFolder() + "/Tarnwick.aip"), "old");
  EXPECT_FALSE(Exists(app.pluginsFolder() + "/.Tarnwick.aip.part"));
  EXPECT_FALSE(Exists(world.backup(app.name) + ".incoming"));
  EXPECT_EQ(world.access->asked(), QStringList{app.pluginsFolder()}) << "the plug-ins folder is the one scan folder";
}

// A record needs proof that the copy came from this manager: a journal whose version matches the
// copy in place, or a copy that recovery itself put back. With 2.0.0 in place and 2.1.0 in the
// journal there is no match, so the copy stays but gets no record.
TEST_F(RecoveryTest, OnlyACopyThisManagerPutInPlaceGetsARecord) {
  const IllustratorApp app = world.illustrator("2026");
  const QString inPlace = app.pluginsFolder() + "/Tarnwick.aip";
  const QString backup = world.installer.backupFolder(app);
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool recorded;
  };
  const Case cases[] = {
      {"placed by hand", [&] { PlacingWorld::copyIn(app.pluginsFolder(), "hand", "Tarnwick.aip", "2.0.0"); }, false},
      {"another version than the journal's",
       [&] {
         PlacingWorld::copyIn(app.pluginsFolder(), "hand", "Tarnwick.aip", "2.0.0");
         installjournal::Write(backup, {inPlace, "2.1.0"});
       },
       false},
      {"the copy a cut-off install noted",
       [&] {
         PlacingWorld::copyIn(app.pluginsFolder(), "new", "Tarnwick.aip", "2.1.0");
         installjournal::Write(backup, {inPlace, "2.1.0"});
       },
       true},
      {"put back by the recovery", [&] { stage(app); }, true},
  };
  // All cases run on the same Illustrator, so each must begin with no copy and no record; the last
  // two statements of the loop restore that.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    world.installer.recoverInterrupted(app);
    ASSERT_TRUE(Exists(inPlace));
    const std::optional<brindle::InstallRecord> record = world.recordOf(app);
    EXPECT_EQ(record.has_value(), c.recorded);
    // Without a record the default one stands in, whose path is empty, so one comparison covers
    // both outcomes.
    EXPECT_EQ(record.value_or(brindle::InstallRecord{}).path, c.recorded ? inPlace.toStdString() : "");
    // The journal is read once.
    EXPECT_FALSE(Exists(backup + ".journal"));
    world.installer.core.dropInstallOf(app.appURL.toStdString());
    QDir(inPlace).removeRecursively();
  }
}

// Only the backup side may move on: the staged copy becomes the backup, while the plug-ins folder
// keeps even its partial copy.
TEST_F(RecoveryTest, ARunningIllustratorsFoldersStayUntouchedWhileTheBackupSwapCompletes) {
  // Asking the process table itself, and with the running programs read once for several.
  for (const bool readOnce : {false, true}) {
    SCOPED_TRACE(readOnce ? "read once" : "asked");
    // Each round uses another year, so the second starts with folders the first has not touched.
    const IllustratorApp app = world.illustrator(readOnce ? "2025" : "2026");
    stage(app);
    PlacingWorld::copyIn(app.pluginsFolder(), "in use");
    // Must stay in scope until the checks are done, as it is what makes the app count as running;
    // the assertion below makes sure it does before recovery is tried.
    const trees::FakeIllustrator running(app.appURL);
    ASSERT_TRUE(app.isRunning());
    const realtrees::Snapshot before = realtrees::TakeSnapshot(app.pluginsFolder().toStdString());

    if (readOnce)
      world.installer.recoverInterrupted(app, ProcessTable::system()->running());
    else
      world.installer.recoverInterrupted(app);

    EXPECT_EQ(realtrees::TakeSnapshot(app.pluginsFolder().toStdString()), before);
    EXPECT_EQ(LabelOf(world.backup(app.name) + "/1/Tarnwick.aip"), "old");
    EXPECT_FALSE(Exists(world.backup(app.name) + ".incoming"));
    EXPECT_TRUE(world.access->asked().isEmpty()) << "a running Illustrator's folders are not even tested";
  }
}

// The plug-ins folder is writable here, yet the staged copy is not put back and the partial one is
// not cleared, because a single refusal among the scan folders holds for all of them.
TEST_F(RecoveryTest, OneUnwritableScanFolderKeepsEveryPluginFolderAsItIs) {
  const IllustratorApp app = world.illustrator("2026");
  const QString additional = world.applications() + "/Extra Plug-ins";
  QDir().mkpath(additional);
  trees::MakePrefs(world.places->home, "Adobe Illustrator 29 Settings", additional);
  // Confirms that the prefs really name the extra folder; otherwise the lock below would have no
  // bearing on the recovery.
  ASSERT_EQ(app.additionalFolders(), QStringList{additional});
  stage(app);
  world.access->lock(additional);
  const realtrees::Snapshot before = realtrees::TakeSnapshot(app.pluginsFolder().toStdString());

  world.installer.recoverInterrupted(app);

  EXPECT_EQ(realtrees::TakeSnapshot(app.pluginsFolder().toStdString()), before);
  // The plug-ins folder is absent from the list, which shows that the additional folder is asked
  // first and that nothing is asked after its refusal.
  EXPECT_EQ(world.access->asked(), QStringList{additional}) << "tested in order, the first refusal settles it";
}

}  // namespace
}  // namespace placing
