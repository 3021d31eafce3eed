// An install cut off by SIGKILL at every file-changing step of the real placing path (with the
// user's rights, and through the elevated script), then recovered as at the next start: no
// plug-in copy is ever lost, and the install record names the copy in place.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <set>

#include "support/trees/IllustratorTrees.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

// System calls that change the file system or start a tool that does (x86-64 numbers).
bool ChangesFiles(const __ptrace_syscall_info& info) {
#if defined(__x86_64__)
  const auto number = static_cast<long>(info.entry.nr);
  for (const long changing : {SYS_mkdir, SYS_mkdirat, SYS_rename, SYS_renameat, SYS_renameat2, SYS_unlink, SYS_unlinkat,
                              SYS_rmdir, SYS_symlink, SYS_symlinkat, SYS_clone, SYS_clone3, SYS_vfork}) {
    if (number == changing) return true;
  }
  return number == SYS_openat && (info.entry.args[2] & O_CREAT) != 0;
#else
  (void)info;
  return false;
#endif
}

// How a traced run ended.
struct TracedRun {
  bool killed = false;  // killed at the chosen step
  int steps = 0;        // file-changing steps it reached
  bool ok = false;      // finished and reported success
};

// Runs `work` in a child process, itself and every process it starts traced system call by
// system call, and kills them all with SIGKILL on entering their `killAt`-th file-changing call,
// counted across all of them (never when killAt is 0). Returns once every one has ended.
TracedRun RunKilledAt(int killAt, const std::function<bool()>& work) {
  TracedRun run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    bool ok = false;
    try {
      ok = work();
    } catch (...) {
    }
    ::_exit(ok ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK | PTRACE_O_TRACECLONE |
               PTRACE_O_TRACEEXEC);
  ::ptrace(PTRACE_SYSCALL, child, nullptr, 0);
  std::set<pid_t> known = {child};
  std::size_t live = 1;
  while (live > 0) {
    const pid_t pid = ::waitpid(-1, &status, __WALL);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (pid == child) run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      if (known.erase(pid) > 0) --live;
      continue;
    }
    if (!WIFSTOPPED(status)) continue;
    int deliver = 0;
    if (known.insert(pid).second) {
      ++live;  // a new process; its first stop is the tracer's, not a signal to pass on
    } else if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY && ChangesFiles(info) && ++run.steps == killAt) {
        ::kill(-child, SIGKILL);
        run.killed = true;
      }
    } else if ((status >> 16) == 0) {
      deliver = WSTOPSIG(status);  // a real signal; fork, clone and exec stops pass nothing
    }
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, deliver);
  }
  // Anything left was handed to this process: wait until it is done.
  while (::waitpid(-1, &status, __WALL) > 0 || errno == EINTR) {
  }
  return run;
}

class InterruptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if !defined(__x86_64__)
    GTEST_SKIP() << "counts x86-64 system calls";
#endif
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  void TearDown() override { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

// Kills the install at each step in turn, recovers as the next start does, and checks that a
// plug-in copy is never lost: the old copy is in place, or in the backup with the new one in
// place; or, where recovery may not write the plug-ins folder, in the backup.
void KillAtEveryStep(bool elevated) {
  int step = 1;
  for (; step < 2000; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    PlacingWorld world;
    const IllustratorApp app = world.illustrator("2026");
    PlacingWorld::copyIn(app.pluginsFolder(), "old");
    PlacingWorld::copyIn(world.backup(app.name) + "/1", "older");
    // The old copy came from an earlier install of the manager, which recorded it.
    world.installer.core.recordInstallOf(app.name.toStdString(), app.appURL.toStdString(),
                                         (app.pluginsFolder() + "/Tarnwick.aip").toStdString(), "1.0.0", "");
    if (elevated) world.access->lock(app.pluginsFolder());
    const Installer::Prepared build = world.build(app);

    const TracedRun run = RunKilledAt(step, [&] {
      world.installer.record(build, world.installer.place(build.bundle, app, build.folder));
      return true;
    });
    world.installer.recoverInterrupted(app);

    const QString inPlace = LabelOf(app.pluginsFolder() + "/Tarnwick.aip");
    const QString backedUp = LabelOf(world.backup(app.name) + "/1/Tarnwick.aip");
    EXPECT_FALSE(Exists(world.backup(app.name) + ".incoming"));
    if (inPlace == "new") {
      EXPECT_EQ(backedUp, "old");
    } else if (inPlace == "old") {
      EXPECT_EQ(backedUp, "older");
    } else {
      EXPECT_TRUE(elevated && inPlace.isEmpty()) << "in place: '" << inPlace.toStdString() << "'";
      EXPECT_EQ(backedUp, "old") << "set aside, kept in the backup";
    }
    const QStringList copies = app.copies();
    EXPECT_LE(copies.size(), 1) << copies.join(", ").toStdString();
    const std::optional<brindle::InstallRecord> record = world.recordOf(app);
    if (inPlace.isEmpty()) {
      EXPECT_FALSE(record.has_value());
    } else {
      EXPECT_TRUE(record.has_value()) << "no record of the copy in place";
      EXPECT_EQ(record.value_or(brindle::InstallRecord{}).path, (app.pluginsFolder() + "/Tarnwick.aip").toStdString());
      EXPECT_EQ(record.value_or(brindle::InstallRecord{}).version, inPlace == "new" ? "2.1.0" : "1.0.0");
    }
    if (!elevated) {
      EXPECT_FALSE(Exists(app.pluginsFolder() + "/.Tarnwick.aip.part"));
    }
    if (::testing::Test::HasFailure()) return;
    if (!run.killed) {
      EXPECT_TRUE(run.ok);
      EXPECT_EQ(inPlace, "new");
      break;
    }
  }
  EXPECT_GT(step, 5) << "the install has several steps";
  EXPECT_LT(step, 2000) << "the install finished once it was left alone";
}

TEST_F(InterruptedTest, AnInstallWithTheUsersRightsKilledAtAnyStepLosesNoPlugin) { KillAtEveryStep(false); }

// A manager of the given version whose program is there.
QString MakeManagerCopy(const QString& app, const QString& version) {
  trees::MakeIllustratorApp(app, {{"CFBundleIdentifier", "app.tarnwick.manager"},
                                  {"CFBundleExecutable", "Tarnwick Manager"},
                                  {"CFBundleShortVersionString", version}});
  QFile program(app + "/Contents/MacOS/Tarnwick Manager");
  EXPECT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return app;
}

// The manager's copy replaced, cut off at each step in turn, then the start's look at its place:
// a whole manager, old or new, is always in the place afterwards.
TEST_F(InterruptedTest, AManagerCopyCutOffAtAnyStepLeavesAWholeManagerInItsPlace) {
  enum class Way { plain, elevated, immovable };
  for (const Way way : {Way::plain, Way::elevated, Way::immovable}) {
    const bool elevated = way == Way::elevated;
    SCOPED_TRACE(elevated                ? "behind the prompt"
                 : way == Way::immovable ? "in a folder neither exchange nor rename can move"
                                         : "with the user's rights");
    int step = 1;
    for (; step < 2000; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      PlacingWorld world;
      const QString place = Q(world.root / "opt/Tarnwick Manager.app");
      MakeManagerCopy(place, "1.0.0");
      world.installer.managerBundle = MakeManagerCopy(Q(world.root / "new/Tarnwick Manager.app"), "2.0.0");
      if (elevated) world.access->lock(Q(world.root / "opt"));
      if (way == Way::immovable) {
        world.installer.exchangeNames = [](const std::string&, const std::string&) { return EXDEV; };
        world.installer.renameNames = [place = place.toStdString()](const std::string& from, const std::string& to) {
          return from == place || to == place ? EXDEV : Installer::RenameNames(from, to);
        };
      }

      const TracedRun run = RunKilledAt(step, [&] { return !world.installer.placeManager(place); });
      Installer::restoreManager(place, "app.tarnwick.manager");

      const QString version = IllustratorApp::bundleVersion(place);
      EXPECT_TRUE(version == "1.0.0" || version == "2.0.0") << "in place: '" << version.toStdString() << "'";
      EXPECT_TRUE(QFileInfo(place + "/Contents/MacOS/Tarnwick Manager").isExecutable());
      if (::testing::Test::HasFailure()) return;
      if (!run.killed) {
        EXPECT_TRUE(run.ok);
        EXPECT_EQ(version, "2.0.0");
        break;
      }
    }
    EXPECT_LT(step, 2000) << "the copy finished once it was left alone";
  }
}

TEST_F(InterruptedTest, AnElevatedInstallKilledAtAnyStepLosesNoPlugin) { KillAtEveryStep(true); }

}  // namespace
}  // namespace placing
