// The Illustrator rows on real test trees: the rebuild, notes and their stamps, the update-ready
// file, extra copies, setup ticks, a folder chosen by hand, and the watch on Illustrator launches.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/WaitBound.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitUntil;

namespace {

// Asks the core for the target of a version, so a build published here carries the same target the
// rows are matched against.
std::string YearOf(const std::string& version) { return TWManagerCore::targetOfIllustratorVersion(version); }

// Two Illustrators on disk, 29.0 and 30.0, with a state over them. Construction reads no rows:
// they stay empty until a test reloads them, fetches or starts the state.
struct RowsWorld {
  explicit RowsWorld(bool setupMode = false) : world(20) {
    older = trees::MakeIllustrator(world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0");
    newer = trees::MakeIllustrator(world.qpath("Applications"), "2026", trees::kIllustratorId, "30.0");
    state = world.makeState([setupMode](ManagerSetup& made) { made.runsAsSetup = setupMode; });
  }
  // Publishes release 2.1.0 with a build for the older Illustrator only, and signs in.
  void publishForOlder() {
    world.storeSignIn();
    ServiceRelease release;
    release.version = "2.1.0";
    release.releasedAt = 1760000000;
    release.builds.push_back({YearOf("29.0"), "mac", "Tarnwick-2.1.0.zip", "zip bytes"});
    world.service.publishRelease(release);
  }
  // Returns once the release has arrived, so a test can check its effects right away. A failed
  // wait ends only this function, not the test that called it.
  void fetch() {
    state->fetchRelease();
    ASSERT_TRUE(waitUntil([&] { return state->release().has_value(); }));
  }
  // The plug-ins folder lies beside the application bundle, not in it: for ".../X/Y.app" this
  // gives ".../X/Plug-ins.localized/Tarnwick.aip".
  static QString pluginIn(const QString& app) { return QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip"; }
  // Throws for an unknown id, which fails the test instead of reading a row that is not there.
  // Look the row up again after a rebuild rather than keeping the reference.
  const RowState& row(const QString& id) const {
    for (const RowState& r : state->rows())
      if (r.id() == id) return r;
    throw std::runtime_error("no row");
  }

  // Declared before the state, so it is built first and destroyed last: the state works on this
  // world's folders, service and process table.
  StateWorld world;
  QString older;
  QString newer;
  std::unique_ptr<ManagerState> state;
};

TEST(Rows, RowsFollowTheDiskAndNotesLiveUntilTheirStampChanges) {
  RowsWorld w;
  w.state->reloadRows();
  ASSERT_EQ(w.state->rows().size(), 2);
  EXPECT_EQ(w.state->rows()[0].id(), w.older);
  EXPECT_FALSE(w.state->rows()[0].copy.has_value());
  EXPECT_FALSE(w.state->noIllustrator().has_value());

  // Neither note is given a stamp here. After the next reload the note has one that describes its
  // row, and a further reload of an unchanged disk keeps the note.
  w.state->setRowNote(w.older, RowNote{"kept", false});
  w.state->setRowNote(w.newer, RowNote{"goes with its row", false});
  w.state->reloadRows();
  ASSERT_TRUE(w.state->rowNotes()[w.older].stamp.has_value());
  EXPECT_EQ(*w.state->rowNotes()[w.older].stamp, "||false|false");
  w.state->reloadRows();
  EXPECT_TRUE(w.state->rowNotes().contains(w.older));

  // Two ways to lose a note in one reload: the older row now has a plug-in, so its stamp no longer
  // matches, and the newer row disappears with its folder.
  trees::MakePluginBundle(RowsWorld::pluginIn(w.older), "1.0");
  QDir(QFileInfo(w.newer).path()).removeRecursively();
  w.state->reloadRows();
  EXPECT_TRUE(w.state->rowNotes().isEmpty());
  ASSERT_EQ(w.state->rows().size(), 1);
  EXPECT_EQ(w.state->rows()[0].copy, RowsWorld::pluginIn(w.older));
  EXPECT_EQ(w.state->rows()[0].row.installed, "1.0");
}

TEST(Rows, TheUpdateReadyFileIsKeptOnlyOnceTheReleaseWasAsked) {
  RowsWorld w;
  w.publishForOlder();
  trees::MakePluginBundle(RowsWorld::pluginIn(w.older), "1.0");
  w.world.service.publishRelease({});  // nothing to fetch yet
  w.state->reloadRows();
  EXPECT_FALSE(w.world.hasFile("update-ready.txt"));

  // With 1.0 installed and 2.1.0 now known, the fetch alone writes the file; the test does not
  // reload the rows in between.
  w.publishForOlder();
  w.fetch();
  EXPECT_TRUE(w.state->updateNoticed());
  EXPECT_TRUE(w.world.hasFile("update-ready.txt"));
  // This line contradicts the waiting update, so the reload drops it. The opposite line further
  // down is dropped the same way once 2.1.0 is installed.
  w.state->setUpdateLine("Tarnwick is up to date.");
  w.state->reloadRows();
  EXPECT_TRUE(w.state->updateLine().isEmpty());

  QDir(RowsWorld::pluginIn(w.older)).removeRecursively();
  trees::MakePluginBundle(RowsWorld::pluginIn(w.older), "2.1.0");
  w.state->setUpdateLine("An update is ready.");
  w.state->reloadRows();
  EXPECT_FALSE(w.state->updateNoticed());
  EXPECT_TRUE(w.state->updateLine().isEmpty());
  EXPECT_FALSE(w.world.hasFile("update-ready.txt"));
}

TEST(Rows, ACopyOutsideTheManagedPlaceIsWarnedAboutOncePerRow) {
  RowsWorld w;
  trees::MakePluginBundle(RowsWorld::pluginIn(w.older), "2.1.0");
  const QString shared = w.world.qpath("Shared plug-ins");
  trees::MakePluginBundle(shared + "/Tarnwick.aip", "2.0.0");
  trees::MakePluginBundle(shared + "/More/Brindle.aip", "1.0.0");
  trees::MakePrefs(w.world.qpath("home"), "Adobe Illustrator 29 Settings", shared);
  w.state->reloadRows();
  // Two copies outside the plug-ins folder: the first found ("More/" sorts first) is the row's warning.
  ASSERT_EQ(w.state->extraCopyWarnings().size(), 1);
  const TWExtraCopy warning = w.state->extraCopyWarnings()[w.older];
  EXPECT_EQ(QString::fromStdString(warning.folder), shared + "/More");

  w.state->showExtraCopy(warning);
  EXPECT_EQ(w.world.desktop->revealed(), std::vector<std::string>{(shared + "/More/Brindle.aip").toStdString()});
  // The warning was taken while the bundle existed. Whether it still does is looked up on each
  // call, so the same warning now opens the folder instead of revealing the bundle.
  QDir(shared + "/More/Brindle.aip").removeRecursively();
  w.state->showExtraCopy(warning);
  ASSERT_EQ(w.world.desktop->opened().size(), 1u);
  EXPECT_EQ(w.world.desktop->opened()[0], QUrl::fromLocalFile(shared + "/More").toString().toStdString());
}

TEST(Rows, SetupTicksFollowWhatCanBeInstalled) {
  RowsWorld w(true);
  w.publishForOlder();
  w.fetch();
  EXPECT_EQ(w.state->setupTicked(), QSet<QString>{w.older});
  EXPECT_FALSE(w.state->setupCanTick(w.row(w.newer)));  // no build for it
  EXPECT_FALSE(w.state->setupNothingToDo());

  // The older Illustrator now has the release's version and the newer one has no build, so nothing
  // is left to do even though the newer one has no plug-in.
  trees::MakePluginBundle(RowsWorld::pluginIn(w.older), "2.1.0");
  w.state->reloadRows();
  EXPECT_TRUE(w.state->setupTicked().isEmpty());
  EXPECT_TRUE(w.state->setupNothingToDo());
}

TEST(Rows, AFolderChosenByHandAddsItsIllustrator) {
  RowsWorld w;
  const QString elsewhere = w.world.qpath("Elsewhere");
  const QString app = trees::MakeIllustrator(elsewhere, "2024", trees::kIllustratorId, "28.0");
  w.state->adoptChosenFolder(QUrl::fromLocalFile(w.world.qpath("home")));
  EXPECT_EQ(w.state->chooseLine(), "No Illustrator in that folder. Choose one like Adobe Illustrator 2026.");
  EXPECT_TRUE(w.state->rows().isEmpty());  // not rebuilt

  // The folder that directly holds the application is accepted; this clears the earlier refusal
  // and rebuilds the rows.
  w.state->adoptChosenFolder(QUrl::fromLocalFile(QFileInfo(app).path()));
  EXPECT_TRUE(w.state->chooseLine().isEmpty());
  ASSERT_EQ(w.state->rows().size(), 3);
  // The chosen Illustrator comes after the two in Applications although its 28.0 is the lowest
  // version: the rows are not ordered by version.
  EXPECT_EQ(w.state->rows()[2].id(), app);
}

TEST(Rows, OneLookAtTheProcessesAnswersEveryRow) {
  RowsWorld w;
  w.world.processes->set({{101, w.newer, "com.adobe.illustratorBeta"}});
  // Looks are compared as differences, so any made before this point do not count.
  const int before = w.world.processes->looks();
  w.state->reloadRows();
  EXPECT_EQ(w.world.processes->looks() - before, 1);  // not one look per row
  ASSERT_EQ(w.state->rows().size(), 2);
  EXPECT_TRUE(w.row(w.newer).running);
  EXPECT_FALSE(w.row(w.older).running);

  // The launch looks once for the watch, every Illustrator's recovery and the rows (counted when
  // the rows come: the watch looks again soon after).
  const int launch = w.world.processes->looks();
  // Negative means no rows have come yet. Only the first "rows" change records the count, so later
  // looks cannot raise it.
  int looksAtRows = -1;
  QObject::connect(w.state.get(), &ManagerState::changed, w.state.get(), [&](const QString& name) {
    if (name == "rows" && looksAtRows < 0) looksAtRows = w.world.processes->looks();
  });
  w.state->started();
  ASSERT_TRUE(waitUntil([&] { return looksAtRows >= 0; }));
  EXPECT_EQ(looksAtRows - launch, 1);
  EXPECT_TRUE(w.row(w.newer).running);
}

// A process table whose looks wait until the test opens it, and that notes whether the first ran
// on the main thread (where it would block the window). A look left waiting goes on after the
// tests' bound, so a failing test ends.
class GatedProcesses final : public ProcessTable {
 public:
  explicit GatedProcesses(std::vector<Running> running) : running_(std::move(running)) {}
  // The look is counted before it waits, so looks() also includes those still held back. Waiting
  // releases the mutex, which lets open() and the counters in meanwhile.
  std::vector<Running> running() const override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (++looks_ == 1) firstOnMainThread_ = QThread::currentThread() == QCoreApplication::instance()->thread();
    changed_.wait_for(lock, testsupport::WaitBound(), [this] { return open_; });
    return running_;
  }
  bool terminate(long long) const override { return false; }
  // The gate stays open: every waiting look is woken, and later ones pass without waiting.
  void open() {
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int looks() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return looks_;
  }
  bool firstLookedOnMainThread() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return firstOnMainThread_;
  }

 private:
  // Guards the gate and both notes of the looks, which running() changes although it is const;
  // hence the mutable members.
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Running> running_;
  bool open_ = false;
  mutable int looks_ = 0;
  mutable bool firstOnMainThread_ = false;
};

TEST(Rows, TheLaunchLooksAtTheProcessesOffTheMainThreadAndTheRowsWaitForThatLook) {
  RowsWorld w;
  w.publishForOlder();
  auto gated = std::make_shared<GatedProcesses>(
      std::vector<ProcessTable::Running>{{101, w.newer, QStringLiteral("com.adobe.illustrator")}});
  // A second state with the gated table. The world's own state is never started here, so w.row()
  // would find nothing and the test searches this state's rows itself.
  auto state = w.world.makeState([&](ManagerSetup& made) { made.processes = gated; });
  state->started();
  EXPECT_TRUE(state->rowsPending());
  EXPECT_TRUE(state->rows().isEmpty());
  // What would read the rows meanwhile (the window coming to the front, an answer of the service)
  // leaves them to the launch's look, which recovers every Illustrator first.
  state->cameToFront();
  spin(100);
  EXPECT_TRUE(state->rows().isEmpty());
  // Zero is allowed because the launch's thread may not have got there yet; two would mean that
  // coming to the front had looked as well.
  EXPECT_LE(gated->looks(), 1);  // the launch's own, once its thread runs

  gated->open();
  ASSERT_TRUE(waitUntil([&] { return !state->rowsPending(); }));
  // Checked only after the rows have come: before the first look the flag is false anyway and
  // would prove nothing.
  EXPECT_FALSE(gated->firstLookedOnMainThread());
  ASSERT_EQ(state->rows().size(), 2);
  const auto newer = std::find_if(state->rows().cbegin(), state->rows().cend(),
                                  [&](const RowState& row) { return row.id() == w.newer; });
  ASSERT_NE(newer, state->rows().cend());
  EXPECT_TRUE(newer->running);
}

TEST(Rows, TheLaunchLooksForTheIllustratorsAsOftenWhateverTheirNumber) {
  // Every look for the Illustrators reads the folders chosen by hand once.
  std::vector<int> looks;
  for (int count : {1, 8}) {
    StateWorld world;
    for (int i = 0; i < count; ++i) {
      trees::MakeIllustrator(world.qpath("Applications"), QString::number(2020 + i), trees::kIllustratorId, "29.0");
    }
    const auto state = world.makeState();
    // Read after the state is made, so only the launch's own reads are counted.
    const int before = world.defaults->reads(IllustratorApp::chosenKey);
    state->started();
    ASSERT_TRUE(waitUntil([&] { return !state->rowsPending(); }));
    EXPECT_EQ(state->rows().size(), count);
    looks.push_back(world.defaults->reads(IllustratorApp::chosenKey) - before);
  }
  // The two counts are compared with each other, not with a fixed number, so a look added to every
  // launch still passes while one per Illustrator does not.
  EXPECT_EQ(looks[0], looks[1]) << "not one more look for each Illustrator's recovery";
}

TEST(Rows, IllustratorLaunchesRebuildTheRowsOtherProgramsDoNot) {
  RowsWorld w;
  w.state->started();
  QSignalSpy spy(w.state.get(), &ManagerState::changed);
  // The signal carries the name of what changed; only "rows" counts as a rebuild.
  auto rebuilds = [&] {
    int count = 0;
    for (const QList<QVariant>& call : spy) count += call.at(0).toString() == "rows";
    return count;
  };
  // Lets the launch's own rebuild go by before the spy is emptied, or it would be taken for an
  // answer to the programs set below.
  spin(200);
  spy.clear();

  w.world.processes->set({{100, "/Applications/Other.app", "com.adobe.Illustrator"}});  // another letter case
  // That nothing happens cannot be waited for, so the watch gets a fixed time in which it could
  // have reacted.
  spin(300);
  EXPECT_EQ(rebuilds(), 0);

  w.world.processes->set({{101, w.newer, "com.adobe.illustratorBeta"}});
  ASSERT_TRUE(waitUntil([&] { return rebuilds() > 0; }));
  EXPECT_TRUE(w.row(w.newer).running);
}

}  // namespace
