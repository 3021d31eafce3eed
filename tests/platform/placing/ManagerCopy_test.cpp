// The manager's own copy: an unpacked update, its fixed place, and whether the running copy is
// a first-run setup copy.
#include <unistd.h>

#include "main/platform/installer/DesktopEntry.h"
#include "support/trees/BuildZips.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

class UnpackedManagerTest : public ::testing::Test {
 protected:
  UnpackedManagerTest() {
    world.installer.managerBundle = app(Q(world.root / "running/Tarnwick Manager.app"));
  }

  QString app(const QString& path, const QString& bundleId = "app.tarnwick.manager") {
    return trees::MakeIllustratorApp(path, {{"CFBundleIdentifier", bundleId}, {"CFBundleExecutable", "Tarnwick Manager"}});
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

TEST(DesktopEntry, TheExecLineQuotesTheProgramAsTheDesktopReadsIt) {
  const QString text = desktopentry::EntryText("/opt/a \"b\" $c `d` e\\f g%h\ni/Tarnwick Manager");
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\nName=Tarnwick Manager\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nExec=\"/opt/a \\\\\"b\\\\\" \\\\$c \\\\`d\\\\` e\\\\\\\\f g%%h\\ni/Tarnwick Manager\" %u\n"))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("\nMimeType=x-scheme-handler/tarnwick-manager;\n")) << text.toStdString();
}

// Openers that split the Exec line at every space (xdg-open without a desktop) start a plain path
// as it is; the entry shows the application's icon in a menu category.
TEST(DesktopEntry, APlainCommandStandsBareWithTheIconAndCategory) {
  const QString text = desktopentry::EntryText(desktopentry::kCommand);
  for (const char* line : {"\nExec=/usr/bin/tarnwick-manager %u\n", "\nIcon=app.tarnwick.manager\n", "\nCategories=Graphics;\n",
                           "\nStartupWMClass=Tarnwick Manager\n"})
    EXPECT_TRUE(text.contains(line)) << line << " not in\n" << text.toStdString();
  EXPECT_TRUE(desktopentry::EntryText("/home/ada/Apps/tarnwick-2.1/run_it").contains("\nExec=/home/ada/Apps/tarnwick-2.1/run_it %u\n"));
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
  for (const auto& c : cases) EXPECT_EQ(Installer::runsAsSetup(c.bundle, "/home/ada"), c.setup) << c.bundle.toStdString();
}

}  // namespace
}  // namespace placing
