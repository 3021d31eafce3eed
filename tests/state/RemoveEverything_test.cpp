// Remove everything end to end: the flow's steps against real folders, the service and a Trash
// under the test's root.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <unistd.h>

#include "main/platform/files/Place.h"
#include "main/platform/installer/DesktopEntry.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/language/L.h"
#include "state/JobWorld.h"
#include "support/ScopedEnvironment.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

// Points the desktop's Trash, caches and entries into the test's root for the test's length.
class HomeFolders {
 public:
  explicit HomeFolders(const statetest::StateWorld& world) {
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
      // Each folder carries the name of its variable, which is why the tests look for the Trash
      // under xdg/XDG_DATA_HOME and for caches under xdg/XDG_CACHE_HOME.
      const QString folder = world.qpath(std::string("xdg/") + variable);
      QDir().mkpath(folder);
      environment_.set(variable, QFile::encodeName(folder).toStdString());
    }
  }

 private:
  testsupport::ScopedEnvironment environment_;
};

// False while there is no removal as well as while one runs, so a wait cannot end before the flow
// has begun. For a flow that stopped and is resumed, the resuming call has to set running before
// it returns, or the wait would end on the old step.
bool finished(const ManagerState& state) { return state.removal() && !state.removal()->running; }

TEST(RemoveEverything, ARefusedSignOutStopsThenLocalOnlyForgetsEverythingAndTrashesTheManager) {
  JobWorld w;
  HomeFolders homes(w.world);
  // This state replaces the one JobWorld made and gets only the setup given here; JobWorld's
  // elevator, file access and manager place are not carried over.
  w.state = w.world.makeState([&](ManagerSetup& made) {
    made.desktop = std::make_shared<LinuxDesktop>();  // the real Trash, under the test's data folder
    made.managerBundle = w.managerBundle();
    made.quit = [&] { ++w.quits; };
  });
  const QString manager = w.managerBundle();
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  const QString leftover = PrivateTempBase(w.world.qpath("tmp")) + "/Tarnwick-install-LEFT";
  QDir().mkpath(leftover);
  const QString cache = w.world.qpath("xdg/XDG_CACHE_HOME/") + QString::fromStdString(w.world.settings().bundleId);
  QDir().mkpath(cache);
  w.world.defaults->setValue("AppleLanguages", QJsonArray{"de"});
  ServiceFault refused = statetest::fault(403, "forbidden");
  w.world.service.setFault("/v1/deactivate", refused);

  // The plug-in was put in place after the state was made, so the rows have to be read again
  // before the choice screen can tick this Illustrator by itself.
  w.state->reloadRows();
  w.state->removeFromThisMac();
  EXPECT_EQ(w.state->screen(), Screen::removeChoice);
  EXPECT_EQ(w.state->removalTicked(), QSet<QString>{w.apps[0]});
  w.state->removalChoiceConfirm();
  EXPECT_EQ(w.state->screen(), Screen::removal);
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.state->removal()->phase, 2);  // the sign-out failed
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  // The plug-in is already gone when the sign-out fails, but the sign-in is still stored: the flow
  // halts at this step and forgets nothing the service has not released.
  EXPECT_TRUE(w.world.hasFile("license.json"));

  w.state->removalSignOutLocalOnly();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.state->removal()->phase, 4);
  EXPECT_TRUE(w.state->removal()->finished);
  // Still the one refused request: the local-only way goes on without asking the service again.
  EXPECT_EQ(w.world.service.requests("/v1/deactivate").size(), 1u);
  EXPECT_FALSE(w.state->signedIn());
  EXPECT_FALSE(QFileInfo::exists(w.world.qpath("Tarnwick/license.json")));
  EXPECT_TRUE(w.world.defaults->all().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_FALSE(QFileInfo::exists(cache));
  EXPECT_FALSE(QFileInfo::exists(manager));
  const QString trash = w.world.qpath("xdg/XDG_DATA_HOME/Trash/files");
  EXPECT_TRUE(QFileInfo::exists(trash + "/Tarnwick Manager.app"));
  // The job's leftover folder is moved to the Trash like the manager, not deleted outright.
  EXPECT_TRUE(QFileInfo::exists(trash + "/Tarnwick-install-LEFT"));

  w.state->removalQuit();
  EXPECT_EQ(w.quits, 1);
}

TEST(RemoveEverything, SettingsThatCannotBeDeletedAreNotRemovedAndSaySo) {
  JobWorld w;
  HomeFolders homes(w.world);
  w.world.defaults->setValue("AppleLanguages", QJsonArray{"de"});
  // Changes start to fail only after the value is stored; the other way round there would be
  // nothing left to delete.
  w.world.defaults->failChanges();
  w.state->removeFromThisMac();
  w.state->setRemovalEverything(true);
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_FALSE(w.state->removal()->finished);
  EXPECT_TRUE(w.state->removal()->line.contains(QString::fromStdString(L("they could not be deleted"))))
      << w.state->removal()->line.toStdString();
  // The value is still there, so the unfinished state and the line on the screen tell the truth.
  EXPECT_EQ(w.world.defaults->stringList("AppleLanguages"), QStringList{"de"});
}

// Decides how the running path and the place differ in the helper below: both the same, the
// running path gone, or the place spelled through a link.
enum class PackagedCopy { running, replaced, behindALink };

void PackagedCopyIsLeftToThePackageManager(PackagedCopy copy);

TEST(RemoveEverything, ACopyFromAPackageIsLeftToThePackageManagerAndTheLastStepSaysHow) {
  // The running copy is the package's; or another copy replaced it at the place (the package's)
  // while it ran, and its own folder is gone; or the package's place reaches the running copy
  // through a linked folder, and the package database knows only the place's own spelling.
  for (const auto& [copy, name] : {std::pair{PackagedCopy::running, "the running copy"},
                                   std::pair{PackagedCopy::replaced, "replaced at the place while it ran"},
                                   std::pair{PackagedCopy::behindALink, "the place behind a linked folder"}}) {
    // An ASSERT that fails in the helper returns from the helper only, so the remaining cases
    // still run; the trace tells which case a failure belongs to.
    SCOPED_TRACE(name);
    PackagedCopyIsLeftToThePackageManager(copy);
  }
}

// Runs the whole removal for one case. The database lists the package under the place's spelling
// only, so in two of the three cases a lookup by the running path alone finds nothing.
void PackagedCopyIsLeftToThePackageManager(PackagedCopy copy) {
  JobWorld w;
  HomeFolders homes(w.world);
  const QString manager = w.managerBundle();
  QString running = manager, place = manager;
  // No folder of this name is made, as the running copy's own folder is gone in this case. The
  // bundle at the place is what must survive.
  if (copy == PackagedCopy::replaced) running = w.world.qpath("Manager/.Tarnwick Manager.app.old");
  if (copy == PackagedCopy::behindALink) {
    ASSERT_TRUE(QFile::link(QFileInfo(manager).path(), w.world.qpath("Linked")));
    place = w.world.qpath("Linked/Tarnwick Manager.app");
  }
  w.world.packages->list(place, "tarnwick-manager");
  w.state = w.world.makeState([&](ManagerSetup& made) {
    made.desktop = std::make_shared<LinuxDesktop>();  // the real Trash, under the test's data folder
    made.managerBundle = running;
    made.managerPlace = place;
  });
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");

  w.state->reloadRows();
  w.state->removeFromThisMac();
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  // Everything else went; the copy stays for the package manager, with no failure to try again.
  const QStringList asked = copy == PackagedCopy::running ? QStringList{manager} : QStringList{running, place};
  // The running path is asked about first and the place second. Where both are the same path there
  // is just one question, not two.
  EXPECT_EQ(w.world.packages->asked(), asked);
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  EXPECT_FALSE(w.state->signedIn());
  EXPECT_TRUE(QFileInfo::exists(manager + "/Contents/Info.plist"));
  EXPECT_FALSE(QFileInfo::exists(w.world.qpath("xdg/XDG_DATA_HOME/Trash/files/Tarnwick Manager.app")));
  EXPECT_EQ(w.state->removal()->phase, 4);
  EXPECT_TRUE(w.state->removal()->finished);
  // Without a primary button there is nothing to try again: leaving the copy to the package
  // manager counts as the finished end of the flow, not as a failure.
  EXPECT_TRUE(w.state->removal()->primary.isEmpty());
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::removal));
  // Root needs no sudo, so the expected command depends on who runs the tests.
  const QString command = ::geteuid() == 0 ? "apt remove tarnwick-manager" : "sudo apt remove tarnwick-manager";
  EXPECT_EQ(w.state->removal()->reason, command);
  EXPECT_FALSE(w.state->removal()->note.isEmpty());
  EXPECT_NE(w.state->removal()->line, QString::fromStdString(L("Tarnwick is removed from this computer.")));
}

// The manager put its copy at its place in a folder of the system's (root's, behind the
// administrator prompt): only the administrator can remove it, and "Try again" asks again.
TEST(RemoveEverything, TheManagersCopyInAFolderOfTheSystemsGoesThroughTheRemovalPrompt) {
  // The place given here is the path managerBundle() returns, so the running copy is the copy at
  // its place. With the default place the two would differ.
  JobWorld w(false, 20, "Manager/Tarnwick Manager.app");
  HomeFolders homes(w.world);
  const QString manager = w.managerBundle();
  // The entry is written after HomeFolders has redirected the data folder, so it lands in the
  // test's root. The end of the test checks that it went with the copy.
  ASSERT_TRUE(desktopentry::Register(manager));
  w.access->lock(QFileInfo(manager).path());
  // The fake Trash moves nothing, as the real one cannot move what is not the user's.
  w.elevator->answer = ElevatedRun::Outcome::cancelled;

  w.state->removeFromThisMac();
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  ASSERT_EQ(w.elevator->requests().size(), 1u);
  EXPECT_EQ(w.elevator->requests()[0].action, AdminAction::removeManager);
  EXPECT_EQ(w.state->removal()->phase, 3);
  EXPECT_EQ(w.state->removal()->line, QString::fromStdString(TWManagerCore::removePasswordCancelledLine()));
  EXPECT_EQ(w.state->removal()->primary, QString::fromStdString(L("Try again")));
  // A cancelled prompt is the user's choice: the flow stays at the manager's step and offers
  // another try, but records no error. The failed run further down does record one.
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::removal));
  EXPECT_TRUE(QFileInfo::exists(manager + "/Contents/Info.plist"));

  w.elevator->answer = ElevatedRun::Outcome::failed;
  // Trying again repeats the manager's step with a fresh prompt, so the number of requests grows
  // by one each time: 1 after the cancel, 2 after the failure, 3 after the run that succeeds.
  w.state->removalTryAgain();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.elevator->requests().size(), 2u);
  EXPECT_EQ(w.state->removal()->phase, 3);
  // The line says what failed: nothing was to go to the Trash.
  EXPECT_TRUE(
      w.state->removal()->line.contains(QString::fromStdString(L("removing it with administrator rights failed"))))
      << w.state->removal()->line.toStdString();
  EXPECT_FALSE(w.state->removal()->line.contains(QString::fromStdString(L("it could not be moved to the Trash"))));
  ASSERT_TRUE(w.state->errors().contains(ErrorKey::removal));
  EXPECT_EQ(w.state->errors()[ErrorKey::removal].code, "TW-REMOVE-MANAGER");

  w.elevator->answer = ElevatedRun::Outcome::ran;
  w.state->removalTryAgain();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.elevator->requests().size(), 3u);
  EXPECT_EQ(w.state->removal()->phase, 4);
  EXPECT_TRUE(w.state->removal()->finished);
  EXPECT_FALSE(QFileInfo::exists(manager));
  // Only the bundle goes; the system folder that held it stays.
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(manager).path()));
  EXPECT_TRUE(w.state->otherRegisteredCopies().isEmpty());
  // With the place behind the administrator prompt, the Trash must not be tried for the manager at
  // all, not even before the first prompt.
  for (const std::string& trashed : w.world.desktop->trashed()) EXPECT_NE(QString::fromStdString(trashed), manager);
}

// The place named through a linked folder (a linked /opt), the running copy's path with the link
// resolved: still the copy at the place, removed by the administrator, never tried in the Trash.
TEST(RemoveEverything, TheManagersCopyBehindALinkedFolderGoesThroughTheRemovalPrompt) {
  JobWorld w(false, 20, "opt/Tarnwick Manager.app");
  HomeFolders homes(w.world);
  const QString manager = w.managerBundle();
  // The link is made after the state, so the place leads to the running copy only from now on. It
  // has to be resolved when the removal runs, not when the state is set up.
  ASSERT_TRUE(QFile::link(w.world.qpath("Manager"), w.world.qpath("opt")));
  ASSERT_TRUE(desktopentry::Register(manager));
  w.access->lock(QFileInfo(manager).path());

  w.state->removeFromThisMac();
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  ASSERT_EQ(w.elevator->requests().size(), 1u);
  EXPECT_EQ(w.elevator->requests()[0].action, AdminAction::removeManager);
  for (const std::string& trashed : w.world.desktop->trashed()) {
    // PlaceOf is applied to the trashed path so that the manager would be recognised even if it
    // had been handed over in its spelling through the link.
    EXPECT_NE(PlaceOf(QString::fromStdString(trashed)), manager) << trashed;
  }
  EXPECT_EQ(w.state->removal()->phase, 4);
  EXPECT_FALSE(QFileInfo::exists(manager));
  EXPECT_TRUE(w.state->otherRegisteredCopies().isEmpty());
}

// At its place but in a folder the user may write, the copy goes to the Trash without a prompt.
TEST(RemoveEverything, TheManagersCopyInTheUsersOwnFolderGoesToTheTrash) {
  JobWorld w(false, 20, "Manager/Tarnwick Manager.app");
  HomeFolders homes(w.world);
  const QString manager = w.managerBundle();
  // The same place as in the prompt test, but its folder is not locked, so the copy can be moved
  // without the administrator. The real desktop is needed because the check below looks for the
  // moved bundle.
  w.state = w.world.makeState([&](ManagerSetup& made) {
    made.desktop = std::make_shared<LinuxDesktop>();  // the real Trash, under the test's data folder
    made.elevator = w.elevator;
    made.fileAccess = w.access;
    made.managerBundle = manager;
    made.managerPlace = manager;
  });

  w.state->removeFromThisMac();
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.state->removal()->phase, 4);
  EXPECT_TRUE(w.elevator->requests().empty());
  EXPECT_TRUE(QFileInfo::exists(w.world.qpath("xdg/XDG_DATA_HOME/Trash/files/Tarnwick Manager.app")));
}

TEST(RemoveEverything, TwoIllustratorsOfTheSameNameAreBothCleaned) {
  JobWorld w;
  const QString other = trees::MakeIllustrator(w.world.qpath("Elsewhere"), "2026", trees::kIllustratorId, "30.1");
  for (const QString& app : {w.apps[0], other}) trees::MakePluginBundle(JobWorld::pluginsOf(app) + "/Tarnwick.aip");
  // The second Illustrator lies outside the Applications folder and becomes a row only when its
  // folder is chosen.
  w.state->adoptChosenFolder(QUrl::fromLocalFile(QFileInfo(other).path()));
  ASSERT_EQ(w.state->rows().size(), 2);
  // The equal names are the point of the test: a removal that told rows apart by name would clean
  // one copy and miss the other.
  ASSERT_EQ(w.state->rows()[0].row.name, w.state->rows()[1].row.name);

  w.state->removeFromThisMac();
  // Switches from removing everything to removing the ticked plug-ins only. No ticks are set here,
  // as the choice screen has already ticked the rows that hold a copy.
  w.state->setRemovalEverything(false);
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(waitUntil([&] { return finished(*w.state); }));
  EXPECT_EQ(w.state->removal()->phase, 4);
  for (const QString& app : {w.apps[0], other}) {
    EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(app) + "/Tarnwick.aip")) << app.toStdString();
  }
  EXPECT_TRUE(w.world.hasFile("license.json"));  // a partial removal keeps the sign-in

  w.state->removalClose();
  EXPECT_EQ(w.state->screen(), Screen::home);
  EXPECT_FALSE(w.state->removal().has_value());
}

TEST(RemoveEverything, NothingChosenChangesNothingAndAHeldPluginWaitsOnTheBackScreen) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip");
  w.state->reloadRows();
  w.state->removeFromThisMac();
  w.state->setRemovalEverything(false);
  w.state->setRemovalTicked({});
  w.state->removalChoiceConfirm();
  // With neither everything nor a row chosen, confirming is a no-op and the choice stays open.
  EXPECT_EQ(w.state->screen(), Screen::removeChoice);

  // The process list now says that this Illustrator runs, so its plug-in is held. The removal must
  // wait for an answer to the prompt, which appears on the home screen behind the choice.
  w.world.processes->set({{77, w.apps[0], trees::kIllustratorId}});
  w.state->setRemovalEverything(true);
  w.state->removalChoiceConfirm();
  EXPECT_EQ(w.state->screen(), Screen::home);
  ASSERT_TRUE(w.state->holderPrompt().has_value());
  w.state->holderCancel();
  // Cancelling the prompt drops the removal before any step has run, so the plug-in is still in
  // place.
  EXPECT_FALSE(w.state->removal().has_value());
  EXPECT_TRUE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
}

TEST(RemoveEverything, TheLeftoversListOnlyThisUsersOwnTemporaryFolders) {
  JobWorld w;
  HomeFolders homes(w.world);
  const QString base = PrivateTempBase(w.world.qpath("tmp"));
  for (const char* name : {"Tarnwick-install-A", "Tarnwick-remove-B", "Tarnwick-installX", "Other"}) {
    QDir().mkpath(base + "/" + name);
  }
  QDir().mkpath(w.world.qpath("tmp/Tarnwick-install-SHARED"));  // in the shared folder: not ours
  const QStringList items = w.state->everythingLeftBehind(w.world.qpath("Tarnwick"));
  ASSERT_FALSE(items.isEmpty());
  // The folder passed in comes first when it is listed, followed by the temporary folders.
  EXPECT_EQ(items.first(), w.world.qpath("Tarnwick"));
  EXPECT_TRUE(items.contains(base + "/Tarnwick"));
  EXPECT_TRUE(items.contains(base + "/Tarnwick-install-A"));
  EXPECT_TRUE(items.contains(base + "/Tarnwick-remove-B"));
  EXPECT_FALSE(items.contains(base + "/Tarnwick-installX"));
  EXPECT_FALSE(items.contains(w.world.qpath("tmp/Tarnwick-install-SHARED")));
  // Being passed in is not enough to be listed: this folder has another name and does not exist in
  // the world.
  EXPECT_FALSE(w.state->everythingLeftBehind(w.world.qpath("Other")).contains(w.world.qpath("Other")));
}

TEST(RemoveEverything, TheDesktopEntryAndTheAutostartEntryAreForgotten) {
  JobWorld w;
  HomeFolders homes(w.world);
  const QString bundle = w.managerBundle();
  ASSERT_TRUE(desktopentry::Register(bundle));
  // The entry of the running copy itself is reported here too, since this bundle is the one the
  // state was made with.
  EXPECT_EQ(w.state->otherRegisteredCopies(), QStringList{bundle});
  w.state->forgetRegisteredCopies({w.world.qpath("Elsewhere/Tarnwick Manager.app")});
  EXPECT_EQ(w.state->otherRegisteredCopies(), QStringList{bundle});  // another copy's entry stays
  w.state->forgetRegisteredCopies({bundle});
  EXPECT_TRUE(w.state->otherRegisteredCopies().isEmpty());

  // An entry that starts a command without spaces, a link to the bundle's program, as the
  // package's command is: the copy is the bundle the link leads to.
  const QString command = w.world.qpath("bin/tarnwick-manager");
  QDir().mkpath(QFileInfo(command).path());
  // The link's name has nothing in common with the bundle's path, so the copy can be found only by
  // following the link to the program and going up to its bundle.
  ASSERT_TRUE(QFile::link(desktopentry::ExecutableOf(bundle), command));
  {
    QFile linked(desktopentry::UserApplications() + "/" + desktopentry::EntryName());
    ASSERT_TRUE(linked.open(QIODevice::WriteOnly));
    // The entry is written by hand because it must start the linked command, whereas Register() is
    // given a bundle.
    linked.write(desktopentry::EntryText(command).toUtf8());
  }
  // Guards the premise of this case: a test root with a space in its path would put one into the
  // command as well.
  ASSERT_FALSE(command.contains(' '));
  EXPECT_EQ(w.state->otherRegisteredCopies(), QStringList{bundle});
  w.state->forgetRegisteredCopies({bundle});
  EXPECT_TRUE(w.state->otherRegisteredCopies().isEmpty());

  const QString autostart = w.world.qpath("xdg/XDG_CONFIG_HOME/autostart/") +
                            QString::fromStdString(w.world.settings().bundleId) + ".desktop";
  QDir().mkpath(QFileInfo(autostart).path());
  QFile entry(autostart);
  // An empty file will do, as the entry is found by its name in the autostart folder.
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.close();
  w.world.defaults->setValue("openAtLoginRemoved", true);
  w.state->dropOpenAtLogin();
  EXPECT_FALSE(QFileInfo::exists(autostart));
  // The stored marker goes together with the entry, so no trace of the login setting remains.
  EXPECT_FALSE(w.world.defaults->all().contains("openAtLoginRemoved"));
}

}  // namespace
