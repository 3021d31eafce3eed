// An install cut off by SIGKILL at every file-changing step of the real placing path, then
// recovered as at the next start: a plug-in is always in place and no copy is ever lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

// System calls that change the file system or start a tool that does (x86-64 numbers).
bool ChangesFiles(const __ptrace_syscall_info& info) {
#if defined(__x86_64__)
  const auto number = static_cast<long>(info.entry.nr);
  for (const long changing : {SYS_mkdir, SYS_mkdirat, SYS_rename, SYS_renameat, SYS_renameat2, SYS_unlink,
                              SYS_unlinkat, SYS_rmdir, SYS_clone, SYS_clone3, SYS_vfork}) {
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

// Runs `work` in a child process traced system call by system call, and kills it with SIGKILL
// on entering its `killAt`-th file-changing call (never when killAt is 0). Tools the child
// started are waited for too, so nothing changes the folders after this returns.
TracedRun RunKilledAt(int killAt, const std::function<bool()>& work) {
  TracedRun run;
  const pid_t child = ::fork();
  if (child == 0) {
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
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int deliver = 0;
  while (true) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, deliver);
    deliver = 0;
    if (::waitpid(child, &status, 0) < 0) break;
    if (WIFEXITED(status)) {
      run.ok = WEXITSTATUS(status) == 0;
      break;
    }
    if (WIFSIGNALED(status)) break;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      deliver = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || !ChangesFiles(info)) continue;
    if (++run.steps == killAt) {
      ::kill(child, SIGKILL);
      run.killed = true;
    }
  }
  // Tools the child left running were handed to this process: wait until they are done.
  while (::waitpid(-1, &status, 0) > 0 || errno == EINTR) {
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

TEST_F(InterruptedTest, AnInstallKilledAtAnyStepAndRecoveredLosesNoPlugin) {
  int step = 1;
  for (; step < 400; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    PlacingWorld world;
    const IllustratorApp app = world.illustrator("2026");
    PlacingWorld::copyIn(app.pluginsFolder(), "old");
    PlacingWorld::copyIn(world.backup(app.name) + "/1", "older");
    const Installer::Prepared build = world.build(app);

    const TracedRun run = RunKilledAt(step, [&] {
      world.installer.record(build, world.installer.place(build.bundle, app, build.folder));
      return true;
    });
    // The next start recovers every Illustrator first.
    world.installer.recoverInterrupted(app);

    const QString inPlace = LabelOf(app.pluginsFolder() + "/Tarnwick.aip");
    ASSERT_TRUE(inPlace == "old" || inPlace == "new") << "in place: '" << inPlace.toStdString() << "'";
    EXPECT_EQ(app.copies(), QStringList{app.pluginsFolder() + "/Tarnwick.aip"});
    EXPECT_FALSE(Exists(world.backup(app.name) + ".incoming"));
    // The copy that is not in place is the backup: the one the install replaced, or the older one.
    EXPECT_EQ(LabelOf(world.backup(app.name) + "/1/Tarnwick.aip"), inPlace == "new" ? "old" : "older");
    if (!run.killed) {
      EXPECT_TRUE(run.ok);
      EXPECT_EQ(inPlace, "new");
      break;
    }
  }
  EXPECT_GT(step, 5) << "the install has several steps";
  EXPECT_LT(step, 400) << "the install finished once it was left alone";
}

}  // namespace
}  // namespace placing
