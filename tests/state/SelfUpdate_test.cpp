// The manager's own update: download, digest, unpacking and the start of the new copy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/server/ServerClient.h"
#include "main/platform/threads/SharedPool.h"
#include "state/JobWorld.h"
#include "support/OtherUser.h"
#include "support/ScopedEnvironment.h"
#include "support/WaitBound.h"

using statetest::JobWorld;
using statetest::StateWorld;
using statetest::waitUntil;

namespace {

// A manager archive holding one application with the given bundle identifier.
std::string ManagerZip(JobWorld& w, const QString& bundleId) {
  // The bundle identifier is part of both the source folder and the zip's name, so archives for
  // different identifiers can lie side by side in one world. "com.example.other" gives
  // update-source/com.example.other/ and update-com.example.other.zip.
  const QString app = w.world.qpath("update-source/" + bundleId.toStdString() + "/Tarnwick Manager.app");
  trees::WritePlist(app + "/Contents/Info.plist", {{"CFBundleIdentifier", bundleId},
                                                   {"CFBundleExecutable", "Tarnwick Manager"},
                                                   {"CFBundleShortVersionString", "9.0.0"}});
  // QFile creates no missing directories, so the MacOS folder has to exist before the program can
  // be opened for writing.
  QDir().mkpath(app + "/Contents/MacOS");
  QFile program(app + "/Contents/MacOS/Tarnwick Manager");
  EXPECT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  // QFile buffers what is written. The file is closed before the zip is made, or the archive could
  // pick up an empty program.
  program.close();
  const QString zip = w.world.qpath("update-" + bundleId.toStdString() + ".zip");
  EXPECT_TRUE(trees::MakeBuildZip(zip, {app}));
  return trees::ReadAll(zip).toStdString();
}

// Publishes the update at the test service, then waits until the state's own release fetch has
// turned it into an offer. A test has to call this before it starts an update. It returns void
// because ASSERT_TRUE can only be used in such functions, and a failed one leaves this helper, not
// the calling test.
void Offer(JobWorld& w, const QString& bundleId) {
  w.publish(ServiceManagerUpdate{"9.0.0", "TarnwickManager-9.0.0.zip", ManagerZip(w, bundleId)});
  w.state->fetchRelease();
  ASSERT_TRUE(waitUntil([&] { return w.state->managerUpdate().has_value(); }));
}

// Lists folders only, by name and without their path. A base folder that does not exist gives an
// empty list too, so "nothing left behind" also holds when nothing was ever unpacked.
QStringList TemporaryFolders(JobWorld& w) {
  return QDir(PrivateTempBase(w.world.qpath("tmp"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

const QString kOwnId = "app.tarnwick.manager";

// The warnings the process logs while it lives: one failure stands for several causes, and the
// log says which.
class LoggedWarnings {
 public:
  // The list is shared by all instances and outlives them, so each new instance empties it and
  // sees only the warnings of its own lifetime.
  LoggedWarnings() : previous_(qInstallMessageHandler(&LoggedWarnings::take)) { lines().clear(); }
  ~LoggedWarnings() { qInstallMessageHandler(previous_); }
  QString all() const { return lines().join('\n'); }

 private:
  // Qt's message handler is a plain function pointer without a context argument, so take() cannot
  // reach an instance. The lines therefore live in a static that both sides can reach.
  static QStringList& lines() {
    static QStringList taken;
    return taken;
  }
  // Messages of other types are dropped, and nothing is passed on to the earlier handler: while an
  // instance lives, the warnings appear only in all().
  static void take(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) lines().append(message);
  }
  // What qInstallMessageHandler returned on installing. The destructor puts it back, so later
  // tests log as before.
  QtMessageHandler previous_;
};

// Runs the update until the new copy was started; its program path.
std::string StartedCopy(JobWorld& w) {
  // The update has to be running as soon as the call returns, without the event loop turning in
  // between. The caller needs an offer in place for this.
  w.state->updateManager();
  EXPECT_TRUE(w.state->selfUpdate().running());
  // The wait ends on a start or on the end of the update. A failed update is thus reported at once
  // instead of running into the time limit.
  EXPECT_TRUE(waitUntil([&] { return !w.world.desktop->started().empty() || !w.state->selfUpdate().running(); }));
  // An empty result is the sign of failure. The count covers the whole life of the world, so a
  // second started copy also gives an empty result.
  if (w.world.desktop->started().size() != 1u) return {};
  return w.world.desktop->started()[0].program;
}

TEST(SelfUpdate, StartsTheUnpackedCopyToReplaceThisProcessAndQuitsOnceItRuns) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  // The first press. StartedCopy presses again while this update runs; the single started program
  // and the single download show that the second press was ignored.
  w.state->updateManager();
  const std::string program = StartedCopy(w);  // the second press started nothing
  EXPECT_NE(program.find("/Tarnwick-manager-"), std::string::npos);
  EXPECT_NE(program.find("/Contents/MacOS/Tarnwick Manager"), std::string::npos);
  // The new copy is told which process it replaces: with process id 4711 the arguments are
  // "--replaces" and "4711".
  EXPECT_EQ(w.world.desktop->started()[0].arguments,
            std::vector<std::string>({"--replaces", std::to_string(QCoreApplication::applicationPid())}));
  EXPECT_EQ(w.downloads(), 1);

  // Until the new copy says it runs, this one stays and shows the update under way.
  statetest::spin(100);
  EXPECT_TRUE(w.state->selfUpdate().running());
  EXPECT_EQ(w.quits, 0);
  // Nothing is waited for after this call: the end of the update and the quit have to happen
  // within it.
  w.state->newManagerRuns();
  EXPECT_FALSE(w.state->selfUpdate().running());
  EXPECT_TRUE(w.state->managerUpdateFailure().isEmpty());
  EXPECT_EQ(w.quits, 1);
  w.state->newManagerRuns();  // said twice: ends once
  EXPECT_EQ(w.quits, 1);
}

// Another user made "<temp>/tarnwick-<uid>" first (as root: a folder of a second uid; otherwise a
// folder of this user that others may enter): an install, a removal and the update work as usual,
// in a private folder of the session instead, and the planted folder is never used.
TEST(SelfUpdate, WithTheUsualTemporaryFolderTakenByAnotherUserJobsAndTheUpdateWorkAsUsual) {
  JobWorld w;
  const QString usual = w.world.qpath("tmp") + QString("/tarnwick-%1").arg(::geteuid());
  // The folder may exist already. It is removed and made anew, so that its owner, mode and content
  // are those this test gives it.
  QDir(usual).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(usual));
  // Only root may give a folder to another user. Each branch leaves one thing wrong: as root the
  // mode is a private 0700 but the owner is foreign, otherwise the owner is right but the mode
  // 0777 lets others in.
  if (::geteuid() == 0) {
    ::chmod(QFile::encodeName(usual).constData(), 0700);
    ASSERT_EQ(::chown(QFile::encodeName(usual).constData(), testsupport::kOtherUser, testsupport::kOtherGroup), 0);
  } else {
    ::chmod(QFile::encodeName(usual).constData(), 0777);
  }
  const QString runtime = w.world.qpath("runtime");
  ASSERT_TRUE(QDir().mkpath(runtime));
  ::chmod(QFile::encodeName(runtime).constData(), 0700);
  // Has to stay in place until the end of the test, since the update further down is expected to
  // unpack below this folder.
  const testsupport::ScopedEnvironment environment{{"XDG_RUNTIME_DIR", QFile::encodeName(runtime).toStdString()}};

  w.state->install(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_FALSE(w.note(w.apps[0]).problem) << w.note(w.apps[0]).text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  // The rows are read again so that the removal starts from one that knows the plug-in just
  // installed.
  w.state->reloadRows();
  w.state->remove(w.row());
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  EXPECT_FALSE(w.note(w.apps[0]).problem) << w.note(w.apps[0]).text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));

  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  const std::string program = StartedCopy(w);
  // rfind with position 0 can only match at the very start, so a result of 0 means that the path
  // begins with this prefix.
  EXPECT_EQ(program.rfind((runtime + "/tarnwick-temp/Tarnwick-manager-").toStdString(), 0), 0u) << program;
  EXPECT_TRUE(QDir(usual).isEmpty());
}

TEST(SelfUpdate, ANewCopyThatNeverSaysItRunsFailsTheUpdateAndThisOneKeepsWorking) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  ASSERT_FALSE(StartedCopy(w).empty());
  // newManagerRuns is not called before this wait, so the update has to give up by itself for the
  // wait to end.
  ASSERT_TRUE(waitUntil([&] { return !w.state->selfUpdate().running(); }));
  // The same code stands for a wrong digest and for a copy that shows no window. Tests that have
  // to tell these causes apart read the log as well.
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-SIG");
  EXPECT_FALSE(w.state->managerUpdateFailure().isEmpty());
  w.state->newManagerRuns();  // too late
  EXPECT_EQ(w.quits, 0);
}

TEST(SelfUpdate, AJobBegunDuringTheUpdateEndsBeforeTheDoorGoesOverAndTheUpdateGoesOn) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  int given = 0;
  int declined = 0;
  std::function<void(bool)> shown;
  // The hand-over only stores the answer function. The test calls it later in place of the new
  // copy, and so decides when the window counts as shown.
  w.state->setDoorHandOver({[&](std::function<void(bool)> done) {
                              ++given;
                              shown = std::move(done);
                            },
                            [&] { ++declined; }});
  // The copy has to be started before the fault is set: the update's own download goes through
  // "/v1/download/" too and would hang with it.
  ASSERT_FALSE(StartedCopy(w).empty());
  // The plug-in's download hangs, so the job is still under way when the new copy runs.
  ServiceFault silence;
  silence.silent = true;
  w.world.service.setFault("/v1/download/", silence);
  w.state->install(w.row());
  // Without a job under way at this point, the door could go over at once and the test would show
  // nothing about waiting.
  ASSERT_TRUE(w.state->jobRuns(kInstallJobs));
  w.state->newManagerRuns();
  // That something does not happen cannot be waited for, so a hand-over made too early gets 100 ms
  // to show itself.
  statetest::spin(100);
  EXPECT_EQ(given, 0);
  EXPECT_TRUE(w.state->selfUpdate().running());
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::managerUpdate));

  w.world.service.clearFaults();  // the download ends unanswered and the job with it
  ASSERT_TRUE(waitUntil([&] { return w.finished(); }));
  // newManagerRuns is not called a second time: the end of the job alone has to set off the
  // hand-over that was put off.
  ASSERT_TRUE(waitUntil([&] { return given == 1; }));
  EXPECT_EQ(w.quits, 0);  // not before the new copy shows its window
  EXPECT_EQ(w.idles, 0);  // the update goes on instead of an end when idle
  shown(true);
  EXPECT_EQ(w.quits, 1);
  EXPECT_FALSE(w.state->selfUpdate().running());
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::managerUpdate));
  EXPECT_EQ(declined, 0);
  w.state->newManagerRuns();  // a later copy asking is turned away
  EXPECT_EQ(declined, 1);
}

TEST(SelfUpdate, ARemovalBegunWhileTheHandOverWaitsLetsTheDoorGoOverWhenItEnds) {
  JobWorld w;
  // The plug-in is put on disk directly, without an install, and the rows are read again so that
  // the removal has something to remove.
  trees::MakePluginBundle(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip", "2.1.0");
  w.state->reloadRows();
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  int given = 0;
  // The answer is given within the hand-over itself, so the quit follows in the same step and
  // needs no wait of its own.
  w.state->setDoorHandOver({[&](std::function<void(bool)> done) {
                              ++given;
                              done(true);
                            },
                            [] {}});
  // The removal's choice was open when the update began; no new removal starts during it.
  w.state->removeFromThisMac();
  ASSERT_EQ(w.state->screen(), Screen::removeChoice);
  ASSERT_FALSE(StartedCopy(w).empty());
  // Going home first makes the refusal visible: if removeFromThisMac still worked during the
  // update, the screen would change to the choice again.
  w.state->setScreen(Screen::home);
  w.state->removeFromThisMac();
  EXPECT_EQ(w.state->screen(), Screen::home);
  // Brings back the choice that was open before the update. Confirming it still starts the
  // removal, although opening a new one is refused.
  w.state->setScreen(Screen::removeChoice);
  w.state->setRemovalEverything(false);
  w.state->setRemovalTicked({w.apps[0]});
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(w.state->jobRuns(Work::removal));
  w.state->newManagerRuns();
  EXPECT_EQ(given, 0);

  // The removal keeps its value after it has ended, so the end shows in its running flag and not
  // in the value going away.
  ASSERT_TRUE(waitUntil([&] { return w.state->removal() && !w.state->removal()->running; }));
  EXPECT_FALSE(QFileInfo::exists(JobWorld::pluginsOf(w.apps[0]) + "/Tarnwick.aip"));
  ASSERT_TRUE(waitUntil([&] { return given == 1; }));
  EXPECT_EQ(w.quits, 1);
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::managerUpdate));
}

TEST(SelfUpdate, ANewCopyThatNeverShowsItsWindowFailsTheUpdateAndThisOneKeepsWorking) {
  JobWorld w;
  LoggedWarnings log;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  // Answers "not shown" within the hand-over, so the update has already failed when newManagerRuns
  // returns and the checks need no wait.
  w.state->setDoorHandOver({[](std::function<void(bool)> done) { done(false); }, [] {}});
  ASSERT_FALSE(StartedCopy(w).empty());
  w.state->newManagerRuns();
  EXPECT_FALSE(w.state->selfUpdate().running());
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-SIG");
  EXPECT_TRUE(log.all().contains("TW-UPDATE-SIG: the new copy did not show its window")) << log.all().toStdString();
  EXPECT_EQ(w.quits, 0);
  // The failure does not use up the offer: the update can be started again.
  EXPECT_TRUE(w.state->managerUpdateStartable());
}

TEST(SelfUpdate, NoUpdateStartsWhileAJobOnPluginsRuns) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  EXPECT_TRUE(w.state->managerUpdateStartable());
  // Setting the row stands for a running install, without a real one whose own download would be
  // counted below.
  w.state->setInstallingRow(QString("row"));
  EXPECT_FALSE(w.state->managerUpdateStartable());
  // Called although the update is not startable: updateManager has to refuse by itself and not
  // rely on its caller having asked.
  w.state->updateManager();
  EXPECT_FALSE(w.state->selfUpdate().running());
  statetest::spin(100);
  EXPECT_EQ(w.downloads(), 0);
  w.state->setInstallingRow(std::nullopt);
  EXPECT_TRUE(w.state->managerUpdateStartable());
}

TEST(SelfUpdate, AWrongDigestFailsAsNotVerified) {
  JobWorld w;
  LoggedWarnings log;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  // Only the digest of the real offer is changed, and it keeps the 64 characters of a SHA-256 in
  // hex. The download itself succeeds, so the comparison is what fails.
  ManagerUpdateOffer offer = *w.state->managerUpdate();
  offer.sha256 = QString(64, QChar('0'));
  w.state->setManagerUpdate(offer);
  w.state->updateManager();
  ASSERT_TRUE(waitUntil([&] { return !w.state->selfUpdate().running(); }));
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-SIG");
  EXPECT_TRUE(log.all().contains("TW-UPDATE-SIG: the download's digest")) << log.all().toStdString();
  EXPECT_TRUE(w.world.desktop->started().empty());
  EXPECT_EQ(w.quits, 0);
}

TEST(SelfUpdate, AnotherApplicationInTheArchiveFailsToUnpackAndLeavesNoFolder) {
  JobWorld w;
  // The archive is well formed and its digest matches. Only the bundle identifier inside differs
  // from the manager's own, so the failure comes from unpacking and carries the download code, not
  // the one for a wrong digest.
  Offer(w, "com.example.other");
  w.state->updateManager();
  ASSERT_TRUE(waitUntil([&] { return !w.state->selfUpdate().running(); }));
  EXPECT_EQ(w.state->managerUpdateFailure(), InstallError::unzip().line());
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-DOWNLOAD");
  EXPECT_TRUE(TemporaryFolders(w).isEmpty()) << TemporaryFolders(w).join(", ").toStdString();
  EXPECT_TRUE(w.world.desktop->started().empty());
}

TEST(SelfUpdate, TheArchiveIsUnpackedOnThePoolAndEveryFolderGoesWhenTheWorkEnds) {
  // The unpacking thread is recorded, then the installer's own unpacking runs.
  struct Case {
    const char* name;
    bool starts;  // the new copy could be started
    bool stateStays;
    // Whether the unpacked folder has to outlive the work. This is so only when a new copy was
    // really started from it.
    bool copyKept;
  };
  const Case cases[] = {
      {"the new copy runs: its folder stays for it", true, true, true},
      {"the new copy could not be started", false, true, false},
      {"the state is gone when the result comes", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobWorld w;
    Offer(w, QString::fromStdString(w.world.settings().bundleId));
    // Written on a pool thread and read by the test's thread, hence atomic.
    std::atomic<QThread*> unpackedOn{nullptr};
    auto core = std::make_shared<TWManagerCore>(w.world.settings().facade());
    // The deleter holds the core as well, so the core that the installer was built from lives
    // until the installer is deleted.
    std::shared_ptr<Installer> installer(new Installer(*core, InstallerSettings::from(w.world.settings())),
                                         [core](Installer* made) { delete made; });
    installer->managerBundle = w.managerBundle();
    // Taken from the old state before it is replaced: the new one has fetched no release and gets
    // the offer by hand.
    const std::optional<ManagerUpdateOffer> offer = w.state->managerUpdate();
    w.state = w.world.makeState([&](ManagerSetup& made) {
      made.managerBundle = w.managerBundle();
      made.quit = [&] { ++w.quits; };
      // The installer is captured by value, so it is still there for the unpacking when the state
      // has already gone. The reference to unpackedOn holds because the pool is drained before the
      // loop's turn ends.
      made.unpackManager = [&unpackedOn, installer](const QString& archive) {
        unpackedOn = QThread::currentThread();
        return installer->unpackedManager(archive);
      };
    });
    w.state->setManagerUpdate(offer);
    w.world.desktop->starts = c.starts;
    w.state->updateManager();
    ASSERT_TRUE(w.state->selfUpdate().running());
    // Ends the state while the update is under way. The unpacking still runs, as the next wait
    // demands, but its result finds no state to take it.
    if (!c.stateStays) w.state.reset();
    ASSERT_TRUE(waitUntil([&] { return unpackedOn.load() != nullptr; }));
    // The folders may only be counted once the pool is idle, or one that the work is about to
    // remove would still be seen.
    ASSERT_TRUE(sharedPool().waitForDone(testsupport::WaitBoundMs()));
    // Delivers what was posted to this thread meanwhile, so that a finished result is dealt with
    // before the folders are counted.
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(unpackedOn.load(), QThread::currentThread());
    if (w.state) {
      ASSERT_TRUE(waitUntil([&] { return w.state->selfUpdate().phase != SelfUpdate::Phase::preparing; }));
    }
    // The desktop counts attempts, not successes: the case with starts = false also expects 1, and
    // only the case without a state expects 0.
    EXPECT_EQ(w.world.desktop->started().size(), c.stateStays ? 1u : 0u);
    const QStringList left = TemporaryFolders(w);
    if (c.copyKept) {
      ASSERT_EQ(left.size(), 1) << left.join(", ").toStdString();
      EXPECT_TRUE(left[0].startsWith("Tarnwick-manager-"));
      EXPECT_TRUE(QFile::exists(QString::fromStdString(w.world.desktop->started()[0].program)));
    } else {
      EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    }
  }
}

TEST(SelfUpdate, ACopyRunningFromAnUnpackedUpdateRemovesItsFolderAsItEnds) {
  StateWorld world;
  // Laid out like a folder the update itself makes. The state learns from managerBundle alone that
  // it runs from there.
  const QString folder = PrivateTempBase(world.qpath("tmp")) + "/Tarnwick-manager-RUNNING";
  const QString app = folder + "/unpacked/Tarnwick Manager.app";
  ASSERT_TRUE(QDir().mkpath(app + "/Contents/MacOS"));
  // Another copy's folder, and a copy that runs from elsewhere, stay.
  const QString other = PrivateTempBase(world.qpath("tmp")) + "/Tarnwick-manager-OTHER/unpacked";
  ASSERT_TRUE(QDir().mkpath(other));
  auto state = world.makeState([&](ManagerSetup& made) { made.managerBundle = app; });
  auto elsewhere =
      world.makeState([&](ManagerSetup& made) { made.managerBundle = world.qpath("Manager/Tarnwick Manager.app"); });
  EXPECT_TRUE(QFileInfo::exists(app));
  state.reset();
  elsewhere.reset();
  // The whole Tarnwick-manager- folder has to go, not just the application two levels below it.
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_TRUE(QFileInfo::exists(other));
}

TEST(SelfUpdate, TheDownloadStopsWhenTheApplicationEnds) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  ServiceFault silence;
  silence.silent = true;
  w.world.service.setFault("/v1/download/", silence);
  w.state->updateManager();
  // The request has to have reached the service first, so that the cancelling meets a download
  // really in flight.
  ASSERT_TRUE(waitUntil([&] { return w.downloads() == 1; }));
  ServerClient::cancelInFlight();  // what the ending application does
  ASSERT_TRUE(waitUntil([&] { return !w.state->selfUpdate().running(); }));
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-DOWNLOAD");
  EXPECT_TRUE(w.world.desktop->started().empty());
  EXPECT_TRUE(TemporaryFolders(w).isEmpty()) << TemporaryFolders(w).join(", ").toStdString();
  w.world.service.clearFaults();
}

TEST(SelfUpdate, AStartThatCannotPutTheSetAsideCopyBackSaysSoInTheLog) {
  StateWorld world;
  LoggedWarnings log;
  const QString place = world.qpath("opt/Tarnwick Manager.app");
  // Set aside by a replacement cut off meanwhile, but not whole: it cannot go back.
  const QString old = Installer::managerSiblings(place).old;
  ASSERT_TRUE(QDir().mkpath(old + "/Contents"));
  auto state = world.makeState([&](ManagerSetup& made) { made.managerPlace = place; });
  state->started();
  // The rows are the sign that the work of the start has got this far; the log is read only after
  // that.
  ASSERT_TRUE(waitUntil([&] { return !state->rowsPending(); }));
  EXPECT_FALSE(QFileInfo::exists(place));
  EXPECT_TRUE(log.all().contains("could not be put back")) << log.all().toStdString();
}

TEST(SelfUpdate, AnOfferFromAnotherHostDoesNothing) {
  JobWorld w;
  // The digest has the right form, so only the host can be the reason for turning the offer down.
  w.state->setManagerUpdate(ManagerUpdateOffer{"line", "Update", "https://elsewhere.example/m.zip", QString(64, 'a')});
  w.state->updateManager();
  // Checked right after the call: the refusal comes before anything starts, and it leaves no error
  // either.
  EXPECT_FALSE(w.state->selfUpdate().running());
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::managerUpdate));
}

}  // namespace
