// Placing a build into one Illustrator and removing every copy from it, with the user's rights
// and behind the administrator prompt.
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

using Outcome = ElevatedRun::Outcome;

// gtest builds a new fixture object for each test, so every test starts with its own folders,
// defaults, install records and empty list of prompts. A test places a build or removes copies,
// then looks at up to three traces: the labels in the plug-ins and backup folders, which tell
// whose copy lies where, the stored records, and the elevator's requests, which tell whether the
// administrator path was taken.
class PlacingTest : public ::testing::Test {
 protected:
  PlacingWorld world;
};

// Placing and recording are two calls here, and the path that place returns is what record gets.
// Both the path and the build's default version, 2.1.0, must then be found in the stored text.
TEST_F(PlacingTest, PlainInstallSetsTheOldCopyAsideAndRecordsTheInstall) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  const Installer::Prepared build = world.build(app);

  const QString installed = world.installer.place(build.bundle, app, build.folder);
  world.installer.record(build, installed);

  EXPECT_EQ(installed, app.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(LabelOf(installed), "new");
  EXPECT_EQ(LabelOf(world.backup(app.name) + "/1/Tarnwick.aip"), "old");
  // The ".incoming" folder beside the backup is where a replaced copy waits when the backup cannot
  // be renewed. After a normal install it must be gone.
  EXPECT_FALSE(Exists(world.backup(app.name) + ".incoming"));
  EXPECT_TRUE(world.elevator->requests().empty());
  const std::string records = world.records();
  EXPECT_NE(records.find(installed.toStdString()), std::string::npos) << records;
  EXPECT_NE(records.find("2.1.0"), std::string::npos) << records;
}

TEST_F(PlacingTest, InstallsWhereTheFirstCopyIsOrIntoAPluginsFolderStillToBeMade) {
  const IllustratorApp app = world.illustrator("2026");
  const QString additional = world.applications() + "/Extra Plug-ins";
  // The preferences file under the world's home names an additional plug-ins folder, and that is
  // how the application learns of a copy outside its own folder.
  trees::MakePrefs(world.places->home, "Adobe Illustrator 29 Settings", additional);
  PlacingWorld::copyIn(additional, "old");
  // Stops here if the copy is not found through the preferences, since the target checked next
  // depends on it.
  ASSERT_EQ(app.ownCopies(), QStringList{additional + "/Tarnwick.aip"});
  const Installer::Prepared build = world.build(app);
  EXPECT_EQ(world.installer.place(build.bundle, app, build.folder), additional + "/Tarnwick.aip");

  const IllustratorApp fresh = world.illustrator("2025");
  // With the plug-ins folder gone, place has to make it before the bundle can land there.
  QDir(fresh.pluginsFolder()).removeRecursively();
  const Installer::Prepared second = world.build(fresh);
  const QString installed = world.installer.place(second.bundle, fresh, second.folder);
  EXPECT_EQ(LabelOf(installed), "new");
  EXPECT_TRUE(world.elevator->requests().empty()) << "a new folder under a writable one takes the plain path";
}

TEST_F(PlacingTest, AnUnwritableFolderRunsTheFacadeScriptBehindTheInstallPrompt) {
  const IllustratorApp app = world.illustrator("2026");
  const QString old = PlacingWorld::copyIn(app.pluginsFolder(), "old");
  // The lock only lists the folder as unwritable for the installer; its real permissions stay as
  // they are. So the installer turns to the prompt even when the tests run as root, and the
  // script, run as the same user, can still write there.
  world.access->lock(app.pluginsFolder());
  const Installer::Prepared build = world.build(app);

  const QString installed = world.installer.place(build.bundle, app, build.folder);

  EXPECT_EQ(LabelOf(installed), "new");
  EXPECT_EQ(LabelOf(world.backup(app.name) + "/1/Tarnwick.aip"), "old");
  const auto requests = world.elevator->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].action, AdminAction::install);
  EXPECT_EQ(requests[0].prompt, "Tarnwick Manager wants to put Tarnwick into Illustrator.");
  // The script's text travels in the command; the file beside it is only its name.
  EXPECT_TRUE(QFileInfo::exists(build.folder + "/install.sh"));
  QFile script(build.folder + "/install.sh");
  ASSERT_TRUE(script.open(QIODevice::ReadOnly));
  // The text is looked for in the form Installer::quoted gives it, because that is how it stands
  // as one word inside the shell command.
  EXPECT_NE(requests[0].command.find(Installer::quoted(QString::fromUtf8(script.readAll())).toStdString()),
            std::string::npos);
}

TEST_F(PlacingTest, FolderNamesWithShellCharactersCrossTheScriptUnchanged) {
  // The name holds both kinds of quotes, a variable, two command substitutions and spaces. A path
  // that reached the shell unquoted would be split or expanded, and the script would then work on
  // another folder.
  const IllustratorApp app = world.chosenIllustrator(Q(world.root / "Apps 'q' \"dq\" $HOME `id` $(id) x"), "2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  world.access->lock(app.pluginsFolder());
  const Installer::Prepared build = world.build(app);

  EXPECT_EQ(LabelOf(world.installer.place(build.bundle, app, build.folder)), "new");
  EXPECT_EQ(LabelOf(world.installer.backupFolder(app) + "/1/Tarnwick.aip"), "old");
  world.installer.remove(app);
  EXPECT_TRUE(app.copies().isEmpty());
  // One request for placing and one for removing, so the odd name went through both scripts.
  EXPECT_EQ(world.elevator->requests().size(), 2u);
}

TEST_F(PlacingTest, AScriptThatCouldNotReplaceTheBackupStillCountsAsInstalled) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  // The backup folder has to exist first, because Unremovable creates its pinned file inside it.
  QDir().mkpath(world.backup(app.name));
  // Kept as a local for the whole test: its destructor lifts the pin before the fixture deletes
  // the temporary folders, which would otherwise fail on the pinned file.
  const Unremovable pinned(world.backup(app.name));
  if (!pinned.ok()) GTEST_SKIP() << "no way to make the backup folder unremovable here";
  world.access->lock(app.pluginsFolder());
  const Installer::Prepared build = world.build(app);

  const QString installed = world.installer.place(build.bundle, app, build.folder);
  world.installer.record(build, installed);

  EXPECT_EQ(LabelOf(installed), "new");
  EXPECT_EQ(LabelOf(world.backup(app.name) + ".incoming/1/Tarnwick.aip"), "old") << "kept for the next recovery";
  EXPECT_NE(world.records().find(installed.toStdString()), std::string::npos);
}

TEST_F(PlacingTest, ADismissedOrRefusedPromptChangesNothing) {
  // A refused prompt is expected to give the same failed(true) as a script that ran and failed,
  // while a dismissed one has its own error.
  const struct {
    Outcome answer;
    InstallError expected;
  } cases[] = {{Outcome::cancelled, InstallError::cancelled()}, {Outcome::failed, InstallError::failed(true)}};
  for (const auto& c : cases) {
    // A new world for each answer, so no files or requests carry over from the case before.
    PlacingWorld fresh;
    const IllustratorApp app = fresh.illustrator("2026");
    PlacingWorld::copyIn(app.pluginsFolder(), "old");
    fresh.access->lock(app.folder);
    fresh.elevator->answer = c.answer;
    const Installer::Prepared build = fresh.build(app);
    const realtrees::Snapshot before = realtrees::TakeSnapshot(app.folder.toStdString());

    EXPECT_EQ(Thrown([&] { fresh.installer.place(build.bundle, app, build.folder); }), c.expected);
    EXPECT_THROW(fresh.installer.remove(app), InstallError);

    EXPECT_EQ(realtrees::TakeSnapshot(app.folder.toStdString()), before);
    // The old copy is set aside only by the script, so without a run there must be no backup
    // folder either.
    EXPECT_FALSE(Exists(fresh.backup(app.name)));
  }
}

TEST_F(PlacingTest, AFailingScriptIsReportedAsPutBack) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  world.access->lock(app.pluginsFolder());
  const Installer::Prepared build = world.build(app);
  // A leftover partial copy that cannot be cleared: the script fails before it changes anything.
  const QString leftover = app.pluginsFolder() + "/.Tarnwick.aip.part";
  QDir().mkpath(leftover);
  const Unremovable pinned(leftover);
  if (!pinned.ok()) GTEST_SKIP() << "this file system cannot pin a file";
  // Taken after the pin, so the leftover folder and its pinned file belong to the expected state.
  const realtrees::Snapshot before = realtrees::TakeSnapshot(app.folder.toStdString());

  EXPECT_EQ(Thrown([&] { world.installer.place(build.bundle, app, build.folder); }), InstallError::failed(true));
  EXPECT_EQ(realtrees::TakeSnapshot(app.folder.toStdString()), before);
}

// The administrator copies what was checked: a build whose signature no longer holds when it is
// about to be placed is refused before any prompt.
TEST_F(PlacingTest, ABuildChangedAfterItsCheckIsRefusedBeforeThePrompt) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  world.access->lock(app.pluginsFolder());
  const Installer::Prepared build = world.build(app);
  // The label is one of the bundle's resources, so one appended line is enough to break the
  // signature.
  QFile program(build.bundle + "/Contents/Resources/label.txt");
  ASSERT_TRUE(program.open(QIODevice::Append));
  program.write("changed\n");
  // Closing writes out QFile's buffer; until then the change might not be on disk when place reads
  // the bundle.
  program.close();
  const realtrees::Snapshot before = realtrees::TakeSnapshot(app.folder.toStdString());

  EXPECT_EQ(Thrown([&] { world.installer.place(build.bundle, app, build.folder); }), InstallError::signature());
  EXPECT_EQ(realtrees::TakeSnapshot(app.folder.toStdString()), before);
  EXPECT_TRUE(world.elevator->requests().empty());
}

// The user changes the build once the prompt is up, after the installer's last look at it: the
// administrator's copy is not the checked build and never lands.
TEST_F(PlacingTest, ABuildChangedWhileThePromptIsUpNeverLands) {
  // Stands between the installer and the real elevator. The installer calls run after its own
  // check, so change alters the build at that moment and then the untouched command is passed on.
  struct ChangingFirst final : Elevator {
    std::function<void()> change;
    std::shared_ptr<Elevator> then;
    ElevatedRun run(const std::string& command, const QString& prompt, AdminAction action) override {
      change();
      return then->run(command, prompt, action);
    }
  };
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  world.access->lock(app.pluginsFolder());
  // One snapshot serves all three rounds, because no round may leave anything behind.
  const realtrees::Snapshot before = realtrees::TakeSnapshot(app.folder.toStdString());
  const struct {
    const char* name;
    std::function<void(const QString& bundle)> change;
  } changes[] = {
      {"a file's bytes",
       [](const QString& bundle) {
         QFile label(bundle + "/Contents/Resources/label.txt");
         ASSERT_TRUE(label.open(QIODevice::WriteOnly | QIODevice::Truncate));
         label.write("mine\n");
       }},
      {"a file more",
       [](const QString& bundle) { QFile(bundle + "/Contents/Resources/extra.txt").open(QIODevice::WriteOnly); }},
      {"a mode",
       [](const QString& bundle) {
         // The bytes stay the same and only the permissions differ, so comparing contents alone
         // would let this one through.
         QFile::setPermissions(bundle + "/Contents/Resources/label.txt", QFile::ReadOwner);
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    // Each change spoils its build, so every round makes another one in a folder of its own.
    const Installer::Prepared build = world.build(app);
    auto changing = std::make_shared<ChangingFirst>();
    changing->change = [&] { change.change(build.bundle); };
    // This is the world's own shell elevator, not the installer's current one, so the wrappers of
    // earlier rounds do not pile up.
    changing->then = world.elevator;
    world.installer.elevator = changing;

    // The expected error is not signature(): the installer's own check has passed by then, and the
    // refusal comes from the elevated run.
    EXPECT_EQ(Thrown([&] { world.installer.place(build.bundle, app, build.folder); }), InstallError::failed(true));
    EXPECT_EQ(realtrees::TakeSnapshot(app.folder.toStdString()), before);
  }
}

TEST_F(PlacingTest, RemovalMovesEveryOwnCopyIntoTheBackupAndForgetsTheRecord) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "first");
  // A copy under another file name counts as the manager's own too and has to go with the first.
  PlacingWorld::copyIn(app.pluginsFolder(), "second", "Tarnwick 2.aip");
  // The recorded plug-in path need not exist; the record is found and forgotten by the
  // application's path.
  world.core.recordInstallOf(app.name.toStdString(), app.appURL.toStdString(), "/x/Tarnwick.aip", "1.0.0", "");

  // The first round removes two copies with the user's rights. The second puts in a third copy,
  // locks the folder and removes it through the prompt.
  for (const bool elevated : {false, true}) {
    if (elevated) {
      PlacingWorld::copyIn(app.pluginsFolder(), "third");
      world.access->lock(app.pluginsFolder());
    }
    world.installer.remove(app);
    EXPECT_TRUE(app.ownCopies().isEmpty());
    EXPECT_EQ(world.records().find(app.appURL.toStdString()), std::string::npos);
  }
  // Number 1 holds what the latest removal took out, here the copy from the second round.
  EXPECT_EQ(LabelOf(world.backup(app.name) + "/1/Tarnwick.aip"), "third");
  const auto requests = world.elevator->requests();
  // Two removals but one request, as only the second round met a locked folder.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].action, AdminAction::remove);
  EXPECT_EQ(requests[0].prompt, Q(TWManagerCore::removePasswordPromptReason()));
  // The removal's working folder lies under a folder named for the user's id and must be cleared
  // away afterwards.
  EXPECT_TRUE(QDir(Q(world.root / "tmp") + QString("/tarnwick-%1").arg(::getuid()))
                  .entryList({"Tarnwick-remove-*"}, QDir::Dirs)
                  .isEmpty());
}

TEST_F(PlacingTest, RemovingWithoutACopyOnlyForgetsTheRecord) {
  const IllustratorApp app = world.illustrator("2026");
  // Even a locked folder needs no prompt when there is nothing in it to move.
  world.access->lock(app.folder);
  world.core.recordInstallOf(app.name.toStdString(), app.appURL.toStdString(), "/x/Tarnwick.aip", "1.0.0", "");
  world.installer.remove(app);
  EXPECT_EQ(world.records().find(app.appURL.toStdString()), std::string::npos);
  EXPECT_TRUE(world.elevator->requests().empty());
}

TEST_F(PlacingTest, ACancelledRemovalKeepsTheCopiesAndTheRecord) {
  const IllustratorApp app = world.illustrator("2026");
  PlacingWorld::copyIn(app.pluginsFolder(), "old");
  world.core.recordInstallOf(app.name.toStdString(), app.appURL.toStdString(), "/x/Tarnwick.aip", "1.0.0", "");
  world.access->lock(app.pluginsFolder());
  world.elevator->answer = Outcome::cancelled;
  EXPECT_EQ(Thrown([&] { world.installer.remove(app); }), InstallError::cancelled());
  EXPECT_EQ(app.ownCopies().size(), 1);
  // The record may be dropped only once the copies are gone; otherwise a copy still in place would
  // be left without its record.
  EXPECT_NE(world.records().find(app.appURL.toStdString()), std::string::npos);
}

TEST_F(PlacingTest, IllustratorsOfTheSameNameKeepSeparateBackups) {
  const IllustratorApp first = world.illustrator("2026");
  const IllustratorApp second = world.chosenIllustrator(Q(world.root / "Elsewhere"), "2026");
  ASSERT_EQ(first.name, second.name);
  PlacingWorld::copyIn(first.pluginsFolder(), "first old");
  PlacingWorld::copyIn(second.pluginsFolder(), "second old");

  // Both are placed before any backup is read, so a shared backup folder would show up as a wrong
  // label below.
  for (const IllustratorApp& app : {first, second}) {
    const Installer::Prepared build = world.build(app);
    world.installer.place(build.bundle, app, build.folder);
  }

  EXPECT_EQ(world.installer.backupFolder(first), world.backup(first.name)) << "the first keeps the plain name";
  EXPECT_NE(world.installer.backupFolder(second), world.backup(first.name));
  EXPECT_EQ(world.installer.backupFolder(second), world.installer.backupFolder(second)) << "stable";
  EXPECT_EQ(LabelOf(world.installer.backupFolder(first) + "/1/Tarnwick.aip"), "first old");
  EXPECT_EQ(LabelOf(world.installer.backupFolder(second) + "/1/Tarnwick.aip"), "second old");
}

// Two installations share a name but not a folder, and a third has a name of its own. The one
// listed first keeps the plain name, and the later namesake gets a suffix.
TEST(BackupName, OnlyALaterInstallationOfTheSameNameGetsASuffix) {
  const IllustratorApp a("Adobe Illustrator 2026", "/Applications/Adobe Illustrator 2026",
                         "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", "com.adobe.illustrator", "30.0");
  const IllustratorApp b("Adobe Illustrator 2026", "/opt/Adobe Illustrator 2026",
                         "/opt/Adobe Illustrator 2026/Adobe Illustrator.app", "com.adobe.illustrator", "30.0");
  const IllustratorApp c("Adobe Illustrator 2025", "/Applications/Adobe Illustrator 2025",
                         "/Applications/Adobe Illustrator 2025/Adobe Illustrator.app", "com.adobe.illustrator", "29.0");
  EXPECT_EQ(Installer::backupName(a, {}), a.name);
  EXPECT_EQ(Installer::backupName(a, {a, b, c}), a.name);
  EXPECT_EQ(Installer::backupName(c, {a, b, c}), c.name);
  const QString suffixed = Installer::backupName(b, {a, b, c});
  EXPECT_TRUE(suffixed.startsWith(b.name + "-")) << suffixed.toStdString();
  // A dash and eight more characters make the nine.
  EXPECT_EQ(suffixed.size(), b.name.size() + 9);
  // The suffix has to come from the installation itself and not from its place in the list, or its
  // backup would be looked for under another name later.
  EXPECT_EQ(Installer::backupName(b, {a, c}), suffixed) << "the same suffix when it is not listed";
}

}  // namespace
}  // namespace placing
