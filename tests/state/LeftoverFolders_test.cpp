// What a killed job leaves in the per-user temporary base goes at the next start; a copy of the
// manager that runs from there, and everything that is not ours, stays.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include "main/platform/installer/PrivateTemp.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::StateWorld;
using statetest::waitUntil;

namespace {

// Checks which folders in the temporary base a ManagerState removes once started() is called.
// MakeFile lays out the folders, the test's process list names the copies of the manager that run,
// and JobInAnotherProcess holds a job folder from a forked process as a second manager would. Each
// test first waits for a folder that must go, which shows that the removal has run, and then looks
// at those that must stay.
void MakeFile(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // A failure here returns from this helper only, and the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

TEST(LeftoverFolders, StartRemovesThePreparationFoldersNoJobOwnsAndKeepsTheRest) {
  StateWorld world;
  const QString base = PrivateTempBase(world.qpath("tmp"));
  const QString running = base + "/Tarnwick-manager-RUNNING/Tarnwick Manager.app";
  const QStringList gone = {
      "Tarnwick-install-A/download.zip", "Tarnwick-install-A/unpacked/Tarnwick.aip/Contents/x",
      "Tarnwick-many-B/build.zip",       "Tarnwick-remove-C/install.sh",
      "Tarnwick-update-D/manager.zip",   "Tarnwick-manager-E/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager"};
  // Each name misses the pattern in its own way: a program runs from it, it has no job prefix, the
  // dash after "install" is missing, or the job folder lies one level too deep.
  const QStringList kept = {"Tarnwick-manager-RUNNING/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager",
                            "Tarnwick/notes", "Tarnwick-installX/file", "other/Tarnwick-install-F/file",
                            "Tarnwick-install-G"};  // a file, not a folder
  for (const QString& name : gone + kept) MakeFile(base + "/" + name);
  MakeFile(world.qpath("tmp/Tarnwick-install-SHARED/file"));  // the shared folder is not ours
  world.processes->set({{4242, running, QString::fromStdString(world.settings().bundleId)}});

  auto state = world.makeState();
  state->started();
  ASSERT_TRUE(waitUntil([&] {
    // The section up to the first slash is the top folder: "Tarnwick-install-A/download.zip" gives
    // "Tarnwick-install-A". The whole folder has to go, not just the file in it.
    return std::none_of(gone.cbegin(), gone.cend(),
                        [&](const QString& name) { return QFileInfo::exists(base + "/" + name.section('/', 0, 0)); });
  }));
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(base + "/" + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(world.qpath("tmp/Tarnwick-install-SHARED/file")));
}

TEST(LeftoverFolders, ARunningCopysFolderStaysWhenTheTemporaryFolderIsReachedThroughALink) {
  StateWorld world;
  // The settings name the temporary folder through a link (a linked home); the running programs'
  // paths come resolved through it.
  const QString linked = world.qpath("linked-tmp");
  ASSERT_EQ(::symlink(qPrintable(world.qpath("tmp")), qPrintable(linked)), 0);
  const QString base = PrivateTempBase(world.qpath("tmp"));
  const QString own = "Tarnwick-manager-OWN/Tarnwick Manager.app";
  const QString other = "Tarnwick-manager-OTHER/Tarnwick Manager.app";
  for (const QString& copy : {own, other}) MakeFile(base + "/" + copy + "/Contents/MacOS/Tarnwick Manager");
  MakeFile(base + "/Tarnwick-install-LEFT/download.zip");
  world.processes->set({{4242, base + "/" + other, QString::fromStdString(world.settings().bundleId)}});

  auto state = world.makeState([&](ManagerSetup& made) {
    made.settings.tempBase = linked.toStdString();
    // The state's own copy is not in the process list below the other one; it is known only by
    // this path, which is spelled without the link while tempBase goes through it. Comparing the
    // two as plain text would find no match.
    made.managerBundle = base + "/" + own;
  });
  state->started();
  ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(base + "/Tarnwick-install-LEFT"); }));
  EXPECT_TRUE(QFileInfo::exists(base + "/" + own));
  EXPECT_TRUE(QFileInfo::exists(base + "/" + other));
}

// Forks a process that makes a job folder and holds it until told to end; its path arrives first.
struct JobInAnotherProcess {
  JobInAnotherProcess(const QString& tempBase) {
    // The child sends the folder's path through the first pipe. The second carries no data:
    // closing the parent's end is the signal to finish.
    int toParent[2], toChild[2];
    EXPECT_EQ(::pipe(toParent), 0);
    EXPECT_EQ(::pipe(toChild), 0);
    pid = ::fork();
    // Each side closes the ends it does not use. If the child kept its copy of the second pipe's
    // write end, its read would never see the end of the pipe and end() would wait forever.
    if (pid == 0) {
      ::close(toParent[0]);
      ::close(toChild[1]);
      const QByteArray made = MakePrivateTempFolder(tempBase, "Tarnwick-install-").toUtf8() + "\n";
      (void)!::write(toParent[1], made.constData(), static_cast<size_t>(made.size()));
      // This read blocks, and so keeps the process and its hold on the folder alive, until the
      // parent closes its end. Then _exit leaves without running the test program's own clean-up
      // in the child.
      char end = 0;
      (void)!::read(toChild[0], &end, 1);
      ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    tell = toChild[1];
    QByteArray line;
    char c = 0;
    while (::read(toParent[0], &c, 1) == 1 && c != '\n') line.append(c);
    ::close(toParent[0]);
    folder = QString::fromUtf8(line);
  }
  ~JobInAnotherProcess() { end(); }
  void end() {
    if (pid <= 0) return;
    ::close(tell);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Clearing the pid makes a second call do nothing, so the destructor may follow an explicit
    // end().
    pid = 0;
  }
  pid_t pid = 0;
  int tell = -1;
  QString folder;
};

TEST(LeftoverFolders, AFolderWhoseJobRunsInAnotherManagerStaysUntilItsJobEnds) {
  StateWorld world;
  JobInAnotherProcess job(world.qpath("tmp"));
  ASSERT_FALSE(job.folder.isEmpty());
  MakeFile(job.folder + "/download.zip");
  // A job killed in the middle leaves its mark behind, no longer held.
  const QString base = PrivateTempBase(world.qpath("tmp"));
  const QString killed = base + "/Tarnwick-many-KILLED";
  MakeFile(killed + "/.in-use");
  MakeFile(killed + "/build.zip");

  auto first = world.makeState();
  first->started();
  ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(killed); }));
  // The killed job's folder may go first, so the removal gets a little longer to reach the held
  // one before the check.
  statetest::spin(100);
  EXPECT_TRUE(QFileInfo::exists(job.folder + "/download.zip"));

  // end() returns only after the child has exited, so nothing holds the folder when the second
  // state starts.
  job.end();
  auto second = world.makeState();
  second->started();
  EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(job.folder); }));
  EXPECT_TRUE(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
