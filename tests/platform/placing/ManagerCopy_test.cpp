// The manager's own copy: an unpacked update, its fixed place, and whether the running copy is
// a first-run setup copy.
#include <sys/stat.h>
#include <unistd.h>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <QTemporaryDir>

#include "main/platform/files/Place.h"
#include "main/platform/installer/DesktopEntry.h"
#include "support/OtherUser.h"
#include "support/trees/BuildZips.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

class UnpackedManagerTest : public ::testing::Test {
 protected:
  UnpackedManagerTest() { world.installer.managerBundle = app(Q(world.root / "running/Tarnwick Manager.app")); }

  QString app(const QString& path, const QString& bundleId = "app.tarnwick.manager") {
    return trees::MakeIllustratorApp(path,
                                     {{"CFBundleIdentifier", bundleId}, {"CFBundleExecutable", "Tarnwick Manager"}});
  }
  QString zipOf(const std::vector<QString>& bundles) {
    const QString zip = Q(world.root / "update.zip");
    QFile::remove(zip);
    EXPECT_TRUE(trees::MakeBuildZip(zip, bundles));
    return zip;
  }
  QStringList managerFolders() const {
    return QDir(Q(world.root / "tmp") + QString("/tarnwick-%1").arg(::getuid()))
        .entryList({"Tarnwick-manager-*"}, QDir::Dirs);
  }

  PlacingWorld world;
};

TEST_F(UnpackedManagerTest, TheOneApplicationOfTheRunningManagersIdentifierIsKeptWhereItWasUnpacked) {
  const QString zip = zipOf({app(Q(world.root / "new/Tarnwick Manager.app"))});
  const std::optional<QString> unpacked = world.installer.unpackedManager(zip);
  ASSERT_TRUE(unpacked);
  EXPECT_TRUE(unpacked->endsWith("/Tarnwick Manager.app"));
  EXPECT_TRUE(QFileInfo::exists(*unpacked + "/Contents/Info.plist"));
  EXPECT_EQ(managerFolders().size(), 1);
}

TEST_F(UnpackedManagerTest, AnythingElseGivesNothingAndLeavesNoFolder) {
  realtrees::WriteFile((world.root / "junk.zip"), "not a zip");
  const struct {
    const char* what;
    QString archive;
  } cases[] = {
      {"two applications", zipOf({app(Q(world.root / "a/Tarnwick Manager.app")), app(Q(world.root / "b/Other.app"))})},
      {"another identifier", zipOf({app(Q(world.root / "c/Tarnwick Manager.app"), "app.tarnwick.other")})},
      {"no application", zipOf({app(Q(world.root / "d/Tarnwick Manager.bundle"))})},
      {"not an archive", Q(world.root / "junk.zip")},
      {"no archive", Q(world.root / "missing.zip")},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(world.installer.unpackedManager(c.archive)) << c.what;
    EXPECT_TRUE(managerFolders().isEmpty()) << c.what;
  }
  world.installer.managerBundle = Q(world.root / "unbundled");
  EXPECT_FALSE(world.installer.unpackedManager(zipOf({app(Q(world.root / "e/Tarnwick Manager.app"))})))
      << "a running copy without an identifier accepts none";
}

// Every item of the tree, itself included, that group or others may write or that carries a set-id
// bit, with its mode; links, whose own mode means nothing, are left out.
std::vector<std::string> LooseItems(const std::string& root) {
  std::vector<std::string> paths = {root};
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    paths.push_back(it->path().string());
  }
  std::vector<std::string> loose;
  for (const std::string& path : paths) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      loose.push_back(path + " missing");
    } else if (!S_ISLNK(info.st_mode) && (info.st_mode & 06022) != 0) {
      char mode[8];
      std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
      loose.push_back(path + " " + mode);
    }
  }
  return loose;
}

// The manager at a place other users start it from. A bundle as loose as its user may leave it
// (writable by all, a set-id program, a link) is put there for a user who is not root: by root,
// through the administrator's script, into a folder that is not that user's; plainly into a folder
// of the user's own. Without root, the test's own user stands for both.
class ManagerPlacementTest : public ::testing::Test {
 protected:
  ManagerPlacementTest() {
    // Readable by the other user, unlike the world's own folder.
    ::chmod(shared.path().c_str(), 0755);
    trees::MakeIllustratorApp(
        source, {{"CFBundleIdentifier", "app.tarnwick.manager"}, {"CFBundleExecutable", "Tarnwick Manager"}});
    realtrees::WriteFile((source + "/Contents/MacOS/Tarnwick Manager").toStdString(), "new", 04777);
    realtrees::WriteFile((source + "/Contents/Resources/note.txt").toStdString(), "note", 0666);
    ::symlink("../MacOS/Tarnwick Manager", QFile::encodeName(source + "/Contents/Resources/program").constData());
    for (const QString& folder :
         {source, source + "/Contents", source + "/Contents/MacOS", source + "/Contents/Resources"})
      ::chmod(QFile::encodeName(folder).constData(), 0777);
    if (asRoot) realtrees::GiveTree(source.toStdString(), testsupport::kOtherUser, testsupport::kOtherGroup);
    world.installer.managerBundle = source;
  }

  const bool asRoot = ::geteuid() == 0;
  const uid_t user = asRoot ? testsupport::kOtherUser : ::geteuid();
  const gid_t group = asRoot ? testsupport::kOtherGroup : ::getegid();
  realtrees::TempRoot shared;
  const QString source = Q(shared / "Downloads/Tarnwick Manager.app");
  PlacingWorld world;
};

TEST_F(ManagerPlacementTest, PlacedThroughTheAdministratorItIsTheFoldersOwnersAndNoOneElseCanWriteInIt) {
  const QString folder = Q(world.root / "opt/tarnwick-manager");
  const QString place = folder + "/Tarnwick Manager.app";
  ASSERT_TRUE(QDir().mkpath(folder));
  world.access->lock(folder);
  ASSERT_FALSE(world.installer.placeManager(place).has_value());
  ASSERT_EQ(world.elevator->requests().size(), 1u) << "placed through the administrator's script";

  // The administrator's (root, with root): the one who asked can change it no more than anyone.
  EXPECT_EQ(realtrees::NotOwnedBy(place.toStdString(), ::geteuid(), ::getegid()), std::vector<std::string>{});
  EXPECT_EQ(LooseItems(place.toStdString()), std::vector<std::string>{});
  const QString program = place + "/Contents/MacOS/Tarnwick Manager";
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(program).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0755u) << "every user may start it";
  EXPECT_EQ(QFileInfo(place + "/Contents/Resources/program").symLinkTarget(), program);
}

// A self-update's one prompt says what it is for: the program every user starts, not Illustrator.
TEST_F(ManagerPlacementTest, TheAdministratorIsAskedForTheSharedProgramItself) {
  const QString folder = Q(world.root / "opt/tarnwick-manager");
  ASSERT_TRUE(QDir().mkpath(folder));
  world.access->lock(folder);
  ASSERT_FALSE(world.installer.placeManager(folder + "/Tarnwick Manager.app").has_value());
  const auto requests = world.elevator->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].action, AdminAction::placeManager);
  EXPECT_EQ(requests[0].prompt,
            "Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in "
            "/opt/tarnwick-manager, which every user of this computer starts.");
}

TEST_F(ManagerPlacementTest, PlacedPlainlyIntoTheUsersOwnFolderItStaysTheUsers) {
  const QString folder = Q(shared / "home/Applications");
  const QString place = folder + "/Tarnwick Manager.app";
  ASSERT_TRUE(QDir().mkpath(folder));
  if (asRoot) {
    ASSERT_TRUE(realtrees::GiveTree(Q(shared / "home").toStdString(), user, group));
  }
  const auto placeIt = [&] { return world.installer.placeManager(place).has_value() ? 1 : 0; };
  EXPECT_EQ(asRoot ? testsupport::AsOtherUser(placeIt) : placeIt(), 0);
  EXPECT_TRUE(world.elevator->requests().empty());
  EXPECT_EQ(realtrees::NotOwnedBy(place.toStdString(), user, group), std::vector<std::string>{});
  EXPECT_EQ(realtrees::TakeSnapshot(place.toStdString()), realtrees::TakeSnapshot(source.toStdString()));
}

QString ManagerApp(const QString& path) {
  return trees::MakeIllustratorApp(
      path, {{"CFBundleIdentifier", "app.tarnwick.manager"}, {"CFBundleExecutable", "Tarnwick Manager"}});
}

// The administrator's shell run between two hooks: what the user does once the manager has listed
// the bundle and the prompt is up, and what ends when the script is done.
class HookedElevator final : public Elevator {
 public:
  ElevatedRun run(const std::string& command, const QString& prompt, AdminAction action) override {
    if (before) before();
    const ElevatedRun ran = shell.run(command, prompt, action);
    if (after) after();
    return ran;
  }
  std::function<void()> before, after;
  ShellElevator shell;
};

// Names in the folder of the place, hidden ones included, joined by "|".
std::string Entries(const QString& folder) {
  return QDir(folder)
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
      .join('|')
      .toStdString();
}

// A manager for a user to hand to the administrator's placement, and an old copy at a place in a
// folder the user may not write. What the user changes is done before the manager lists the
// bundle, or between the listing and the script.
class ManagerChangedTest : public ManagerPlacementTest {
 protected:
  ManagerChangedTest() {
    realtrees::WriteFile(outside.toStdString(), "the user's own");
    ManagerApp(place);
    realtrees::WriteFile((place + "/Contents/MacOS/Tarnwick Manager").toStdString(), "old", 0755);
    world.access->lock(folder);
    world.installer.elevator = hooked;
  }

  const QString folder = Q(world.root / "opt/tarnwick-manager");
  const QString place = folder + "/Tarnwick Manager.app";
  const QString outside = Q(shared / "outside.txt");
  std::shared_ptr<HookedElevator> hooked = std::make_shared<HookedElevator>();
};

TEST_F(ManagerChangedTest, ASourceThatIsALinkOrLeadsOutOfTheBundleIsRefusedAndThePlaceKeepsItsCopy) {
  const QString real = Q(shared / "real/Tarnwick Manager.app");
  ASSERT_TRUE(QDir().mkpath(Q(shared / "real")));
  const std::function<void()> changes[] = {
      [&] {
        ASSERT_EQ(::rename(QFile::encodeName(source).constData(), QFile::encodeName(real).constData()), 0);
        ASSERT_TRUE(QFile::link(real, source));
      },
      [&] { ASSERT_TRUE(QFile::link(outside, source + "/Contents/Resources/outside.txt")); },
      [&] { ASSERT_TRUE(QFile::link("../../..", source + "/Contents/Resources/up")); },
      [&] { realtrees::WriteFile((source + "/Contents/MacOS/Tarnwick Manager").toStdString(), "changed", 0755); },
  };
  const realtrees::Snapshot before = realtrees::TakeSnapshot(folder.toStdString());
  for (const bool afterListing : {false, true}) {
    for (std::size_t n = 0; n < std::size(changes); ++n) {
      // The text only changes what the bundle lists; before the listing it is simply the bundle.
      if (!afterListing && n == 3) continue;
      SCOPED_TRACE((afterListing ? "after the listing, change " : "before the listing, change ") + std::to_string(n));
      const std::size_t prompts = hooked->shell.requests().size();
      hooked->before = afterListing ? changes[n] : std::function<void()>();
      if (!afterListing) changes[n]();
      const std::optional<InstallError> error = world.installer.placeManager(place);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->kind(), InstallError::Kind::failed);
      EXPECT_EQ(hooked->shell.requests().size(), prompts + (afterListing ? 1 : 0));
      EXPECT_EQ(realtrees::TakeSnapshot(folder.toStdString()), before);
      EXPECT_EQ(Entries(folder), "Tarnwick Manager.app");
      // The bundle as it was, for the next change.
      QFile::remove(source);
      if (QFileInfo(real).isDir()) ::rename(QFile::encodeName(real).constData(), QFile::encodeName(source).constData());
      QFile::remove(source + "/Contents/Resources/outside.txt");
      QFile::remove(source + "/Contents/Resources/up");
      realtrees::WriteFile((source + "/Contents/MacOS/Tarnwick Manager").toStdString(), "new", 04777);
    }
  }
  hooked->before = nullptr;
  ASSERT_FALSE(world.installer.placeManager(place).has_value()) << "the bundle as it was goes in";
  EXPECT_EQ(Entries(folder), "Tarnwick Manager.app");
  std::ifstream program((place + "/Contents/MacOS/Tarnwick Manager").toStdString());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(program), {}), "new");
}

// While the administrator copies, the user swaps a folder of the bundle for a link to a folder
// only root may read, again and again. Each placement is refused or places the bundle as it was
// listed, and nothing of root's folder reaches the place.
TEST_F(ManagerChangedTest, AFolderSwappedForALinkDuringTheCopyNeverBringsAnythingElseToThePlace) {
  if (!asRoot) GTEST_SKIP() << "needs root to copy for another user";
  const std::string secret = shared / "root-only";
  realtrees::WriteFile(secret + "/note.txt", "root's secret", 0644);
  realtrees::WriteFile(secret + "/secret.txt", "root's secret", 0644);
  ASSERT_EQ(::chmod(secret.c_str(), 0700), 0);
  for (int n = 0; n < 40; ++n)
    realtrees::WriteFile((source + "/Contents/Resources/item" + QString::number(n)).toStdString(), "item");
  realtrees::GiveTree(source.toStdString(), testsupport::kOtherUser, testsupport::kOtherGroup);

  ASSERT_FALSE(world.installer.placeManager(place).has_value());
  const realtrees::Snapshot listed = realtrees::TakeSnapshot(place.toStdString());

  const std::string resources = (source + "/Contents/Resources").toStdString(), aside = resources + ".real";
  pid_t racer = -1;
  hooked->before = [&] {
    racer = ::fork();
    if (racer != 0) return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(testsupport::kOtherGroup) != 0 ||
        ::setuid(testsupport::kOtherUser) != 0)
      ::_exit(90);
    for (;;) {
      ::rename(resources.c_str(), aside.c_str());
      ::symlink(secret.c_str(), resources.c_str());
      ::usleep(50);
      ::unlink(resources.c_str());
      ::rename(aside.c_str(), resources.c_str());
    }
  };
  hooked->after = [&] {
    ::kill(racer, SIGKILL);
    ::waitpid(racer, nullptr, 0);
    struct stat info {};
    if (::lstat(resources.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) ::unlink(resources.c_str());
    ::rename(aside.c_str(), resources.c_str());
  };
  int placed = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    const bool ok = !world.installer.placeManager(place).has_value();
    placed += ok ? 1 : 0;
    EXPECT_EQ(realtrees::TakeSnapshot(place.toStdString()), listed) << "placed: " << ok;
    EXPECT_EQ(Entries(folder), "Tarnwick Manager.app");
  }
  std::printf("%d of 8 placements went in while the user raced them\n", placed);
}

// The manager's copy in a folder the user may not write goes through the administrator's script:
// the application at the place and nothing else, whatever the folder is called.
TEST(ManagerRemoval, TheAdministratorRemovesTheApplicationButNothingItsLinksLeadTo) {
  PlacingWorld world;
  const QString folder = Q(world.root / "opt/it's $HOME; `false`");
  const QString place = ManagerApp(folder + "/Tarnwick Manager.app");
  ManagerApp(folder + "/Other.app");
  const std::string outside = world.root / "outside";
  realtrees::WriteFile(outside + "/keep.txt", "kept");
  const realtrees::Snapshot before = realtrees::TakeSnapshot(outside);
  ASSERT_EQ(::symlink(outside.c_str(), QFile::encodeName(place + "/Contents/outside").constData()), 0);
  ASSERT_EQ(::symlink((outside + "/keep.txt").c_str(), QFile::encodeName(place + "/Contents/kept.txt").constData()), 0);
  world.access->lock(folder);

  EXPECT_EQ(world.installer.removeManagerAsAdministrator(place), std::nullopt);
  ASSERT_EQ(world.elevator->requests().size(), 1u);
  EXPECT_EQ(world.elevator->requests()[0].action, AdminAction::removeManager);
  EXPECT_EQ(world.elevator->requests()[0].prompt,
            "Tarnwick Manager wants to remove the shared Tarnwick Manager program from /opt/tarnwick-manager, which "
            "every user of this computer starts.");
  EXPECT_FALSE(Exists(place));
  EXPECT_TRUE(Exists(folder + "/Other.app"));
  EXPECT_EQ(realtrees::TakeSnapshot(outside), before);
}

TEST(ManagerRemoval, ALinkAtThePlaceOrADismissedPromptRemovesNothing) {
  PlacingWorld world;
  const QString folder = Q(world.root / "opt/tarnwick-manager");
  const QString elsewhere = ManagerApp(Q(world.root / "elsewhere/Tarnwick Manager.app"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::link(elsewhere, folder + "/Tarnwick Manager.app"));
  world.access->lock(folder);
  const std::optional<InstallError> linked =
      world.installer.removeManagerAsAdministrator(folder + "/Tarnwick Manager.app");
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->kind(), InstallError::Kind::failed);
  EXPECT_TRUE(world.elevator->requests().empty());
  EXPECT_TRUE(Exists(elsewhere + "/Contents/Info.plist"));

  ASSERT_TRUE(QFile::remove(folder + "/Tarnwick Manager.app"));
  const QString place = ManagerApp(folder + "/Tarnwick Manager.app");
  world.elevator->answer = ElevatedRun::Outcome::cancelled;
  const std::optional<InstallError> dismissed = world.installer.removeManagerAsAdministrator(place);
  ASSERT_TRUE(dismissed);
  EXPECT_EQ(dismissed->kind(), InstallError::Kind::cancelled);
  EXPECT_EQ(world.elevator->requests().size(), 1u);
  EXPECT_TRUE(Exists(place + "/Contents/Info.plist"));
}

TEST(DesktopEntry, TheExecLineQuotesTheProgramAsTheDesktopReadsIt) {
  const QString text = desktopentry::EntryText("/opt/a \"b\" $c `d` e\\f g%h\ni/Tarnwick Manager");
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=Tarnwick Manager\n")) << text.toStdString();
  EXPECT_TRUE(
      text.contains("\nExec=\"/opt/a \\\\\"b\\\\\" \\\\$c \\\\`d\\\\` e\\\\\\\\f g%%h\\ni/Tarnwick Manager\" %u\n"))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("\nMimeType=x-scheme-handler/tarnwick-manager;\n")) << text.toStdString();
}

// Openers that split the Exec line at every space (xdg-open without a desktop) start a plain path
// as it is; the entry shows the application's icon in a menu category.
TEST(DesktopEntry, APlainCommandStandsBareWithTheIconAndCategory) {
  const QString text = desktopentry::EntryText(desktopentry::kCommand);
  for (const char* line : {"\nExec=/usr/bin/tarnwick-manager %u\n", "\nIcon=app.tarnwick.manager\n",
                           "\nCategories=Graphics;\n", "\nStartupWMClass=Tarnwick Manager\n"})
    EXPECT_TRUE(text.contains(line)) << line << " not in\n" << text.toStdString();
  EXPECT_TRUE(desktopentry::EntryText("/home/ada/Apps/tarnwick-2.1/run_it")
                  .contains("\nExec=/home/ada/Apps/tarnwick-2.1/run_it %u\n"));
  EXPECT_TRUE(desktopentry::EntryText("/home/ada/a;b").contains("\nExec=\"/home/ada/a;b\" %u\n"));
}

TEST(ManagerPlace, OnlyCopiesAtThePlaceOrInTheHomeApplicationsAreNotSetupCopies) {
  EXPECT_EQ(Installer::managerPlace(), "/opt/tarnwick-manager/Tarnwick Manager.app");
  const struct {
    QString bundle;
    bool setup;
  } cases[] = {
      {"/opt/tarnwick-manager/Tarnwick Manager.app", false},
      {"/opt/tarnwick-manager/Older/Tarnwick Manager.app", false},
      {"/home/ada/Applications/Tarnwick Manager.app", false},
      {"/Applications/Tarnwick Manager.app", true},
      {"/opt/Tarnwick Manager.app", true},
      {"/opt/tarnwick-managerX/Tarnwick Manager.app", true},
      {"/home/ada/Applications/../Downloads/Tarnwick Manager.app", true},
      {"/media/ada/Tarnwick/Tarnwick Manager.app", true},
      {"/home/ada/Downloads/Tarnwick Manager.app", true},
      {"/tmp/tarnwick-1000/Tarnwick-manager-X/Tarnwick Manager.app", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Installer::runsAsSetup(c.bundle, Installer::managerPlace(), "/home/ada"), c.setup)
        << c.bundle.toStdString();
}

// The running copy's path comes with every link resolved (from /proc/self/exe), while the place
// and the home may be named through links: a linked /opt (image-based systems link it to
// /var/opt), a linked home. The placed copy is no setup copy however its folders are reached.
TEST(ManagerPlace, ACopyAtThePlaceReachedThroughALinkIsNoSetupCopy) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString root = PlaceOf(temp.path());
  for (const char* folder : {"var/opt/tarnwick-manager", "real-home/Applications", "elsewhere"}) {
    ASSERT_TRUE(QDir().mkpath(root + "/" + folder));
  }
  ASSERT_TRUE(QFile::link(root + "/var/opt", root + "/opt"));
  ASSERT_TRUE(QFile::link(root + "/real-home", root + "/home"));
  const QString place = root + "/opt/tarnwick-manager/Tarnwick Manager.app";
  const QString home = root + "/home";
  const struct {
    QString bundle;
    bool setup;
  } cases[] = {
      {root + "/var/opt/tarnwick-manager/Tarnwick Manager.app", false},
      {root + "/opt/tarnwick-manager/Tarnwick Manager.app", false},
      {root + "/real-home/Applications/Tarnwick Manager.app", false},
      // ".." is taken before links: this names <root>/elsewhere, not a folder beside var/opt.
      {root + "/opt/../elsewhere/Tarnwick Manager.app", true},
      {root + "/var/opt/Tarnwick Manager.app", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Installer::runsAsSetup(c.bundle, place, home), c.setup) << c.bundle.toStdString();
}

}  // namespace
}  // namespace placing
