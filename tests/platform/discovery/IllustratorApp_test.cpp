/*
 * Checks how installed Illustrators, their plug-in copies and their preferences are found, using
 * folder trees built in a temporary directory. Most tests share a fixture whose places object
 * names the applications folder, the home and an in-memory store of choices; a test adds bundles
 * or preferences and then compares what IllustratorApp reports. Tests change the folders after the
 * app object is made and expect the new state, so its answers must come from the disk at each
 * call. The last test starts a process and asks the system's process table, with a fresh root for
 * each case.
 */
#include "main/platform/discovery/IllustratorApp.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/files/Place.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "support/trees/FakeIllustrator.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

using trees::MakeIllustrator;
using trees::MakeIllustratorApp;
using trees::MakePluginBundle;
using trees::PlistForm;

// A temporary computer: an applications folder, a home and stored choices.
class Discovery : public testing::Test {
 protected:
  Discovery() {
    places_->applications = root_.path() + "/Applications";
    places_->home = root_.path() + "/home";
    // The same object as defaults_, so what a test stores there is seen by discovery through
    // places_.
    places_->defaults = defaults_;
    QDir().mkpath(places_->applications);
  }

  IllustratorApp::Places places() const { return places_; }
  QString path(const QString& relative) const { return root_.path() + "/" + relative; }
  std::vector<QString> names(const std::vector<IllustratorApp>& apps) const {
    std::vector<QString> result;
    for (const auto& app : apps) result.push_back(app.name);
    return result;
  }
  // Paths below the root, so that expected lists do not depend on the temporary folder's random
  // name.
  QStringList relative(const QStringList& paths) const {
    QStringList result;
    for (const QString& p : paths) result.append(QDir(root_.path()).relativeFilePath(p));
    return result;
  }
  // Builds the year folder on disk and reads it back as an app. The result of made is used without
  // a check, so pass only an id and version that discovery accepts.
  IllustratorApp installed(const QString& year, const QString& id = trees::kIllustratorId,
                           const QString& version = "29.0") {
    return *IllustratorApp::made(places_->applications + "/Adobe Illustrator " + year,
                                 MakeIllustrator(places_->applications, year, id, version), places_);
  }

  QTemporaryDir root_;
  std::shared_ptr<MemoryDefaults> defaults_ = std::make_shared<MemoryDefaults>();
  std::shared_ptr<IllustratorPlaces> places_ = std::make_shared<IllustratorPlaces>();
};

TEST_F(Discovery, ListsIllustratorYearFoldersInOrderAndLeavesOutWhatIsNotIllustrator) {
  const QString apps = places_->applications;
  // The folders are made from the newest year down, so the rising order expected below comes from
  // discovery and not from the order of making.
  MakeIllustrator(apps, "2026");
  MakeIllustrator(apps, "2025", trees::kIllustratorBetaId, "29.5.0");
  MakeIllustrator(apps, "2024", "com.adobe.photoshop");
  // No version key at all: the folder is left out.
  MakeIllustratorApp(apps + "/Adobe Illustrator 2023/Adobe Illustrator.app",
                     {{"CFBundleIdentifier", trees::kIllustratorId}});
  // The version is the number 27, not text, and that is left out too.
  MakeIllustratorApp(apps + "/Adobe Illustrator 2022/Adobe Illustrator.app",
                     {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", 27}});
  MakeIllustratorApp(apps + "/Adobe Illustrator 2021/Adobe Illustrator.app",
                     {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", "25.0"}},
                     PlistForm::binary);
  // An empty version text is enough to be listed; only a missing or non-text one is not.
  MakeIllustratorApp(apps + "/Adobe Illustrator 2020/Adobe Illustrator.app",
                     {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", ""}},
                     PlistForm::xmlWithByteOrderMark);
  // Complete inside, but the folder name lacks the "Adobe Illustrator" start that the listed ones
  // have.
  MakeIllustratorApp(apps + "/Illustrator 2019/Adobe Illustrator.app",
                     {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", "23.0"}});
  QDir().mkpath(apps + "/Adobe Illustrator 2018");

  const auto all = IllustratorApp::findAll(places());
  EXPECT_EQ(names(all), (std::vector<QString>{"Adobe Illustrator 2020", "Adobe Illustrator 2021",
                                              "Adobe Illustrator 2025", "Adobe Illustrator 2026"}));
  // An ASSERT, because the lines below index up to all[3] and must not run on a shorter list.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].version, "");
  EXPECT_EQ(all[1].version, "25.0");
  EXPECT_TRUE(all[2].isBeta());
  EXPECT_EQ(all[3].folder, apps + "/Adobe Illustrator 2026");
  EXPECT_EQ(all[3].appURL, apps + "/Adobe Illustrator 2026/Adobe Illustrator.app");
  EXPECT_EQ(all[3].id(), all[3].appURL);
  EXPECT_EQ(all[3].bundleId, "com.adobe.illustrator");
  EXPECT_EQ(all[3].version, "29.0");
}

TEST_F(Discovery, ChosenApplicationsFollowOnceEachAndStayRememberedWhenDeleted) {
  const IllustratorApp found = installed("2026");
  const QString elsewhere =
      MakeIllustratorApp(path("Tools/Adobe Illustrator.app"),
                         {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", "28.1"}});
  const QString deleted = path("Gone/Adobe Illustrator.app");
  // The same application as the found one, spelled with "/./", so comparing plain strings would
  // list it twice.
  const QString sameAsFound = places_->applications + "/./Adobe Illustrator 2026/Adobe Illustrator.app";
  // Four stored paths add one entry: the first does not exist, the second is already found, and
  // the last two differ only by a trailing slash.
  defaults_->setStringList(IllustratorApp::chosenKey, {deleted, sameAsFound, elsewhere, elsewhere + "/"});

  const auto all = IllustratorApp::findAll(places());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], found);
  EXPECT_EQ(all[1].appURL, elsewhere);
  // A chosen application is named after the folder that holds it.
  EXPECT_EQ(all[1].name, "Tools");
  // Listing leaves the stored choices alone, the deleted one included, so it can show up again if
  // it comes back.
  EXPECT_EQ(IllustratorApp::chosenPaths(*places_).size(), 4);
}

TEST_F(Discovery, ChoosingFindsTheApplicationFromWhatWasPickedAndRemembersItOnce) {
  const QString folder = path("Picked");
  const QString plain =
      MakeIllustratorApp(folder + "/Adobe Illustrator.app",
                         {{"CFBundleIdentifier", trees::kIllustratorId}, {"CFBundleShortVersionString", "29.0"}});
  const QString named =
      MakeIllustratorApp(path("Other/Adobe Illustrator 2026 Beta.app"),
                         {{"CFBundleIdentifier", trees::kIllustratorBetaId}, {"CFBundleShortVersionString", "30.0"}});

  // A pick may be the application or the folder that holds it, with or without a trailing slash,
  // and the application may have another file name.
  for (const auto& [picked, expected] : std::vector<std::pair<QString, QString>>{
           {plain, plain}, {folder, plain}, {folder + "/", plain}, {path("Other"), named}, {named, named}}) {
    const auto chosen = IllustratorApp::choose(picked, places());
    ASSERT_TRUE(chosen) << picked.toStdString();
    EXPECT_EQ(chosen->appURL, expected);
  }
  // Five picks leave two entries, in the order first chosen.
  EXPECT_EQ(IllustratorApp::chosenPaths(*places_), (QStringList{plain, named}));

  EXPECT_FALSE(IllustratorApp::choose(path("Nothing"), places()));
  // The applications folder is empty in this test, so there is nothing to choose in it. The count
  // below shows that refused picks are not remembered.
  EXPECT_FALSE(IllustratorApp::choose(places_->applications, places()));
  EXPECT_EQ(IllustratorApp::chosenPaths(*places_).size(), 2);
}

TEST_F(Discovery, PluginsFolderPrefersTheLocalizedOne) {
  IllustratorApp app = installed("2026");
  const QString localized = app.folder + "/Plug-ins.localized";
  EXPECT_EQ(app.pluginsFolder(), localized);
  // The fixture's Illustrator comes with the localized folder. From here the test goes through
  // neither folder, only the plain one, and both.
  QDir(localized).removeRecursively();
  EXPECT_EQ(app.pluginsFolder(), localized);  // where one would be made
  QDir().mkpath(app.folder + "/Plug-ins");
  EXPECT_EQ(app.pluginsFolder(), app.folder + "/Plug-ins");
  QDir().mkpath(localized);
  EXPECT_EQ(app.pluginsFolder(), localized);
}

TEST_F(Discovery, CopiesAreFoundDirectlyAndOneFolderDownButNotInsideOtherBundles) {
  IllustratorApp app = installed("2026");
  const QString plugins = app.pluginsFolder();
  // Of the bundles made here only this one and the next count. The others lie two folders down,
  // lie inside another .aip or .app, or have a lower-case name.
  MakePluginBundle(plugins + "/Tarnwick.aip", "2.1.0");
  MakePluginBundle(plugins + "/Effects/Brindle Legacy.aip", "");
  MakePluginBundle(plugins + "/Deep/Deeper/Tarnwick.aip");
  MakePluginBundle(plugins + "/Other.aip/Tarnwick.aip");
  MakePluginBundle(plugins + "/Helper.app/Tarnwick.aip");
  MakePluginBundle(plugins + "/tarnwick.aip");
  // A file with a fitting name; a copy has to be a bundle folder. Opening it for writing is what
  // creates it.
  QFile plain(plugins + "/Tarnwick Plain.aip");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));

  EXPECT_EQ(relative(app.copies()),
            (QStringList{"Applications/Adobe Illustrator 2026/Plug-ins.localized/Effects/Brindle Legacy.aip",
                         "Applications/Adobe Illustrator 2026/Plug-ins.localized/Tarnwick.aip"}));
  // "Effects" sorts before "Tarnwick.aip", so the copy one folder down comes first and is the own one.
  EXPECT_EQ(app.ownCopies(), QStringList{plugins + "/Effects/Brindle Legacy.aip"});
  EXPECT_EQ(app.extraCopies(), QStringList{plugins + "/Tarnwick.aip"});
  // The own copy was made with an empty version, which reads as "1.0"; the extra copy's 2.1.0
  // plays no part.
  EXPECT_EQ(app.installedVersion(), "1.0");
  EXPECT_EQ(IllustratorApp::bundleVersion(plugins + "/Tarnwick.aip"), "2.1.0");
  // A missing bundle gives "1.0" as well, so this value does not show that a copy exists. With no
  // own copy, installedVersion is empty instead, as checked below.
  EXPECT_EQ(IllustratorApp::bundleVersion(path("missing.aip")), "1.0");

  QDir(plugins).removeRecursively();
  EXPECT_TRUE(app.copies().isEmpty());
  EXPECT_TRUE(app.ownCopies().isEmpty());
  EXPECT_EQ(app.installedVersion(), "");
}

TEST_F(Discovery, TheAdditionalFolderFromThePreferencesAddsCopiesListedOnce) {
  IllustratorApp app = installed("2026");
  const QString plugins = app.pluginsFolder();
  MakePluginBundle(plugins + "/Tarnwick.aip");
  const QString extra = path("Shared Plug-ins");
  MakePluginBundle(extra + "/Tarnwick 2.aip");
  trees::MakePrefs(places_->home, "Adobe Illustrator 29 Settings", extra, "en_US");
  // Another locale's preferences naming the plug-ins folder itself, with a trailing slash.
  trees::MakePrefs(places_->home, "Adobe Illustrator 29 Settings", plugins + "/", "de_DE");
  // Settings of version 28 do not belong to the 29.0 app, so the copy in the folder they name must
  // not appear.
  trees::MakePrefs(places_->home, "Adobe Illustrator 28 Settings", path("Old Plug-ins"));
  MakePluginBundle(path("Old Plug-ins/Tarnwick.aip"));

  // One file for each of the two locales of version 29.
  EXPECT_EQ(app.preferencesFiles().size(), 2);
  QStringList folders = app.additionalFolders();
  // Sorted here because the order of the preferences files is not part of what is checked.
  folders.sort();
  EXPECT_EQ(folders, (QStringList{plugins, extra}));
  // The plug-ins folder is also named by the German preferences, yet its copy is listed once. Its
  // copies come before those of the additional folder.
  EXPECT_EQ(app.copies(), (QStringList{plugins + "/Tarnwick.aip", extra + "/Tarnwick 2.aip"}));
  EXPECT_EQ(app.ownCopies(), QStringList{plugins + "/Tarnwick.aip"});
  EXPECT_EQ(app.extraCopies(), QStringList{extra + "/Tarnwick 2.aip"});
}

TEST_F(Discovery, PreferencesFoldersFollowTheVersionAndBetaSettingsFolders) {
  const QString home = places_->home;
  for (const QString settings : {"Adobe Illustrator 29 Settings", "Adobe Illustrator 29.2.1 Beta Settings",
                                 "Adobe Illustrator 29.3 Beta Settings", "Adobe Illustrator 30.0 Beta Settings",
                                 "Adobe Illustrator 290.1 Beta Settings"}) {
    trees::MakePrefs(home, settings);
  }
  const auto folderOf = [&](const QString& file) {
    // Keeps the first part of the path below Preferences, which is the settings folder's name.
    return QDir(home + "/Library/Preferences").relativeFilePath(file).section('/', 0, 0);
  };
  const auto settingsOf = [&](const IllustratorApp& app) {
    QStringList folders;
    for (const QString& file : app.preferencesFiles()) folders.append(folderOf(file));
    folders.sort();
    return folders;
  };

  // A release version uses the folder of its major number alone: 29.3.0 gives "29", and the 29.3
  // Beta folder is not taken.
  EXPECT_EQ(settingsOf(installed("2025", trees::kIllustratorId, "29.3.0")),
            QStringList{"Adobe Illustrator 29 Settings"});
  // A beta takes every beta folder of its major number, so 29.2.1 also gets 29.3. The whole number
  // has to match: 290.1 begins with 29 but is left out.
  EXPECT_EQ(settingsOf(installed("2026", trees::kIllustratorBetaId, "29.2.1")),
            (QStringList{"Adobe Illustrator 29.2.1 Beta Settings", "Adobe Illustrator 29.3 Beta Settings"}));
  EXPECT_TRUE(settingsOf(installed("2027", trees::kIllustratorBetaId, "31.0")).isEmpty());
}

// The process table names the executable with every link followed; an Illustrator found
// through a link runs all the same.
TEST(ProcessTableSystem, SeesARunningIllustratorByItsBundle) {
  struct Case {
    const char* name;
    QString real;   // where the applications folder lies, below the root
    QString found;  // the applications folder discovery looks in
    QString link;   // a link made there, to `real`; none when empty
  };
  // In the second case the year folder itself is a link. In the third, "Linked" stands for "Disk",
  // so the link lies above the applications folder.
  const std::vector<Case> cases = {
      {"plain", "Applications", "Applications", ""},
      {"a link to its folder", "Disk/Applications", "Applications", "Applications/Adobe Illustrator 2026"},
      {"a link inside the path", "Disk/Applications", "Linked/Applications", "Linked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    const QString real = MakeIllustrator(root.path() + "/" + c.real, "2026");
    if (c.link == "Linked") {
      ASSERT_TRUE(QFile::link(root.path() + "/Disk", root.path() + "/Linked"));
    } else if (!c.link.isEmpty()) {
      // The applications folder must exist before a link can be made in it. The link leads to the
      // year folder, the parent of the bundle path in real.
      QDir().mkpath(root.path() + "/Applications");
      ASSERT_TRUE(QFile::link(QFileInfo(real).path(), root.path() + "/" + c.link));
    }
    auto places = std::make_shared<IllustratorPlaces>();
    places->applications = root.path() + "/" + c.found;
    places->processes = ProcessTable::system();
    // at(0) throws when nothing is found, which fails the test instead of reading past an empty
    // list.
    const auto illustrator = IllustratorApp::findAll(places).at(0);
    // The app keeps the path discovery looked in, links unresolved, while the process table
    // reports the real one; isRunning has to match the two.
    EXPECT_EQ(illustrator.appURL, places->applications + "/Adobe Illustrator 2026/Adobe Illustrator.app");
    EXPECT_FALSE(illustrator.isRunning());

    trees::FakeIllustrator running(illustrator.appURL);
    ASSERT_TRUE(running.running());
    EXPECT_TRUE(illustrator.isRunning());
    const auto processes = places->processes->running();
    // Looked up by process id, since the table may hold other processes of the computer.
    const auto it = std::find_if(processes.begin(), processes.end(),
                                 [&](const ProcessTable::Running& p) { return p.pid == running.pid(); });
    ASSERT_NE(it, processes.end());
    // Compared with the real bundle and not with appURL, which differs in both link cases.
    EXPECT_EQ(it->bundle, PlaceOf(real));
    EXPECT_EQ(it->bundleId, trees::kIllustratorId);

    EXPECT_TRUE(places->processes->terminate(running.pid()));
    running.stop();
    EXPECT_FALSE(illustrator.isRunning());
  }
  // Process id 0 has to be refused: to the POSIX kill call it means the caller's whole process
  // group, here the test itself.
  EXPECT_FALSE(ProcessTable::system()->terminate(0));
}

}  // namespace
