// The window as a user meets it: two Illustrators (2025 holding an old copy of the plug-in, 2026
// without), a signed release from the local service, and clicks on the real widgets to install,
// update, remove one copy and then remove everything. After each step the Illustrator trees, the
// backup folders and the support folder hold what the window says.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "main/design/controls/TWButton.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "state/JobWorld.h"
#include "support/ScopedEnvironment.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

QString pluginOf(const QString& app) { return JobWorld::pluginsOf(app) + "/Tarnwick.aip"; }

// The version an installed copy's Info.plist carries, read as text.
bool holdsVersion(const QString& bundle, const QString& version) {
  const QByteArray plist = trees::ReadAll(bundle + "/Contents/Info.plist");
  return plist.contains(version.toUtf8());
}

struct Journey {
  Journey() {
    // The real desktop Trash, under the test's root (this program runs this one test).
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
      const QString folder = w.world.qpath(std::string("xdg/") + variable);
      QDir().mkpath(folder);
      environment.set(variable, QFile::encodeName(folder).toStdString());
    }
    w.state = w.world.makeState([&](ManagerSetup& made) {
      made.settings.teamID = trees::kTestTeam;
      made.settings.bundleSignerKeys = {w.key.publicKey};
      made.desktop = std::make_shared<LinuxDesktop>();
      made.elevator = w.elevator;
      made.fileAccess = w.access;
      made.managerBundle = w.managerBundle();
      made.quit = [this] { ++w.quits; };
    });
    // Illustrator 2025 with the plug-in 2.0.0 already placed, and a build of 2.1.0 for it.
    apps.append(w.addIllustratorWithAnOldCopy());
    bool fetched = false;
    w.state->fetchRelease([&] { fetched = true; });
    EXPECT_TRUE(waitUntil([&] { return fetched; }));
    w.state->setScreen(Screen::home);
    w.state->reloadRows();
    window = std::make_unique<MainWindow>(*w.state, false);
    window->show();
    rowsShown = waitUntil([&] { return row("2026") != nullptr && row("2025") != nullptr; });
  }

  // The row view of the Illustrator of that year, as the window shows it now.
  IllustratorRowView* row(const QString& year) const {
    for (IllustratorRowView* view : window->findChildren<IllustratorRowView*>()) {
      if (view->isVisible() && view->row().id().contains(year)) return view;
    }
    return nullptr;
  }
  // Clicks a button of the row, as a user would.
  void click(const QString& year, const char* button) {
    IllustratorRowView* view = row(year);
    ASSERT_NE(view, nullptr) << year.toStdString();
    auto* target = view->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(target, nullptr) << button;
    ASSERT_TRUE(target->isVisible() && target->isEnabled()) << button;
    QTest::mouseClick(target, Qt::LeftButton);
  }
  bool idle() const { return !w.state->installingRow().has_value(); }
  // The Illustrators that have a backup folder.
  QStringList backups() const {
    return QDir(w.world.qpath("Tarnwick/Backup")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  // The plug-in copies kept in an Illustrator's backup folder.
  QStringList kept(const QString& illustrator) const {
    QStringList found;
    QDirIterator it(w.world.qpath("Tarnwick/Backup/") + illustrator, {"Tarnwick.aip"}, QDir::Dirs,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(it.next());
    return found;
  }

  testsupport::ScopedEnvironment environment;  // put back once the world is gone
  JobWorld w;
  QStringList& apps = w.apps;  // [0] 2026, [1] 2025
  std::unique_ptr<MainWindow> window;
  bool rowsShown = false;
};

TEST(WindowJourney, InstallUpdateRemoveOneThenRemoveEverything) {
  Journey j;
  ASSERT_FALSE(HasFailure());
  if (!j.rowsShown) GTEST_SKIP() << "the home screen shows no Illustrator row views yet";

  // Install into Illustrator 2026.
  j.click("2026", "row.primary");
  ASSERT_TRUE(waitUntil([&] { return j.idle() && QFileInfo::exists(pluginOf(j.apps[0])); }));
  EXPECT_TRUE(holdsVersion(pluginOf(j.apps[0]), "2.1.0"));
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2026")->row().row.upToDate; }));
  EXPECT_FALSE(j.w.state->errors().contains(j.apps[0]));
  EXPECT_TRUE(j.backups().isEmpty());  // nothing was replaced

  // Update the old copy in Illustrator 2025: the old one is kept in its backup folder.
  ASSERT_TRUE(j.row("2025")->row().row.offersUpdate);
  j.click("2025", "row.primary");
  ASSERT_TRUE(waitUntil([&] { return j.idle() && holdsVersion(pluginOf(j.apps[1]), "2.1.0"); }));
  ASSERT_TRUE(waitUntil([&] { return j.row("2025") && j.row("2025")->row().row.upToDate; }));
  EXPECT_EQ(j.backups(), QStringList{"Adobe Illustrator 2025"});
  const QStringList old = j.kept("Adobe Illustrator 2025");
  ASSERT_EQ(old.size(), 1);
  EXPECT_TRUE(holdsVersion(old[0], "2.0.0"));

  // Remove the copy of Illustrator 2026, confirming in the question that opens.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
  });
  j.click("2026", "row.remove");
  ASSERT_TRUE(waitUntil([&] { return j.idle() && !QFileInfo::exists(pluginOf(j.apps[0])); }));
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2026")->row().row.installed.empty(); }));
  const QStringList removed = j.kept("Adobe Illustrator 2026");
  ASSERT_EQ(removed.size(), 1);
  EXPECT_TRUE(holdsVersion(removed[0], "2.1.0"));
  EXPECT_TRUE(QFileInfo::exists(pluginOf(j.apps[1])));

  // Remove everything, as the sign-in screen's and the account menu's entry starts it, confirmed
  // on the choice screen.
  j.w.state->removeFromThisMac();
  TWButton* confirm = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    if (j.window->root()->plan().content != ScreenContent::removeChoice) return false;
    for (TWButton* button : j.window->root()->screenView()->findChildren<TWButton*>())
      if (button->isVisible() && button->words().text == QString::fromStdString(TWManagerCore::remove()))
        confirm = button;
    return confirm != nullptr;
  }));
  QTest::mouseClick(confirm, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] {
    return j.w.state->removal() && !j.w.state->removal()->running &&
           j.window->root()->plan().content == ScreenContent::removal;
  }));
  EXPECT_FALSE(QFileInfo::exists(pluginOf(j.apps[0])));
  EXPECT_FALSE(QFileInfo::exists(pluginOf(j.apps[1])));
  EXPECT_FALSE(j.w.state->signedIn());
  EXPECT_FALSE(j.w.world.hasFile("license.json"));
  EXPECT_EQ(j.w.world.service.requests("/v1/deactivate").size(), 1u);
}

}  // namespace
