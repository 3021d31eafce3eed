// Opening the plug-in's panel in Illustrator, stepping back when an Illustrator comes forward, and
// the "Update all" job.
#include <gtest/gtest.h>

#include <QFile>

#include "state/JobWorld.h"

using statetest::JobWorld;
using statetest::spin;
using statetest::waitUntil;

namespace {

// Covers opening the plug-in in an Illustrator, the rule for when the manager steps back, and the
// bulk update. Every test builds a JobWorld, puts plug-in copies into its Illustrators and calls
// reloadRows(), since the rows do not know of copies placed after the state was made. The action
// then runs on the state, and the result is read from the row notes, the rows and the test's
// desktop and notifier.
TEST(OpenInIllustrator, StartsIllustratorWithABusyNoteThatGoesAfterItsTime) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  w.state->reloadRows();
  ASSERT_TRUE(w.row().row.canOpen);
  w.state->open(w.row());
  EXPECT_EQ(w.note(w.apps[0]).text, QString::fromStdString("Starting " + w.row().row.name + " with Tarnwick..."));
  EXPECT_TRUE(w.note(w.apps[0]).busy);
  EXPECT_EQ(w.world.notifier->posted().size(), 1u);  // the plug-in is told
  ASSERT_EQ(w.world.desktop->started().size(), 1u);
  EXPECT_EQ(w.world.desktop->started()[0].program, (w.apps[0] + "/Contents/MacOS/Adobe Illustrator").toStdString());
  ASSERT_TRUE(waitUntil([&] { return !w.state->rowNotes().contains(w.apps[0]); }));
}

TEST(OpenInIllustrator, ANoteThatReplacedTheBusyOneStaysAndFailuresSayWhy) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  w.state->reloadRows();
  w.state->open(w.row());
  w.state->setRowNote(w.apps[0], RowNote{"other", false});
  // The world's clock runs at twenty times real speed, so 700 ms are 14 s to the state. The busy
  // note's timer must remove only its own note, not whatever stands there by then.
  spin(700);  // past the busy note's time
  EXPECT_EQ(w.note(w.apps[0]).text, "other");

  w.world.desktop->starts = false;
  w.state->open(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.note(w.apps[0]).problem; }));
  EXPECT_EQ(w.note(w.apps[0]).text, "Illustrator did not start. Try opening it from Applications.");

  // The desktop still refuses to start programs, yet the note names the failed request, and it is
  // there as soon as open() returns: asking the plug-in comes before the start.
  w.world.notifier->sends = false;
  w.state->open(w.row());
  EXPECT_TRUE(w.note(w.apps[0]).text.startsWith("Tarnwick could not ask Illustrator to open it."));
}

TEST(OpenInIllustrator, TheManagerStepsBackOnlyWhenNothingIsGoingOn) {
  JobWorld w;
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  w.state->reloadRows();
  EXPECT_TRUE(w.state->endsWhenIllustratorComesForward(w.apps[0]));
  // The same application spelled with a detour through its parent folder; the paths must be
  // compared as places, not as text.
  EXPECT_TRUE(w.state->endsWhenIllustratorComesForward(w.apps[0] + "/../Adobe Illustrator.app"));
  EXPECT_FALSE(w.state->endsWhenIllustratorComesForward(w.world.qpath("Applications/Other.app")));

  // From here on one hindrance at a time is set up: another screen, then an open prompt, then a
  // running install. Each is cleared before the next, so each check fails for its own reason.
  w.state->showProfile();
  EXPECT_FALSE(w.state->endsWhenIllustratorComesForward(w.apps[0]));
  w.state->backHome();
  w.state->setHolderPrompt(HolderPrompt{1, "", "", "", "", ""});
  EXPECT_FALSE(w.state->endsWhenIllustratorComesForward(w.apps[0]));
  w.state->setHolderPrompt(std::nullopt);
  w.state->setInstallingRow(w.apps[0]);
  EXPECT_FALSE(w.state->endsWhenIllustratorComesForward(w.apps[0]));
}

TEST(UpdateAll, UpdatesEveryRowTheBulkPlanNames) {
  JobWorld w;
  // The second Illustrator joins w.apps so that the loops cover both. Its plug-ins folder is its
  // own, because pluginsOf() starts from the folder that holds the application.
  w.apps.append(trees::MakeIllustrator(w.world.qpath("Applications"), "2026 Beta", trees::kIllustratorId, "30.2"));
  for (const QString& app : w.apps) trees::MakePluginBundle(JobWorld::pluginsOf(app) + "/Tarnwick.aip", "1.0.0");
  w.state->reloadRows();
  ASSERT_EQ(w.state->bulk().kind(), 2);
  w.state->bulkRun();
  EXPECT_TRUE(w.state->busyIsUpdate());
  EXPECT_EQ(w.state->busyWork(), 2);
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  for (const QString& app : w.apps) {
    EXPECT_EQ(w.note(app).text, "Updated to 2.1.0.") << app.toStdString();
    // Reading the row by the application's index relies on the rows having the same order as
    // w.apps.
    EXPECT_EQ(w.state->rows()[w.apps.indexOf(app)].row.installed, "2.1.0");
  }
  // Two rows were updated but only one idle report came: it belongs to the whole job.
  EXPECT_EQ(w.settledIdles(), 1);
}

TEST(UpdateAll, TheNoteNamesTheReleaseTheJobInstalled) {
  JobWorld w;
  w.apps.append(trees::MakeIllustrator(w.world.qpath("Applications"), "2026 Beta", trees::kIllustratorId, "30.2"));
  for (const QString& app : w.apps) trees::MakePluginBundle(JobWorld::pluginsOf(app) + "/Tarnwick.aip", "1.0.0");
  w.state->reloadRows();
  ASSERT_EQ(w.state->bulk().kind(), 2);
  // Started, the state fetches a release when a download address has expired, after the launch
  // fetch.
  w.state->started();
  // The first request was JobWorld's own fetch, the second comes from started(). Publishing 2.2.0
  // before it arrived could give the state the newer release ahead of the job.
  ASSERT_TRUE(statetest::waitForRequests(w.world.service, "/v1/release", 2));
  // The address has expired: the job fetches the release again while it runs, and meets a newer
  // one that carries the same build.
  ServiceRelease newer = w.lastRelease;
  newer.version = "2.2.0";
  w.world.service.publishRelease(newer);
  w.world.service.expireLinks();
  w.state->bulkRun();
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  // Shows that the job did meet the newer release. Without this the notes below could say 2.1.0
  // merely because 2.2.0 was never fetched.
  ASSERT_EQ(w.state->release()->version, "2.2.0");
  for (int i = 0; i < w.apps.size(); ++i) {
    EXPECT_EQ(w.note(w.apps[i]).text, "Updated to 2.1.0.") << w.apps[i].toStdString();
    EXPECT_EQ(w.row(i).row.installed, "2.1.0");
  }
}

}  // namespace
