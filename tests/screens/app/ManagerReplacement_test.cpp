// The manager's own update with two real processes of the test build: the running copy downloads
// the offered copy from the local test service and starts it; the new copy takes the one-instance
// door over and shows its setup screen, and the old copy is gone. With every Illustrator up to
// date, "Done" puts the new copy in the manager's place, and the placed copy opens on its home
// screen. Launches fired all through updates each reach exactly one manager, also when the new
// copy stalls; a new copy whose old copy dies while it waits for the door takes it, and one whose
// old copy dies right after handing the door over keeps it. A manager's door drops connections
// that never say a word and serves a real launch. An old copy that stalls past the hand-over's limit
// after its new copy said its window shows lets the update stand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "state/StateWorld.h"
#include "support/WaitBound.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PlistFiles.h"
#include "support/trees/PluginBundles.h"
#include "tests/screens/app/TestBuildProgram.h"

namespace {

// A manager bundle of the given version whose program is the test build.
QString MakeManager(const statetest::StateWorld& world, const std::string& folder, const QString& version) {
  const QString app = world.qpath(folder + "/Tarnwick Manager.app");
  EXPECT_TRUE(trees::WritePlist(app + "/Contents/Info.plist",
                                {{"CFBundleIdentifier", QString::fromStdString(world.settings().bundleId)},
                                 {"CFBundleExecutable", "Tarnwick Manager"},
                                 {"CFBundleShortVersionString", version}}));
  QDir().mkpath(app + "/Contents/MacOS");
  EXPECT_TRUE(QFile::copy(TestBuildProgram(), app + "/Contents/MacOS/Tarnwick Manager"));
  return app;
}

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool Eventually(const std::function<bool()>& condition, int ms = testsupport::WaitBoundMs()) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

bool EndedWell(const QProcess& launch) {
  return launch.state() == QProcess::NotRunning && launch.exitStatus() == QProcess::NormalExit &&
         launch.exitCode() == 0;
}

// Waits until `log` names a manager serving each launch that ended well ("serves <path>", the path
// `served` gives for the launch's index): a launch ends once the manager said it took its request,
// and the manager serves it right after, so its line may come a moment after the launch ended.
void WaitForServedLines(const QString& log, const std::vector<std::unique_ptr<QProcess>>& launches,
                        const std::function<QString(int)>& served) {
  Eventually([&] {
    const QString written = ReadAll(log);
    for (int n = 0; n < static_cast<int>(launches.size()); ++n)
      if (EndedWell(*launches[n]) && !written.contains(" serves " + served(n) + "\n")) return false;
    return true;
  });
}

// An installed copy 1.0.0 in `folder` and the offered copy 99.0.0 published by the test service
// with builds for the given Illustrator years, and the environment both run in.
struct UpdateWorld {
  explicit UpdateWorld(const std::string& folder = "Manager", const std::vector<std::string>& years = {}) : world(1) {
    world.storeSignIn();
    old = MakeManager(world, folder, "1.0.0");
    const QString offered = MakeManager(world, "offered", "99.0.0");
    const QString zip = world.qpath("manager.zip");
    EXPECT_TRUE(trees::MakeBuildZip(zip, {offered}));
    ServiceRelease release;
    release.version = "2.1.0";
    release.releasedAt = 1760000000;
    release.manager = ServiceManagerUpdate{"99.0.0", "TarnwickManager-99.0.0.zip", {}};
    {
      QFile file(zip);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      release.manager->content = file.readAll().toStdString();
    }
    for (const std::string& year : years) {
      const QString bundle = world.qpath("build-" + year + "/Tarnwick.aip");
      trees::MakePluginBundle(bundle);
      const QString build = world.qpath("build-" + year + ".zip");
      EXPECT_TRUE(trees::MakeBuildZip(build, {bundle}));
      release.builds.push_back(
          {year, "mac", "Tarnwick-2.1.0-AI" + year + ".zip", ReadAll(build).toLatin1().toStdString()});
    }
    world.service.publishRelease(release);

    const QString settings = world.qpath("settings.json");
    {
      QFile file(settings);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(testSettingsText(world.settings())));
    }
    runtime = world.qpath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", world.qpath("home"));
    environment.insert("XDG_CONFIG_HOME", world.qpath("home/config"));
    environment.insert("XDG_DATA_HOME", world.qpath("home/data"));
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("TARNWICK_SETTINGS", settings);  // the new copy is started with the old one's environment
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  }
  QString program() const { return old + "/Contents/MacOS/Tarnwick Manager"; }
  // Starts the installed copy, which updates itself once the update is offered; both copies
  // write to `log`.
  bool startOld(QProcess& copy, const QString& log) const {
    copy.setProcessEnvironment(environment);
    copy.setStandardErrorFile(log);
    copy.start(program(), {"--update-manager"});
    return copy.waitForStarted(testsupport::WaitBoundMs());
  }
  // The process that holds the door, as its lock file names it.
  qint64 doorHolder() const {
    qint64 pid = 0;
    QString host, application;
    QLockFile lock(runtime + "/" + QString::fromStdString(world.settings().bundleId) + ".instance.lock");
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
  }

  statetest::StateWorld world;
  QString old;
  QString runtime;
  QProcessEnvironment environment;
};

bool Runs(qint64 pid) { return QFile::exists(QString("/proc/%1/exe").arg(pid)); }

// True when the process is stopped by a signal ("T" in its stat line, after the name).
bool Stopped(qint64 pid) {
  QFile file(QString("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = file.readAll();
  const qsizetype name = line.lastIndexOf(')');
  return name > 0 && line.mid(name + 1).trimmed().startsWith('T');
}

// Ends the new copy and removes the folder it runs from.
void EndNewCopy(qint64 pid) {
  const QString running = QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid));
  ::kill(static_cast<pid_t>(pid), SIGTERM);
  EXPECT_TRUE(Eventually([&] { return !Runs(pid); }));
  const qsizetype app = running.indexOf("/Tarnwick Manager.app/");
  if (app > 0) QDir(running.left(app)).removeRecursively();
}

TEST(ManagerReplacement, TheNewCopyRunsOnItsSetupScreenAndTheOldOneIsGone) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  // Both copies write to the same log: the new one inherits the old one's standard error.
  const QString log = u.world.qpath("log.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  const bool oldEnded = oldCopy.waitForFinished(2 * testsupport::WaitBoundMs());
  EXPECT_TRUE(oldEnded) << ReadAll(log).toStdString();
  EXPECT_EQ(oldCopy.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(oldCopy.exitCode(), 0);
  if (!oldEnded) oldCopy.kill();

  // The new copy runs from its unpacked folder, holds the door and shows the setup screen.
  qint64 newPid = 0;
  EXPECT_TRUE(Eventually([&] {
    newPid = u.doorHolder();
    return newPid > 0 && newPid != oldPid;
  })) << ReadAll(log).toStdString();
  ASSERT_GT(newPid, 0);
  const QString running = QFile::symLinkTarget(QString("/proc/%1/exe").arg(newPid));
  EXPECT_TRUE(running.startsWith(PrivateTempBase(u.world.qpath("tmp")) + "/Tarnwick-manager-"))
      << running.toStdString();
  EXPECT_TRUE(running.endsWith("/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager")) << running.toStdString();
  const QString shown = QString("tarnwick-manager-test: %1 launched on the setup screen").arg(newPid);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(shown); })) << ReadAll(log).toStdString();
  EXPECT_FALSE(Runs(oldPid));
  EndNewCopy(newPid);
}

TEST(ManagerReplacement, AnOldCopyWhoseNewCopyEndsBeforeItsWindowShowsKeepsTheDoorAndWorks) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  u.environment.insert("TARNWICK_TEST_NEW_COPY_ENDS", "1");
  const QString log = u.world.qpath("log.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  // The new copy took the door over and got through its launch sequence, then ended.
  const QRegularExpression launched("(\\d+) launched on the setup screen");
  qint64 newPid = 0;
  ASSERT_TRUE(Eventually([&] {
    for (const QRegularExpressionMatch& match : launched.globalMatch(ReadAll(log)))
      if (match.captured(1).toLongLong() != oldPid) newPid = match.captured(1).toLongLong();
    return newPid > 0 && !Runs(newPid);
  })) << ReadAll(log).toStdString();

  // The old copy still runs, holds the door again and serves the next launch.
  QProcess launch;
  launch.setProcessEnvironment(u.environment);
  launch.start(u.program(), {"tarnwick-manager://open?screen=update&illustrator=/after/failed"});
  ASSERT_TRUE(launch.waitForFinished(testsupport::WaitBoundMs()));
  EXPECT_EQ(launch.exitCode(), 0);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 serves /after/failed").arg(oldPid)); }))
      << ReadAll(log).toStdString();
  EXPECT_TRUE(Runs(oldPid));
  EXPECT_EQ(u.doorHolder(), oldPid);
  oldCopy.terminate();
  EXPECT_TRUE(oldCopy.waitForFinished(testsupport::WaitBoundMs()));
}

TEST(ManagerReplacement, ACopyAskedToQuitDuringItsDownloadEndsAtOnceHoldingTheDoorUntilThen) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  // The offered copy's download never answers: the transfer hangs until the copy ends it.
  ServiceFault silence;
  silence.silent = true;
  u.world.service.setFault("/v1/download/", silence);
  const QString quit = u.world.qpath("quit");
  u.environment.insert("TARNWICK_TEST_QUIT_FILE", quit);
  const QString log = u.world.qpath("log.txt");
  QProcess copy;
  ASSERT_TRUE(u.startOld(copy, log));
  const qint64 pid = copy.processId();
  const auto downloading = [&] {
    const std::vector<ServiceRequest> all = u.world.service.requests();
    return std::any_of(all.cbegin(), all.cend(),
                       [](const ServiceRequest& request) { return request.path.starts_with("/v1/download/"); });
  };
  ASSERT_TRUE(Eventually([&] { return downloading() || !Runs(pid); })) << ReadAll(log).toStdString();
  ASSERT_TRUE(downloading()) << ReadAll(log).toStdString();
  EXPECT_EQ(u.doorHolder(), pid);
  QFile(quit).open(QIODevice::WriteOnly);
  // Well within the transfer's own limits (a minute without data): the download stops as the
  // application ends, and the copy ends with it.
  const bool ended = copy.waitForFinished(45000);
  EXPECT_TRUE(ended) << ReadAll(log).toStdString();
  EXPECT_TRUE(ReadAll(log).contains(QString("%1 is asked to quit").arg(pid))) << ReadAll(log).toStdString();
  u.world.service.clearFaults();
  if (!ended) {
    copy.kill();
    copy.waitForFinished(testsupport::WaitBoundMs());
  }
  EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(copy.exitCode(), 0);
  // No folder of the download stays behind.
  EXPECT_TRUE(QDir(PrivateTempBase(u.world.qpath("tmp"))).entryList({"Tarnwick-*"}, QDir::Dirs).isEmpty());
}

// What the launches of one update found.
struct Round {
  int launches = 0;
  int servedByOld = 0;
  int servedByNew = 0;
};

// Launches of the installed copy, each naming its own Illustrator, fired every few milliseconds
// (a handful under way at a time) from before the update starts until the new copy shows its
// window, and a few more after.
TEST(ManagerReplacement, LaunchesFiredThroughTwentyUpdatesAreEachServedOnceByOneManager) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  constexpr int kUpdates = 20;
  constexpr int kUnderWay = 6;
  constexpr int kAfterShown = 8;
  std::vector<Round> rounds;
  for (int update = 0; update < kUpdates; ++update) {
    SCOPED_TRACE(update);
    const QString log = u.world.qpath("log-" + std::to_string(update) + ".txt");
    const QString launchLog = u.world.qpath("launches-" + std::to_string(update) + ".txt");
    QProcess oldCopy;
    ASSERT_TRUE(u.startOld(oldCopy, log));
    const qint64 oldPid = oldCopy.processId();
    ASSERT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 launched").arg(oldPid)); }))
        << ReadAll(log).toStdString();

    std::vector<std::unique_ptr<QProcess>> launches;
    qint64 newPid = 0;
    int afterShown = 0;
    QDeadlineTimer deadline(2 * testsupport::WaitBoundMs());
    while (afterShown < kAfterShown && !deadline.hasExpired()) {
      int underWay = 0;
      for (const auto& launch : launches)
        underWay += launch->state() != QProcess::NotRunning && !launch->waitForFinished(0);
      if (underWay < kUnderWay) {
        auto launch = std::make_unique<QProcess>();
        launch->setProcessEnvironment(u.environment);
        launch->setStandardOutputFile(QProcess::nullDevice());
        launch->setStandardErrorFile(launchLog, QIODevice::Append);
        launch->start(u.program(), {QString("tarnwick-manager://open?screen=update&illustrator=/hammer/%1/%2")
                                        .arg(update)
                                        .arg(launches.size())});
        launches.push_back(std::move(launch));
        if (newPid > 0) ++afterShown;
      }
      if (newPid == 0 && oldCopy.waitForFinished(0)) {
        const QRegularExpression shown("(\\d+) launched on the setup screen");
        for (const QRegularExpressionMatch& match : shown.globalMatch(ReadAll(log)))
          if (match.captured(1).toLongLong() != oldPid) newPid = match.captured(1).toLongLong();
      }
      QThread::msleep(4);
    }
    ASSERT_GT(newPid, 0) << ReadAll(log).toStdString();
    for (const auto& launch : launches)
      ASSERT_TRUE(launch->state() == QProcess::NotRunning || launch->waitForFinished(testsupport::WaitBoundMs()));

    // Every launch ended well and was served by exactly one manager: the old copy or the new one.
    WaitForServedLines(log, launches, [update](int n) { return QString("/hammer/%1/%2").arg(update).arg(n); });
    const QString written = ReadAll(log);
    Round round;
    round.launches = static_cast<int>(launches.size());
    for (std::size_t n = 0; n < launches.size(); ++n) {
      EXPECT_EQ(launches[n]->exitStatus(), QProcess::NormalExit) << n;
      EXPECT_EQ(launches[n]->exitCode(), 0) << n << ": " << ReadAll(launchLog).toStdString();
      const QRegularExpression served(QString("(\\d+) serves /hammer/%1/%2\n").arg(update).arg(n));
      QList<qint64> by;
      for (const QRegularExpressionMatch& match : served.globalMatch(written))
        by.append(match.captured(1).toLongLong());
      ASSERT_EQ(by.size(), 1) << "launch " << n << " served " << by.size() << " times\n" << written.toStdString();
      EXPECT_TRUE(by[0] == oldPid || by[0] == newPid) << by[0];
      (by[0] == oldPid ? round.servedByOld : round.servedByNew) += 1;
    }
    // Never two managers: only the old copy and the new one ever ran as the manager.
    const QRegularExpression launched("(\\d+) launched on the");
    for (const QRegularExpressionMatch& match : launched.globalMatch(written))
      EXPECT_TRUE(match.captured(1).toLongLong() == oldPid || match.captured(1).toLongLong() == newPid)
          << written.toStdString();
    // The update landed: the old copy ended well, the new one holds the door.
    EXPECT_EQ(oldCopy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(oldCopy.exitCode(), 0);
    EXPECT_EQ(u.doorHolder(), newPid);
    rounds.push_back(round);
    EndNewCopy(newPid);
  }
  int launches = 0, byOld = 0, byNew = 0;
  for (const Round& round : rounds) {
    launches += round.launches;
    byOld += round.servedByOld;
    byNew += round.servedByNew;
  }
  std::printf("%d updates, %d launches: %d served by the old copy, %d by the new one\n", kUpdates, launches, byOld,
              byNew);
}

// The processes whose command line holds these words.
QList<qint64> ProcessesWith(const QStringList& words) {
  QList<qint64> found;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number) continue;
    QFile file("/proc/" + entry + "/cmdline");
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
    if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return arguments.contains(word); }))
      found.append(pid);
  }
  return found;
}

// The new copy stops for good once it listens at the door it took over, before it says its
// window shows, while launches storm in; the old copy takes the door back once the hand-over's
// limit has passed. Every launch is then served once by the old copy or ends with a failure; none
// ends well unserved.
TEST(ManagerReplacement, LaunchesToANewCopyThatStallsAreServedOnceByTheCopyThatTakesTheDoorBackOrFailAloud) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  // The new copy stops itself: stopped from here, on a busy machine it could have said its window
  // shows, and the old copy ended, before the signal came.
  u.environment.insert("TARNWICK_TEST_NEW_COPY_STALLS", "1");
  const QString log = u.world.qpath("log.txt");
  const QString launchLog = u.world.qpath("launches.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  const QString door = u.runtime + "/" + QString::fromStdString(u.world.settings().bundleId) + ".instance";
  qint64 newPid = 0;
  ASSERT_TRUE(Eventually(
      [&] {
        newPid = u.doorHolder();
        struct stat socket {};
        return newPid > 0 && newPid != oldPid && ::lstat(QFile::encodeName(door).constData(), &socket) == 0 &&
               S_ISSOCK(socket.st_mode) && Stopped(newPid);
      },
      2 * testsupport::WaitBoundMs()))
      << ReadAll(log).toStdString();

  constexpr int kLaunches = 24;
  std::vector<std::unique_ptr<QProcess>> launches;
  for (int n = 0; n < kLaunches; ++n) {
    auto launch = std::make_unique<QProcess>();
    launch->setProcessEnvironment(u.environment);
    launch->setStandardOutputFile(QProcess::nullDevice());
    launch->setStandardErrorFile(launchLog, QIODevice::Append);
    launch->start(u.program(), {QString("tarnwick-manager://open?screen=update&illustrator=/storm/%1").arg(n)});
    launches.push_back(std::move(launch));
    QThread::msleep(100);
  }
  for (const auto& launch : launches) ASSERT_TRUE(launch->waitForFinished(2 * testsupport::WaitBoundMs()));
  // The old copy stopped the new one and serves again.
  EXPECT_TRUE(Eventually([&] { return !Runs(newPid); })) << ReadAll(log).toStdString();
  EXPECT_TRUE(Runs(oldPid));

  WaitForServedLines(log, launches, [](int n) { return QString("/storm/%1").arg(n); });
  const QString written = ReadAll(log);
  int served = 0, failed = 0, unservedButWell = 0;
  for (int n = 0; n < kLaunches; ++n) {
    const QRegularExpression by(QString("(\\d+) serves /storm/%1\n").arg(n));
    QList<qint64> servers;
    for (const QRegularExpressionMatch& match : by.globalMatch(written)) servers.append(match.captured(1).toLongLong());
    EXPECT_LE(servers.size(), 1) << "launch " << n << "\n" << written.toStdString();
    for (const qint64 server : servers) EXPECT_EQ(server, oldPid) << n;
    const bool well = EndedWell(*launches[n]);
    if (!servers.isEmpty() && well) ++served;
    if (!well) ++failed;
    if (servers.isEmpty() && well) ++unservedButWell;
    EXPECT_FALSE(!servers.isEmpty() && !well) << "launch " << n << " was served but failed";
  }
  std::printf("%d launches to a stalled new copy: %d served, %d failed aloud, %d ended well unserved\n", kLaunches,
              served, failed, unservedButWell);
  EXPECT_EQ(unservedButWell, 0) << ReadAll(launchLog).toStdString();
  oldCopy.terminate();
  EXPECT_TRUE(oldCopy.waitForFinished(testsupport::WaitBoundMs()));
}

// The old copy holds the hand-over (as a job on plug-ins does) and dies meanwhile: the new copy
// that waits for the door takes it and runs.
TEST(ManagerReplacement, ANewCopyWaitingForTheDoorTakesItWhenTheOldCopyDies) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  u.environment.insert("TARNWICK_TEST_JOB_HOLDS_HAND_OVER", "1");
  const QString log = u.world.qpath("log.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  ASSERT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 holds the hand-over").arg(oldPid)); },
                         2 * testsupport::WaitBoundMs()))
      << ReadAll(log).toStdString();
  const QList<qint64> waiting = ProcessesWith({"--replaces", QString::number(oldPid)});
  ASSERT_EQ(waiting.size(), 1);
  const qint64 newPid = waiting.first();
  oldCopy.kill();
  ASSERT_TRUE(oldCopy.waitForFinished(testsupport::WaitBoundMs()));

  const QString shown = QString("tarnwick-manager-test: %1 launched on the setup screen").arg(newPid);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(shown); })) << ReadAll(log).toStdString();
  EXPECT_EQ(u.doorHolder(), newPid);
  EndNewCopy(newPid);
}

// A launch of the installed copy naming `illustrator`: true when it ended well within the bound
// (served by the manager at the door); one still running then is stopped.
bool LaunchEndsWell(const UpdateWorld& u, const QString& illustrator, const QString& log) {
  QProcess launch;
  launch.setProcessEnvironment(u.environment);
  launch.setStandardOutputFile(QProcess::nullDevice());
  launch.setStandardErrorFile(log, QIODevice::Append);
  launch.start(u.program(), {"tarnwick-manager://open?screen=update&illustrator=" + illustrator});
  if (!launch.waitForFinished(testsupport::WaitBoundMs())) return false;
  return launch.exitStatus() == QProcess::NormalExit && launch.exitCode() == 0;
}

// The old copy dies at several instants right after the door went over, as its standard streams,
// which the new copy shares, are read by a parent that stops reading once the old copy ended: the
// new copy keeps the door, serves launches and the update stands, every time.
TEST(ManagerReplacement, ANewCopyKeepsTheDoorWhenTheOldCopyDiesRightAfterHandingItOver) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  const QString launchLog = u.world.qpath("launches.txt");
  const int afterMs[] = {0, 0, 20, 50, 100, 200, 400, 800};
  for (int run = 0; run < static_cast<int>(std::size(afterMs)); ++run) {
    SCOPED_TRACE(run);
    // The old copy's standard error is a pipe this test reads, and closes once the copy ended.
    QProcess oldCopy;
    oldCopy.setProcessEnvironment(u.environment);
    oldCopy.start(u.program(), {"--update-manager"});
    ASSERT_TRUE(oldCopy.waitForStarted(testsupport::WaitBoundMs()));
    const qint64 oldPid = oldCopy.processId();
    QByteArray log;
    qint64 newPid = 0;
    ASSERT_TRUE(Eventually(
        [&] {
          oldCopy.waitForReadyRead(0);
          log += oldCopy.readAllStandardError();
          newPid = u.doorHolder();
          return newPid > 0 && ProcessesWith({"--replaces", QString::number(oldPid)}).contains(newPid);
        },
        2 * testsupport::WaitBoundMs()))
        << log.toStdString();
    QThread::msleep(afterMs[run]);
    // It may have ended already, once the new copy said its window shows.
    oldCopy.kill();
    oldCopy.waitForFinished(testsupport::WaitBoundMs());
    ASSERT_EQ(oldCopy.state(), QProcess::NotRunning);
    oldCopy.close();

    // The new copy serves launches and holds the door, also after it wrote its lines.
    for (int n = 0; n < 2; ++n) {
      ASSERT_TRUE(LaunchEndsWell(u, QString("/after/%1/%2").arg(run).arg(n), launchLog))
          << log.toStdString() << ReadAll(launchLog).toStdString();
      EXPECT_TRUE(Runs(newPid));
      EXPECT_EQ(u.doorHolder(), newPid);
    }
    EndNewCopy(newPid);
  }
}

// The old copy stands still past the hand-over's limit after the new copy said its window shows
// (the new copy says so only once the old one is stopped), then goes on: it counts that word and
// ends well, and the new copy keeps the door.
TEST(ManagerReplacement, AnOldCopyStalledPastTheLimitAfterTheNewCopyShowedLetsTheUpdateStand) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  UpdateWorld u;
  constexpr int kLimitMs = 10000;
  u.environment.insert("TARNWICK_TEST_NEW_COPY_SHOWS_WITHIN_MS", QString::number(kLimitMs));
  u.environment.insert("TARNWICK_TEST_NEW_COPY_SHOWS_ONCE_OLD_STOPS", "1");
  const QString log = u.world.qpath("log.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  qint64 newPid = 0;
  ASSERT_TRUE(Eventually(
      [&] {
        newPid = u.doorHolder();
        return newPid > 0 && ProcessesWith({"--replaces", QString::number(oldPid)}).contains(newPid);
      },
      2 * testsupport::WaitBoundMs()))
      << ReadAll(log).toStdString();
  // The limit runs from before the door went over.
  QElapsedTimer since;
  since.start();
  ASSERT_EQ(::kill(static_cast<pid_t>(oldPid), SIGSTOP), 0);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 said its window shows").arg(newPid)); }))
      << ReadAll(log).toStdString();
  while (since.elapsed() < kLimitMs + 1000) QThread::msleep(50);
  ASSERT_EQ(::kill(static_cast<pid_t>(oldPid), SIGCONT), 0);

  EXPECT_TRUE(oldCopy.waitForFinished(testsupport::WaitBoundMs())) << ReadAll(log).toStdString();
  EXPECT_EQ(oldCopy.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(oldCopy.exitCode(), 0);
  EXPECT_FALSE(ReadAll(log).contains("did not show its window")) << ReadAll(log).toStdString();
  EXPECT_TRUE(Runs(newPid));
  EXPECT_EQ(u.doorHolder(), newPid);
  EXPECT_TRUE(LaunchEndsWell(u, "/after/stall", u.world.qpath("launch.txt")));
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 serves /after/stall\n").arg(newPid)); }))
      << ReadAll(log).toStdString();
  EndNewCopy(newPid);
}

int DescriptorsOf(qint64 pid) {
  return static_cast<int>(
      QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// Connects to the door without a word, without waiting: -1 while its queue is full.
int ConnectSilently(const QByteArray& door) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, door.constData(), static_cast<std::size_t>(door.size()));
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  ::close(fd);
  return -1;
}

// Two thousand connections of this user that never say a word, against a manager with the usual
// limit of 1,024 descriptors: it drops them, its descriptors stay few, and a real launch is served.
TEST(ManagerDoor, IdleConnectionsAreDroppedAndARealLaunchIsServed) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  constexpr int kIdle = 2000;
  rlimit own{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
  if (own.rlim_cur < kIdle + 200) {
    own.rlim_cur = std::min<rlim_t>(own.rlim_max, kIdle + 200);
    ::setrlimit(RLIMIT_NOFILE, &own);
  }
  if (own.rlim_cur < kIdle + 200) GTEST_SKIP() << "this process may not open " << kIdle << " connections";
  UpdateWorld u;
  const QString log = u.world.qpath("log.txt");
  QProcess manager;
  manager.setProcessEnvironment(u.environment);
  manager.setStandardErrorFile(log);
  manager.setChildProcessModifier([] {
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    usual.rlim_cur = std::min<rlim_t>(usual.rlim_max, 1024);
    ::setrlimit(RLIMIT_NOFILE, &usual);
  });
  manager.start(u.program(), {});
  ASSERT_TRUE(manager.waitForStarted(testsupport::WaitBoundMs()));
  const qint64 pid = manager.processId();
  ASSERT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 launched").arg(pid)); }))
      << ReadAll(log).toStdString();
  const int before = DescriptorsOf(pid);

  const QByteArray door =
      QFile::encodeName(u.runtime + "/" + QString::fromStdString(u.world.settings().bundleId) + ".instance");
  std::vector<int> idle;
  int most = before;
  QDeadlineTimer bound(testsupport::WaitBoundMs());
  while (static_cast<int>(idle.size()) < kIdle && !bound.hasExpired()) {
    const int fd = ConnectSilently(door);
    if (fd < 0) {
      QThread::msleep(1);
      continue;
    }
    idle.push_back(fd);
    if (idle.size() % 50 == 0) most = std::max(most, DescriptorsOf(pid));
  }
  EXPECT_EQ(static_cast<int>(idle.size()), kIdle);
  EXPECT_TRUE(LaunchEndsWell(u, "/after/idle", u.world.qpath("launch.txt")))
      << ReadAll(u.world.qpath("launch.txt")).toStdString();
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(QString("%1 serves /after/idle\n").arg(pid)); }))
      << ReadAll(log).toStdString();
  most = std::max(most, DescriptorsOf(pid));
  EXPECT_LE(most, before + 48) << "from " << before;
  // Those that stayed silent are dropped after a few seconds.
  EXPECT_TRUE(Eventually([&] { return DescriptorsOf(pid) <= before + 8; })) << DescriptorsOf(pid) << " from " << before;
  std::printf("%d descriptors at most, %d before, %d now\n", most, before, DescriptorsOf(pid));
  for (const int fd : idle) ::close(fd);
  manager.terminate();
  EXPECT_TRUE(manager.waitForFinished(testsupport::WaitBoundMs()));
}

TEST(ManagerReplacement, WithEverythingUpToDateDonePutsTheNewCopyInPlaceAndItOpensOnItsHomeScreen) {
  ASSERT_TRUE(QFile::exists(TestBuildProgram()))
      << "build tarnwick-manager-test first: " << TestBuildProgram().toStdString();
  // The installed copy runs from the manager's place; the one Illustrator has the release's plug-in.
  UpdateWorld u("home/Applications", {"2026"});
  const QString place = u.old;
  const QString illustrator =
      trees::MakeIllustrator(u.world.qpath("Applications"), "2026", trees::kIllustratorId, "30.1");
  trees::MakePluginBundle(QFileInfo(illustrator).path() + "/Plug-ins.localized/Tarnwick.aip", "2.1.0");
  u.environment.insert("TARNWICK_APPLICATIONS", u.world.qpath("Applications"));
  u.environment.insert("TARNWICK_MANAGER_PLACE", place);
  u.environment.insert("TARNWICK_PRESS_DONE", "1");

  const QString log = u.world.qpath("log.txt");
  QProcess oldCopy;
  ASSERT_TRUE(u.startOld(oldCopy, log));
  const qint64 oldPid = oldCopy.processId();
  if (!oldCopy.waitForFinished(2 * testsupport::WaitBoundMs())) oldCopy.kill();

  // The new copy shows its setup with nothing to install, "Done" is pressed, and the copy that
  // then holds the door runs from the place, which now holds the new version.
  const QString placedProgram = u.program();
  qint64 placedPid = 0;
  EXPECT_TRUE(Eventually([&] {
    placedPid = u.doorHolder();
    return placedPid > 0 && placedPid != oldPid &&
           QFile::symLinkTarget(QString("/proc/%1/exe").arg(placedPid)) == placedProgram;
  })) << ReadAll(log).toStdString();
  EXPECT_TRUE(ReadAll(log).contains("launched on the setup screen")) << ReadAll(log).toStdString();
  EXPECT_TRUE(ReadAll(log).contains("pressed Done")) << ReadAll(log).toStdString();
  EXPECT_EQ(IllustratorApp::bundleVersion(place), "99.0.0");
  const QString shown = QString("tarnwick-manager-test: %1 launched on the home screen").arg(placedPid);
  EXPECT_TRUE(Eventually([&] { return ReadAll(log).contains(shown); })) << ReadAll(log).toStdString();
  // The copy that ran from its unpacked folder has ended, and its folder went with it: nothing
  // of the update stays in the temporary base.
  EXPECT_EQ(ReadAll(log).count(" launched on the "), 3) << ReadAll(log).toStdString();
  const QDir base(PrivateTempBase(u.world.qpath("tmp")));
  EXPECT_TRUE(Eventually([&] { return base.entryList({"Tarnwick-*"}, QDir::Dirs).isEmpty(); }))
      << base.entryList({"Tarnwick-*"}, QDir::Dirs).join(", ").toStdString();

  if (placedPid > 0) ::kill(static_cast<pid_t>(placedPid), SIGTERM);
  EXPECT_TRUE(Eventually([&] { return !Runs(placedPid); }));
}

}  // namespace
