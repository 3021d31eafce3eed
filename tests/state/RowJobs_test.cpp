// Jobs on rows end to end: a signed build from the local test service installed into a test
// Illustrator, the wait for running Illustrators to quit, removal from one row, and the setup
// install, with the administrator prompt played by a test elevator.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <utility>
#include <vector>

#include "main/state/Background.h"

#include "state/JobWorld.h"
#include "support/trees/FakeIllustrator.h"

using statetest::JobWorld;
using statetest::spin;
using statetest::StateWorld;
using statetest::waitUntil;

namespace {

TEST(RowJobs, InstallingOneRowNotesItRecordsItAndReportsIdleOnce) {
  JobWorld w;
  ASSERT_EQ(w.state->rows().size(), 1);
  w.state->install(w.row());
  EXPECT_EQ(w.state->installingRow(), w.apps[0]);
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));

  EXPECT_EQ(w.note(w.apps[0]).text, "Tarnwick 2.1.0 is installed. Open Tarnwick to start.");
  EXPECT_FALSE(w.note(w.apps[0]).problem);
  EXPECT_FALSE(w.state->errors().contains(w.apps[0]));
  EXPECT_TRUE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  EXPECT_TRUE(w.world.hasFile("installs.json"));
  EXPECT_EQ(w.row().row.installed, "2.1.0");
  EXPECT_EQ(w.settledIdles(), 1);
}

TEST(RowJobs, ACancelledPasswordPromptChangesNothingAndShowsNoCard) {
  JobWorld w;
  w.state->setError(w.apps[0], ShownError{"TW-INSTALL-SHA", "", "", "", "", ""});
  w.access->lock(JobWorld::pluginsOf(w.apps[0]));
  w.elevator->answer = ElevatedRun::Outcome::cancelled;
  w.state->install(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_EQ(w.note(w.apps[0]).text, InstallError::cancelled().line());
  EXPECT_TRUE(w.note(w.apps[0]).problem);
  EXPECT_FALSE(w.state->errors().contains(w.apps[0]));
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
}

TEST(RowJobs, ARefusedPromptReadsAsPutBackAndItsOwnMessageIsInTheCopiedDetails) {
  JobWorld w;
  w.access->lock(JobWorld::pluginsOf(w.apps[0]));
  w.elevator->answer = ElevatedRun::Outcome::failed;
  w.elevator->refusal = "Error executing command as another user: No authentication agent found.\n";
  w.state->install(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_EQ(w.note(w.apps[0]).text, InstallError::failed(true).line());
  ASSERT_TRUE(w.state->errors().contains(w.apps[0]));
  const QString details = w.state->errors().value(w.apps[0]).details;
  EXPECT_TRUE(details.endsWith(
      "\nAdministrator prompt: Error executing command as another user: No authentication agent found."))
      << details.toStdString();
}

TEST(RowJobs, ARunningIllustratorIsAskedToQuitAndTheJobRunsOnceItHas) {
  JobWorld w;
  w.state = w.world.makeState([&](ManagerSetup& made) {
    made.settings.teamID = trees::kTestTeam;
    made.settings.bundleSignerKeys = {w.key.publicKey};
    made.processes = ProcessTable::system();
  });
  w.state->setOnIdle([&] { ++w.idles; });
  w.state->fetchRelease();
  ASSERT_TRUE(waitUntil([&] { return w.state->release().has_value(); }));
  trees::FakeIllustrator running(w.apps[0]);
  w.state->reloadRows();
  ASSERT_TRUE(w.row().running);

  w.state->install(w.row());
  ASSERT_TRUE(w.state->holderPrompt().has_value());
  EXPECT_FALSE(w.state->installingRow().has_value());
  EXPECT_TRUE(w.state->jobRuns(kInstallJobs));
  w.state->install(w.row());  // a second job while one waits is dropped

  w.state->holderCloseAndContinue();  // the ordinary quit request ends the fake
  ASSERT_TRUE(waitUntil([&] { return !w.state->holderPrompt().has_value(); }));
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_EQ(w.note(w.apps[0]).text, "Tarnwick 2.1.0 is installed. Open Tarnwick to start.");
  EXPECT_EQ(w.state->holderFlow(), nullptr);
  EXPECT_EQ(w.settledIdles(), 1);
  EXPECT_EQ(w.downloads(), 1);
}

TEST(RowJobs, AnExpiredLinkIsRenewedWhenEveryPoolHasOneThread) {
  // A machine with one processor: each pool runs one task at a time. Put back at the end, so a
  // hung install can still finish.
  struct OneThreadEach {
    std::vector<std::pair<QThreadPool*, int>> kept;
    OneThreadEach() {
      for (QThreadPool* pool : {&sharedPool(), &longWaitPool()}) {
        kept.emplace_back(pool, pool->maxThreadCount());
        pool->setMaxThreadCount(1);
      }
    }
    ~OneThreadEach() {
      for (const auto& [pool, count] : kept) pool->setMaxThreadCount(count);
    }
  } oneThreadEach;
  JobWorld w;
  w.state->started();             // sets the relink; its launch refresh goes out once the event loop runs
  w.world.service.expireLinks();  // the release the state holds names an address that answers 410
  w.state->install(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_EQ(w.note(w.apps[0]).text, "Tarnwick 2.1.0 is installed. Open Tarnwick to start.");
  EXPECT_EQ(w.downloads(), 2);
}

TEST(RowJobs, AnIllustratorThatStaysOpenGetsTheStillOpenLineAndCancelReportsIdle) {
  // Reached through a link, the Illustrator runs under its real path: the process table names
  // executables with every link followed.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "linked folder" : "plain folder");
    JobWorld w;
    trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
    QString running = w.apps[0];
    if (linked) {
      const QString folder = QFileInfo(w.apps[0]).path();
      const QString real = w.world.qpath("Disk/Adobe Illustrator 2026");
      ASSERT_TRUE(QDir().mkpath(w.world.qpath("Disk")));
      ASSERT_TRUE(QDir().rename(folder, real));
      ASSERT_TRUE(QFile::link(real, folder));
      running = real + "/Adobe Illustrator.app";
    }
    w.world.processes->set({{4242, running, trees::kIllustratorId}});
    w.state->reloadRows();
    ASSERT_TRUE(w.row().running);
    w.state->remove(w.row());
    ASSERT_TRUE(w.state->holderPrompt().has_value());
    w.state->holderCloseAndContinue();
    EXPECT_EQ(w.world.processes->terminated(), std::vector<long long>{4242});
    ASSERT_TRUE(waitUntil([&] { return !w.state->holderPrompt()->stillOpen.isEmpty(); }));

    w.state->holderCancel();
    EXPECT_FALSE(w.state->holderPrompt().has_value());
    EXPECT_EQ(w.state->holderFlow(), nullptr);
    EXPECT_EQ(w.settledIdles(), 1);
    spin(100);
    EXPECT_TRUE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));  // never removed
  }
}

TEST(RowJobs, RemovingOneRowNamesTheFolderWhereAnotherCopyRemains) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  const QString shared = w.world.qpath("Shared plug-ins");
  trees::MakePluginBundle(shared + "/Tarnwick.aip", "2.0.0");
  trees::MakePrefs(w.world.qpath("home"), "Adobe Illustrator 30 Settings", shared);
  w.state->reloadRows();
  w.state->remove(w.row());
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  EXPECT_TRUE(w.note(w.apps[0]).text.contains(shared)) << w.note(w.apps[0]).text.toStdString();
  EXPECT_FALSE(w.note(w.apps[0]).problem);
}

TEST(RowJobs, TryAgainAfterAFailedRemovalRemovesInsteadOfInstalling) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  w.state->reloadRows();
  w.access->lock(JobWorld::pluginsOf(w.apps[0]));
  w.elevator->answer = ElevatedRun::Outcome::cancelled;
  w.state->remove(w.row());
  EXPECT_TRUE(w.note(w.apps[0]).retry);
  EXPECT_EQ(w.note(w.apps[0]).text.toStdString(), TWManagerCore::removePasswordCancelledLine());
  EXPECT_EQ(w.state->rowJob(w.apps[0]), ManagerState::RowJob::remove);

  w.elevator->answer = ElevatedRun::Outcome::ran;
  w.state->retryRow(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  EXPECT_EQ(w.note(w.apps[0]).text.toStdString(), TWManagerCore::removedRowNote());
  EXPECT_EQ(w.downloads(), 0);
}

TEST(RowJobs, SetupWithACancelledPromptMarksEveryRowAndIsNotDone) {
  JobWorld w(true);
  w.apps.append(trees::MakeIllustrator(w.world.qpath("Applications"), "2026 Beta", trees::kIllustratorId, "30.2"));
  w.state->reloadRows();
  ASSERT_EQ(w.state->setupTicked().size(), 2);
  for (const QString& app : w.apps) w.access->lock(JobWorld::pluginsOf(app));
  w.elevator->answer = ElevatedRun::Outcome::cancelled;
  w.state->runSetup();
  ASSERT_TRUE(waitUntil([&] { return w.finished() && w.state->rowNotes().size() == 2; }));
  for (const QString& app : w.apps) {
    EXPECT_EQ(w.note(app).text, InstallError::cancelled().line());
    EXPECT_FALSE(w.state->errors().contains(app));
  }
  EXPECT_FALSE(w.state->setupFinished());
  EXPECT_EQ(w.state->screen(), Screen::setup);
  EXPECT_EQ(w.settledIdles(), 1);
}

TEST(RowJobs, ASuccessfulSetupCopiesTheManagerAndFinishes) {
  struct Case {
    const char* name;
    bool folderExists;
    bool elevated;
  };
  // On a machine without an applications folder, the setup makes it: plainly, or in the script
  // behind the prompt, as mkdir -p would.
  const std::vector<Case> cases = {
      {"into an existing folder", true, false},
      {"into a missing folder", false, false},
      {"into a missing folder behind the prompt", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobWorld w(true, 20, "home/Applications/Tarnwick Manager.app");
    const QString place = w.world.qpath("home/Applications/Tarnwick Manager.app");
    if (c.folderExists) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(place).path()));
    }
    if (c.elevated) w.access->lock(w.world.qpath("home"));
    ASSERT_EQ(w.state->setupTicked(), QSet<QString>{w.apps[0]});
    w.state->runSetup();
    EXPECT_TRUE(w.state->setupInstalling());
    ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
    EXPECT_TRUE(w.state->setupFinished());
    EXPECT_EQ(w.state->screen(), Screen::setupDone);
    EXPECT_TRUE(w.state->rowNotes().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
    EXPECT_TRUE(QFileInfo::exists(place + "/Contents/Info.plist"));
    EXPECT_EQ(w.elevator->requests().size(), c.elevated ? 1u : 0u);
    EXPECT_EQ(w.settledIdles(), 1);
    // The next start runs from the copy, and is no setup again.
    EXPECT_FALSE(Installer::runsAsSetup(place, Installer::managerPlace(), w.world.qpath("home")));
    const QString probe = w.world.qpath("probe");
    ASSERT_TRUE(QDir().mkpath(probe));
    EXPECT_EQ(QFileInfo(QFileInfo(place).path()).permissions(), QFileInfo(probe).permissions());
  }
}

TEST(RowJobs, DoneWithNothingToInstallPutsTheRunningCopyInPlaceBeforeItEnds) {
  struct Case {
    const char* name;
    bool elevated;
    bool afterSelfUpdate;
    ElevatedRun::Outcome prompt;
    std::string place = "home/Applications/Tarnwick Manager.app";
    bool linked = false;  // "opt" is a link to the running copy's folder
  };
  const std::vector<Case> cases = {
      {"with the user's rights", false, false, ElevatedRun::Outcome::ran},
      {"behind one prompt", true, false, ElevatedRun::Outcome::ran},
      {"after a self-update, which opens the placed copy", false, true, ElevatedRun::Outcome::ran},
      {"behind a cancelled prompt", true, false, ElevatedRun::Outcome::cancelled},
      // The running copy is the one in the place (as the world's manager stands for): it only ends.
      {"after a self-update, from the place itself", false, true, ElevatedRun::Outcome::ran,
       "Manager/Tarnwick Manager.app"},
      // The place named through a linked folder, the running copy's path with the link resolved.
      {"after a self-update, from the place behind a linked folder", false, true, ElevatedRun::Outcome::ran,
       "opt/Tarnwick Manager.app", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobWorld w(true, 20, c.place, [&](ManagerSetup& made) { made.afterSelfUpdate = c.afterSelfUpdate; });
    const QString place = w.world.qpath(c.place);
    if (c.linked) {
      ASSERT_TRUE(QFile::link(w.world.qpath("Manager"), w.world.qpath("opt")));
    }
    const bool fromPlace = c.linked || place == w.managerBundle();
    // Every Illustrator is up to date already: the setup offers only "Done".
    w.state->install(w.row());
    ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
    w.state->reloadRows();
    ASSERT_TRUE(w.state->setupNothingToDo());
    if (c.elevated) w.access->lock(w.world.qpath("home"));
    w.elevator->answer = c.prompt;

    w.state->finishSetup();
    const bool placed = c.prompt == ElevatedRun::Outcome::ran;
    ASSERT_TRUE(waitUntil(
        [&] { return w.quits > 0 || !w.world.desktop->started().empty() || !w.state->setupLine().isEmpty(); }));
    EXPECT_EQ(QFileInfo::exists(place + "/Contents/Info.plist"), placed);
    EXPECT_EQ(w.elevator->requests().size(), c.elevated ? 1u : 0u);
    if (!placed) {
      // Nothing ends while the copy is not where it belongs; "Done" may be pressed again.
      EXPECT_EQ(w.quits, 0);
      EXPECT_EQ(w.state->screen(), Screen::setup);
      EXPECT_EQ(w.state->setupLine(), InstallError::cancelled().line());  // a dismissed prompt changed nothing
      continue;
    }
    if (!c.afterSelfUpdate || fromPlace) {
      EXPECT_EQ(w.quits, 1);
      EXPECT_TRUE(w.world.desktop->started().empty());
      continue;
    }
    // The placed copy is started to take over; this one ends once it says it runs.
    ASSERT_EQ(w.world.desktop->started().size(), 1u);
    EXPECT_EQ(w.world.desktop->started()[0].program, (place + "/Contents/MacOS/Tarnwick Manager").toStdString());
    EXPECT_EQ(w.world.desktop->started()[0].arguments.at(0), ManagerState::replacesArgument);
    EXPECT_EQ(w.quits, 0);
    w.state->newManagerRuns();
    EXPECT_EQ(w.quits, 1);
  }
}

TEST(RowJobs, AnUnstartedRowToggleAndAReinstallGate) {
  JobWorld w(true);
  const RowState row = w.row();
  w.state->toggleSetup(row);
  EXPECT_TRUE(w.state->setupTicked().isEmpty());
  EXPECT_TRUE(w.state->setupTouched().contains(row.id()));
  w.state->reloadRows();
  EXPECT_TRUE(w.state->setupTicked().isEmpty());  // unticked by hand stays unticked

  // Nothing installed: the gate writes its (empty) line with the row's stamp and installs nothing.
  w.state->reinstall(row);
  EXPECT_TRUE(w.note(row.id()).problem);
  EXPECT_EQ(w.note(row.id()).stamp, w.state->noteStamp(row));
  EXPECT_FALSE(w.state->installingRow().has_value());
}

}  // namespace
