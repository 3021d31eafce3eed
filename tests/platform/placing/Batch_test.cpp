// Installing into several Illustrators at once, with the manager copy: all plainly, or all
// behind one prompt, each Illustrator with its own answer.
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>

#include "main/platform/installer/DesktopEntry.h"
#include "support/ScopedEnvironment.h"
#include "support/trees/FakeIllustrator.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

using Outcome = ElevatedRun::Outcome;

// Runs placeMany over temporary Illustrator folders and a manager bundle, then compares the disk,
// the install records and the returned results. Each build goes in as an Installer::Prepared; each
// answer comes back under the Illustrator's id as a placed path or an InstallError, with
// managerPlaced beside them. Locking one folder through world.access sends the whole job through
// the elevator in one request. Some cases replace exchangeNames and renameNames to force a file
// system's answer, and one uses a real overlay mount instead.
class BatchTest : public ::testing::Test {
 protected:
  BatchTest() {
    // Both variables point into the temporary root, so the desktop entry is written where entry()
    // looks and not into the home of whoever runs the tests.
    environment.set("XDG_DATA_HOME", world.root / "data").set("XDG_CONFIG_HOME", world.root / "config");
    // The running manager, as the first-run setup finds it.
    world.installer.managerBundle = Q(world.root / "Downloads/Tarnwick Manager.app");
    trees::MakeIllustratorApp(world.installer.managerBundle, {{"CFBundleIdentifier", "app.tarnwick.manager"},
                                                              {"CFBundleExecutable", "Tarnwick Manager"}});
    // The executable's text is what tells copies apart: "new" for the running manager, and "old"
    // where a test puts an earlier one in place.
    realtrees::WriteFile((world.installer.managerBundle + "/Contents/MacOS/Tarnwick Manager").toStdString(), "new",
                         0755);
    // Only the folder is made. The place inside it stays empty until a test or an install fills
    // it.
    QDir().mkpath(managerFolder());
  }

  // A folder name that needs every kind of shell quoting.
  QString managerFolder() const { return Q(world.root / "Apps \"quoted\" it's $HOME `id`\nfor all"); }
  QString managerPlace() const { return managerFolder() + "/Tarnwick Manager.app"; }
  QString entry() const { return Q(world.root / "data/applications/app.tarnwick.manager.desktop"); }
  // The name carries the user's id. Tests look in here for working folders left over after a job.
  QString privateTemp() const { return Q(world.root / "tmp") + QString("/tarnwick-%1").arg(::getuid()); }

  // A missing id and a stored error both give a text that no real path equals, so the comparison
  // fails readably instead of throwing on the wrong alternative.
  static QString Installed(const Installer::ManyResult& result, const QString& id) {
    const auto found = result.results.find(id);
    if (found == result.results.end() || !std::holds_alternative<QString>(found->second)) return "<not installed>";
    return std::get<QString>(found->second);
  }
  // Without an error for the id the test is already marked as failed; noFile is returned only so
  // that the caller has a value to compare.
  static InstallError ErrorOf(const Installer::ManyResult& result, const QString& id) {
    const auto found = result.results.find(id);
    if (found == result.results.end() || !std::holds_alternative<InstallError>(found->second)) {
      ADD_FAILURE() << "no error for " << id.toStdString();
      return InstallError::noFile();
    }
    return std::get<InstallError>(found->second);
  }
  static QString ManagerFile(const QString& app) {
    QFile file(app + "/Contents/MacOS/Tarnwick Manager");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "<missing>";
  }

  // Members are destroyed in reverse order, so the environment goes before the world whose paths
  // it names.
  PlacingWorld world;
  testsupport::ScopedEnvironment environment;
};

TEST_F(BatchTest, EverythingWritableInstallsEachPlainlyAndOneFailureStopsNoOther) {
  const IllustratorApp a = world.illustrator("2025");
  const IllustratorApp b = world.illustrator("2026");
  PlacingWorld::copyIn(a.pluginsFolder(), "old a");
  Installer::Prepared broken = world.build(b);
  QDir(broken.bundle).removeRecursively();  // its copy step fails
  const std::vector<Installer::Prepared> builds = {world.build(a), broken};

  const Installer::ManyResult result = world.installer.placeMany(builds, std::nullopt, {});

  EXPECT_EQ(Installed(result, a.id()), a.pluginsFolder() + "/Tarnwick.aip");
  // The copy that was there before is kept as number 1 in the backup.
  EXPECT_EQ(LabelOf(world.backup(a.name) + "/1/Tarnwick.aip"), "old a");
  EXPECT_EQ(ErrorOf(result, b.id()), InstallError::failed(true));
  EXPECT_NE(world.records().find(a.appURL.toStdString()), std::string::npos);
  // Only an install that succeeded is recorded; the failed one leaves no trace in the records.
  EXPECT_EQ(world.records().find(b.appURL.toStdString()), std::string::npos);
  EXPECT_FALSE(result.managerPlaced);
  EXPECT_TRUE(world.elevator->requests().empty());
  // The prepared folders are removed for both builds, the failed one included.
  for (const Installer::Prepared& build : builds) EXPECT_FALSE(Exists(build.folder));
}

TEST_F(BatchTest, OneUnwritableFolderPutsEveryInstallAndTheManagerBehindOnePrompt) {
  const IllustratorApp a = world.illustrator("2025");
  const IllustratorApp b = world.illustrator("2026");
  PlacingWorld::copyIn(b.pluginsFolder(), "old b");
  // Only b needs the rights, yet a and the manager travel in the same request, so the user is
  // asked once.
  world.access->lock(b.pluginsFolder());
  Installer::ManyResult earlier;
  // A result from before placing, for an Illustrator that is not among the builds. placeMany must
  // hand it back beside its own.
  earlier.results.insert_or_assign("/elsewhere/Adobe Illustrator.app", InstallError::damaged());

  const Installer::ManyResult result =
      world.installer.placeMany({world.build(a), world.build(b)}, managerPlace(), earlier);

  EXPECT_EQ(Installed(result, a.id()), a.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(Installed(result, b.id()), b.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(ErrorOf(result, "/elsewhere/Adobe Illustrator.app"), InstallError::damaged());
  EXPECT_EQ(LabelOf(world.backup(b.name) + "/1/Tarnwick.aip"), "old b");
  EXPECT_TRUE(result.managerPlaced);
  EXPECT_EQ(ManagerFile(managerPlace()), "new");

  const auto requests = world.elevator->requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string& command = requests[0].command;
  // Scripts are numbered by their place in the list of builds and the manager comes last. The
  // order matters because statuses are matched to scripts by position. The closing quote mark
  // belongs to the shell quoting of each path.
  const std::size_t first = command.find("/install-0.sh'");
  const std::size_t second = command.find("/install-1.sh'");
  const std::size_t manager = command.find("/manager.sh'");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(manager, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, manager);
  EXPECT_NE(world.records().find(b.appURL.toStdString()), std::string::npos);
  // The job's working folder is gone once the run is over.
  EXPECT_TRUE(QDir(privateTemp()).entryList({"Tarnwick-many-*"}, QDir::Dirs).isEmpty());
}

TEST_F(BatchTest, ACancelledPromptInstallsNothingAndKeepsEarlierErrors) {
  const IllustratorApp a = world.illustrator("2025");
  const IllustratorApp b = world.illustrator("2026");
  const QString old = PlacingWorld::copyIn(a.pluginsFolder(), "old a");
  // With a record already present, comparing the records afterwards shows that cancelling neither
  // adds nor removes one.
  world.core.recordInstallOf(a.name.toStdString(), a.appURL.toStdString(), old.toStdString(), "1.0.0", "aa");
  const std::string records = world.records();
  world.access->lock(a.pluginsFolder());
  world.elevator->answer = Outcome::cancelled;
  Installer::ManyResult earlier;
  earlier.results.insert_or_assign("/elsewhere/Adobe Illustrator.app", InstallError::unzip());
  const realtrees::Snapshot before = realtrees::TakeSnapshot(world.applications().toStdString());

  const Installer::ManyResult result =
      world.installer.placeMany({world.build(a), world.build(b)}, managerPlace(), earlier);

  EXPECT_EQ(ErrorOf(result, a.id()), InstallError::cancelled());
  // b's folder was writable, but its install was part of the refused request and is not tried
  // separately.
  EXPECT_EQ(ErrorOf(result, b.id()), InstallError::cancelled());
  EXPECT_EQ(ErrorOf(result, "/elsewhere/Adobe Illustrator.app"), InstallError::unzip());
  EXPECT_FALSE(result.managerPlaced);
  // The snapshot covers all the Illustrators, so the old copy in a's folder must be untouched as
  // well.
  EXPECT_EQ(realtrees::TakeSnapshot(world.applications().toStdString()), before);
  EXPECT_EQ(world.records(), records);
  EXPECT_TRUE(QDir(privateTemp()).entryList({"Tarnwick-many-*"}, QDir::Dirs).isEmpty());
}

TEST_F(BatchTest, StatusesReadByPositionDecideEachIllustratorAndTheManager) {
  const IllustratorApp a = world.illustrator("2024");
  const IllustratorApp b = world.illustrator("2025");
  const IllustratorApp c = world.illustrator("2026");
  PlacingWorld::copyIn(a.pluginsFolder(), "old a");
  QDir().mkpath(world.backup(a.name));
  const Unremovable pinned(world.backup(a.name));  // a's script ends with 2 where this works
  world.access->lock(c.pluginsFolder());
  // Four scripts go in: a, b, c and the manager. With two status lines kept, a and b have an
  // answer, while c and the manager have none.
  world.elevator->keptLines = 2;  // the run was cut off after the second script

  const Installer::ManyResult result =
      world.installer.placeMany({world.build(a), world.build(b), world.build(c)}, managerPlace(), {});

  // A status of 2 still counts as installed and is recorded like 0.
  EXPECT_EQ(Installed(result, a.id()), a.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_NE(world.records().find(a.appURL.toStdString()), std::string::npos);
  EXPECT_EQ(Installed(result, b.id()), b.pluginsFolder() + "/Tarnwick.aip");
  // A script without a status counts as failed, whatever it may have done before the output ended.
  EXPECT_EQ(ErrorOf(result, c.id()), InstallError::failed(true));
  EXPECT_EQ(world.records().find(c.appURL.toStdString()), std::string::npos);
  EXPECT_FALSE(result.managerPlaced) << "not every script reported";
  // The desktop entry is written only for a manager that was placed.
  EXPECT_FALSE(QFileInfo::exists(entry()));
}

TEST_F(BatchTest, TheManagerAloneIsCopiedPlainlyOrBehindAPromptAndRegistered) {
  // The plain round has to come first: the lock stays on afterwards, and the elevator's count runs
  // on from 0 to 1.
  for (const bool elevated : {false, true}) {
    // An older manager is already in place; the new one replaces it whole.
    realtrees::WriteFile((managerPlace() + "/Contents/MacOS/Tarnwick Manager").toStdString(), "old", 0755);
    // A file that the new bundle lacks. It would survive if the new copy were merged over the old
    // one.
    realtrees::WriteFile((managerPlace() + "/Contents/Resources/gone").toStdString(), "x");
    if (elevated) world.access->lock(managerFolder());

    const Installer::ManyResult result = world.installer.placeMany({}, managerPlace(), {});

    EXPECT_TRUE(result.managerPlaced);
    EXPECT_TRUE(result.results.empty());
    EXPECT_EQ(ManagerFile(managerPlace()), "new");
    EXPECT_FALSE(Exists(managerPlace() + "/Contents/Resources/gone"));
    // Hidden names are listed too, so a temporary copy under a dotted name would be seen.
    EXPECT_EQ(QDir(managerFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Tarnwick Manager.app"})
        << "no sibling left behind";
    EXPECT_EQ(world.elevator->requests().size(), elevated ? 1u : 0u);
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\nMimeType=x-scheme-handler/tarnwick-manager;\n")) << text.toStdString();
    EXPECT_EQ(text, desktopentry::EntryText(managerPlace() + "/Contents/MacOS/Tarnwick Manager"));
    // Removed so that the second round has to write the entry itself.
    QFile::remove(entry());
  }
}

TEST_F(BatchTest, AFileSystemWithoutTheExchangeReplacesTheManagerInTwoRenames) {
  const auto siblings = [&] {
    return QDir(managerFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  };
  // These four errors mean that names cannot be exchanged here, so the update goes on with
  // renames. The old text is written anew each round because the round before left "new".
  for (const int error : {EINVAL, ENOSYS, EOPNOTSUPP, EXDEV}) {
    SCOPED_TRACE(error);
    realtrees::WriteFile((managerPlace() + "/Contents/MacOS/Tarnwick Manager").toStdString(), "old", 0755);
    world.installer.exchangeNames = [error](const std::string&, const std::string&) { return error; };

    EXPECT_TRUE(world.installer.placeMany({}, managerPlace(), {}).managerPlaced);
    EXPECT_EQ(ManagerFile(managerPlace()), "new");
    EXPECT_EQ(siblings(), QStringList{"Tarnwick Manager.app"});
  }
  // Any other answer is an exchange that failed: the old copy stays, alone.
  realtrees::WriteFile((managerPlace() + "/Contents/MacOS/Tarnwick Manager").toStdString(), "old", 0755);
  // EACCES is not one of those, so no rename is tried in its stead and the manager counts as not
  // placed.
  world.installer.exchangeNames = [](const std::string&, const std::string&) { return EACCES; };
  EXPECT_FALSE(world.installer.placeMany({}, managerPlace(), {}).managerPlaced);
  EXPECT_EQ(ManagerFile(managerPlace()), "old");
  EXPECT_EQ(siblings(), QStringList{"Tarnwick Manager.app"});
}

// An overlay whose lower layer holds the place: neither the exchange nor a rename can move its
// folder. The new copy replaces what the folder holds, inside it, and nothing stays beside it.
TEST_F(BatchTest, APlaceWhoseFolderCannotMoveTakesTheNewCopyInsideIt) {
  const std::string place = managerPlace().toStdString();
  realtrees::WriteFile(place + "/Contents/MacOS/Tarnwick Manager", "old", 0755);
  realtrees::WriteFile(place + "/Contents/Resources/only-old.txt", "old");
  struct stat before {};
  ASSERT_EQ(::stat(place.c_str(), &before), 0);
  world.installer.exchangeNames = [](const std::string&, const std::string&) { return EXDEV; };
  // A rename fails only when the place itself is one of its ends. Names inside the place still go
  // through the real RenameNames, so the contents can be exchanged piece by piece.
  world.installer.renameNames = [place](const std::string& from, const std::string& to) {
    return from == place || to == place ? EXDEV : Installer::RenameNames(from, to);
  };

  EXPECT_TRUE(world.installer.placeMany({}, managerPlace(), {}).managerPlaced);
  EXPECT_EQ(ManagerFile(managerPlace()), "new");
  // The old contents have to be cleared out, not just written over.
  EXPECT_FALSE(QFileInfo::exists(managerPlace() + "/Contents/Resources/only-old.txt"));
  EXPECT_EQ(QDir(managerFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Tarnwick Manager.app"});
  struct stat after {};
  ASSERT_EQ(::stat(place.c_str(), &after), 0);
  // The inode number is the folder's identity: the same number before and after means the folder
  // was kept and not made again under the same name.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the same folder";
}

// The same on a real overlay whose lower layer holds the place, with the user's rights and behind
// the prompt.
class Overlay {
 public:
  explicit Overlay(const realtrees::TempRoot& root) : merged_(root / "merged") {
    // A folder that exists already makes mkdir fail without harm, so the caller can fill "lower"
    // beforehand. The upper and work folders share one root because an overlay needs both on the
    // same file system.
    for (const char* folder : {"lower", "upper", "work", "merged"}) ::mkdir((root / folder).c_str(), 0755);
    lower_ = root / "lower";
    const std::string options = "lowerdir=" + lower_ + ",upperdir=" + (root / "upper") + ",workdir=" + (root / "work");
    // A refused mount is only remembered; the test asks mounted() and skips.
    mounted_ = ::mount("overlay", merged_.c_str(), "overlay", 0, options.c_str()) == 0;
  }
  ~Overlay() {
    // MNT_DETACH takes the mount out of the tree even while something still uses it, so the
    // folders below can be deleted afterwards.
    if (mounted_) ::umount2(merged_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& lower() const { return lower_; }
  const std::string& merged() const { return merged_; }

 private:
  std::string lower_, merged_;
  bool mounted_ = false;
};

TEST_F(BatchTest, OnAnOverlayWhoseLowerLayerHoldsThePlaceTheUpdateLands) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount an overlay";
  for (const bool elevated : {false, true}) {
    SCOPED_TRACE(elevated ? "behind the prompt" : "with the user's rights");
    realtrees::TempRoot root;
    ::mkdir((root / "lower").c_str(), 0755);
    // Written before the mount, so the old manager belongs to the lower layer. Written through the
    // merged folder it would land in the upper one, where moving it is no problem.
    realtrees::WriteFile(root / "lower/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager", "old", 0755);
    trees::MakeIllustratorApp(Q(root / "lower/Tarnwick Manager.app"), {{"CFBundleIdentifier", "app.tarnwick.manager"},
                                                                       {"CFBundleExecutable", "Tarnwick Manager"}});
    // Declared after root and so destroyed before it: the overlay is unmounted before its folders
    // are removed.
    const Overlay overlay(root);
    if (!overlay.mounted()) GTEST_SKIP() << "no overlay can be mounted here";
    const QString place = Q(overlay.merged() + "/Tarnwick Manager.app");
    ASSERT_EQ(ManagerFile(place), "old");
    // The lock names the merged folder, the one the installer sees, and sends the second round
    // behind the prompt.
    if (elevated) world.access->lock(Q(overlay.merged()));

    EXPECT_TRUE(world.installer.placeMany({}, place, {}).managerPlaced);
    EXPECT_EQ(ManagerFile(place), "new");
    EXPECT_EQ(QDir(Q(overlay.merged())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Tarnwick Manager.app"});
  }
}

TEST_F(BatchTest, NothingToDoAsksNothing) {
  // No Illustrator and no manager; and a manager place that is the running manager itself.
  for (const std::optional<QString>& place :
       {std::optional<QString>(), std::optional<QString>(world.installer.managerBundle + "/")}) {
    // With the whole root locked, work of any kind in it would need the prompt, and the request
    // would show below.
    world.access->lock(Q(world.root.path()));
    const Installer::ManyResult result = world.installer.placeMany({}, place, {});
    EXPECT_TRUE(result.results.empty());
    EXPECT_FALSE(result.managerPlaced);
  }
  EXPECT_TRUE(world.elevator->requests().empty());
  EXPECT_FALSE(QFileInfo::exists(entry()));
}

TEST_F(BatchTest, AnIllustratorStartedDuringTheDownloadsIsLeftAlone) {
  const IllustratorApp a = world.illustrator("2025");
  const IllustratorApp b = world.illustrator("2026");
  PlacingWorld::copyIn(b.pluginsFolder(), "in use");
  // An unfinished backup such as recovery would deal with. While its Illustrator runs, even that
  // has to wait.
  PlacingWorld::copyIn(world.backup(b.name) + ".incoming/1", "staged");
  // Built before the Illustrator starts, so the start falls between preparing and placing;
  // placeMany has to look again for itself.
  const Installer::Prepared late = world.build(b);
  const trees::FakeIllustrator running(b.appURL);
  // Taken once everything is set up, so a later difference can only come from placeMany.
  const realtrees::Snapshot before = realtrees::TakeSnapshot(b.folder.toStdString());

  const Installer::ManyResult result = world.installer.placeMany({world.build(a), late}, std::nullopt, {});

  EXPECT_EQ(ErrorOf(result, b.id()), InstallError::running(b.name));
  EXPECT_EQ(Installed(result, a.id()), a.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(realtrees::TakeSnapshot(b.folder.toStdString()), before);
  EXPECT_TRUE(Exists(world.backup(b.name) + ".incoming")) << "not even recovered";
  // The prepared build is cleaned up although it was not placed.
  EXPECT_FALSE(Exists(late.folder));
}

TEST_F(BatchTest, OneBuildIsPlacedIntoEveryIllustratorTakingItWithTheIllustratorsLookedForOnce) {
  const IllustratorApp a = world.illustrator("2025");
  const IllustratorApp b = world.illustrator("2026");
  // Same version text as a, in another folder, so a backup folder derived from the name alone
  // would be shared by the two.
  const IllustratorApp sameName = world.chosenIllustrator(Q(world.root / "Elsewhere"), "2025");
  for (const IllustratorApp& illustrator : {a, b, sameName}) {
    // Each old copy is labelled with its Illustrator's id, so a backup that went to the wrong one
    // shows.
    PlacingWorld::copyIn(illustrator.pluginsFolder(), "old " + illustrator.id());
  }
  const Installer::Prepared shared = world.build(a);
  std::vector<Installer::Prepared> builds;
  for (const IllustratorApp& illustrator : {a, b, sameName}) {
    // All three entries point at the same file, folder and bundle. Placing must therefore copy and
    // not move the bundle, and the folder may go only after the last Illustrator has its copy.
    builds.push_back({illustrator, shared.file, shared.folder, shared.bundle});
  }
  // Setting up may have read the key already, so the reads are counted as a difference.
  const int looksBefore = world.defaults->reads(IllustratorApp::chosenKey);

  const Installer::ManyResult result = world.installer.placeMany(builds, std::nullopt, {});

  EXPECT_EQ(world.defaults->reads(IllustratorApp::chosenKey) - looksBefore, 1) << "one look for the whole job";
  for (const IllustratorApp& illustrator : {a, b, sameName}) {
    EXPECT_EQ(Installed(result, illustrator.id()), illustrator.pluginsFolder() + "/Tarnwick.aip");
    EXPECT_EQ(LabelOf(illustrator.pluginsFolder() + "/Tarnwick.aip"), "new");
    // Each keeps its old copy in its own backup, the one recovery would look in.
    EXPECT_EQ(LabelOf(world.installer.backupFolder(illustrator) + "/1/Tarnwick.aip"), "old " + illustrator.id());
  }
  EXPECT_NE(world.installer.backupFolder(a), world.installer.backupFolder(sameName));
  EXPECT_FALSE(Exists(shared.folder));
}

}  // namespace
}  // namespace placing
