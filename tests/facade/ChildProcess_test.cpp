#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/encoding/PrivateFiles.h"
#include "facade/ChildProcess.h"
#include "facade/PosixInstallFileSystem.h"
#include "support/RealTrees.h"
#include "support/WaitBound.h"

extern char** environ;

namespace brindle {
namespace {

using Stream = ChildStream;

ChildRun Spec(std::vector<std::string> arguments, Stream out, Stream errors = Stream::inherited,
              std::optional<std::string> input = std::nullopt, int deadlineMs = -1) {
  ChildRun run;
  run.arguments = std::move(arguments);
  run.out = out;
  run.errors = errors;
  if (input) {
    run.in = Stream::piped;
    run.input = *input;
  }
  run.deadlineMs = deadlineMs;
  return run;
}

TEST(ChildProcess, FeedsTheInputAndKeepsWhatThePipedStreamsCarry) {
  const std::string large(1 << 20, 'x');  // more than a pipe holds, both ways at once
  const struct {
    const char* what;
    ChildRun run;
    ChildResult expected;
  } cases[] = {
      {"exit status and both outputs",
       Spec({"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, Stream::piped, Stream::piped),
       {3, "out\n", "err\n"}},
      {"input fed while the output is read",
       Spec({"/bin/cat"}, Stream::piped, Stream::inherited, large),
       {0, large, ""}},
      {"discarded output", Spec({"/bin/echo", "gone"}, Stream::discarded), {0, "", ""}},
      {"arguments as they are, no shell", Spec({"/bin/echo", "$HOME; `id`"}, Stream::piped), {0, "$HOME; `id`\n", ""}},
      {"a program that is not there", Spec({"/nonexistent/tool"}, Stream::piped), {-1, "", ""}},
      {"killed at its deadline",
       Spec({"/bin/sleep", "30"}, Stream::piped, Stream::inherited, std::nullopt, 50),
       {-1, "", ""}},
  };
  for (const auto& c : cases) {
    const ChildResult result = RunChild(c.run);
    EXPECT_EQ(result.status, c.expected.status) << c.what;
    EXPECT_EQ(result.output, c.expected.output) << c.what;
    EXPECT_EQ(result.errors, c.expected.errors) << c.what;
  }
}

// The manager ignores SIGPIPE; what it starts gets the default action back, as from any shell: a
// writer into a pipe whose reader ended stops quietly.
TEST(ChildProcess, AProgramStartsWithTheDefaultActionForSigpipeWhateverThisProcessDoes) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  const ChildResult result = RunChild(Spec({"/bin/sh", "-c", "yes | head -c 1"}, Stream::piped, Stream::piped));
  sigaction(SIGPIPE, &previous, nullptr);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "y");
  EXPECT_EQ(result.errors, "");
}

TEST(ChildProcess, ADetachedProgramRunsOnItsOwnAndAMissingOneIsReported) {
  realtrees::TempRoot root;
  ASSERT_TRUE(root.ok());
  const std::string mark = root / "ran";
  EXPECT_FALSE(StartChildDetached({"/nonexistent/tool"}));
  ASSERT_TRUE(
      StartChildDetached({"/bin/sh", "-c", "echo \"$PPID\" > \"$1.part\" && mv \"$1.part\" \"$1\"", "sh", mark}));
  const auto bound = std::chrono::steady_clock::now() + testsupport::WaitBound();
  while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < bound) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream file(mark);
  long long parent = 0;
  ASSERT_TRUE(file >> parent) << "the detached program did not run";
  EXPECT_NE(parent, static_cast<long long>(getpid())) << "not a child of this process";
}

// The descriptors this process holds that a program it starts would keep: those without
// close-on-exec (what the test runner handed down, say).
std::set<int> HandedDown() {
  std::set<int> open;
  DIR* listing = opendir("/proc/self/fd");
  if (listing == nullptr) return open;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::stoi(entry->d_name);
    const int flags = fcntl(fd, F_GETFD);
    if (fd != dirfd(listing) && flags >= 0 && (flags & FD_CLOEXEC) == 0) open.insert(fd);
  }
  closedir(listing);
  return open;
}

std::set<int> Numbers(const std::string& text) {
  std::set<int> numbers;
  std::istringstream in(text);
  for (int number = 0; in >> number;) numbers.insert(number);
  return numbers;
}

std::string ReadWhenThere(const std::string& path) {
  for (int wait = 0; wait < 1000 && !std::filesystem::exists(path); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// What a started program holds beyond `allowed`. The program is ls listing its own descriptors,
// one of which is its open listing: one more than it was given.
std::set<int> Beyond(const std::set<int>& allowed, const std::string& listing) {
  std::set<int> beyond;
  for (const int fd : Numbers(listing)) {
    if (!allowed.contains(fd)) beyond.insert(fd);
  }
  return beyond;
}

const std::vector<std::string> kList{"/bin/ls", "/proc/self/fd"};

// Starts the listing detached; it writes into `out` and renames, so that it is read whole.
std::string ListDetached(const std::string& out) {
  const std::string script = "/bin/ls /proc/self/fd > \"$1.part\" && mv \"$1.part\" \"$1\"";
  if (!StartChildDetached({"/bin/sh", "-c", script, "sh", out})) return "not started";
  return ReadWhenThere(out);
}

// Writes files and removes folders on a thread of its own until it goes out of scope.
class BusyWriter {
 public:
  explicit BusyWriter(const std::string& folder)
      : thread_([this, folder] {
          const std::string contents(256 * 1024, 'x');
          PosixInstallFileSystem files;
          while (!stop_) {
            WritePrivateFileAtomically(folder + "/private.json", contents);
            WriteReadableFileAtomically(folder + "/readable.desktop", contents);
            files.MakeFolders(folder + "/tree/a/b/c");
            files.Remove(folder + "/tree");
          }
        }) {}
  ~BusyWriter() {
    stop_ = true;
    thread_.join();
  }
  BusyWriter(const BusyWriter&) = delete;
  BusyWriter& operator=(const BusyWriter&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Three ways a program gets started: this program's own start, waited for or detached, and a
// plain start that closes nothing (as a library starts one: the desktop's opener, say). While
// another thread writes files and removes folders, a program started any way holds only its
// standard streams and what this process handed down on purpose: no descriptor the writing has
// open at that moment.
TEST(ChildProcess, AProgramStartedWhileFilesAreWrittenHoldsOnlyItsStreams) {
  realtrees::TempRoot root;
  ASSERT_TRUE(root.ok());
  const std::set<int> streams{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
  std::set<int> handedDown = streams;
  for (const int fd : HandedDown()) handedDown.insert(fd);
  ASSERT_TRUE(std::filesystem::create_directory(root / "busy"));
  const BusyWriter writer(root / "busy");

  const struct {
    const char* how;
    std::function<std::string(int)> listing;  // what the started program printed
    bool closesTheRest;                       // the start itself closes what was handed down
  } starts[] = {
      {"waited for", [](int) { return RunChild(Spec(kList, Stream::piped)).output; }, true},
      {"detached", [&](int round) { return ListDetached(root / ("detached-" + std::to_string(round))); }, true},
      {"by a plain start",
       [&](int round) {
         const std::string out = root / ("plain-" + std::to_string(round));
         posix_spawn_file_actions_t actions;
         posix_spawn_file_actions_init(&actions);
         posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         const char* argv[] = {kList[0].c_str(), kList[1].c_str(), nullptr};
         pid_t pid = 0;
         const int started = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
         posix_spawn_file_actions_destroy(&actions);
         int status = 0;
         if (started != 0 || waitpid(pid, &status, 0) != pid) return std::string("not started");
         return ReadWhenThere(out);
       },
       false},
  };
  for (const auto& start : starts) {
    const std::set<int>& allowed = start.closesTheRest ? streams : handedDown;
    for (int round = 0; round < 25; ++round) {
      const std::string listing = start.listing(round);
      ASSERT_FALSE(Numbers(listing).empty()) << start.how << ": " << listing;
      ASSERT_LE(Beyond(allowed, listing).size(), 1u) << start.how << " (round " << round << ") holds " << listing;
    }
  }
}

// A descriptor this process holds without close-on-exec (as a library may open one) stays here.
TEST(ChildProcess, AProgramThisProcessStartsGetsNoDescriptorButItsStreams) {
  realtrees::TempRoot root;
  ASSERT_TRUE(root.ok());
  const int kept = open((root / "held").c_str(), O_WRONLY | O_CREAT, 0600);  // no close-on-exec
  ASSERT_GE(kept, 0);
  const std::set<int> streams{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
  const std::string waited = RunChild(Spec(kList, Stream::piped)).output;
  const std::string detached = ListDetached(root / "detached");
  close(kept);
  for (const std::string& listing : {waited, detached}) {
    EXPECT_FALSE(Numbers(listing).empty()) << listing;
    EXPECT_LE(Beyond(streams, listing).size(), 1u) << listing;
  }
}

}  // namespace
}  // namespace brindle
