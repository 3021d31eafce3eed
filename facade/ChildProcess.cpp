#include "facade/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <utility>

extern char** environ;

namespace brindle {
namespace {

using Clock = std::chrono::steady_clock;

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Both ends of one pipe for a stream that is piped; none for the others.
struct Pipe {
  int read = -1;
  int write = -1;
  bool open(ChildStream stream, bool isInput) {
    if (stream != ChildStream::piped) return true;
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    read = ends[0];
    write = ends[1];
    // This process's end never blocks: a write larger than the pipe holds would wait for a
    // child that is itself waiting to have its output read.
    const int own = isInput ? write : read;
    return fcntl(own, F_SETFL, fcntl(own, F_GETFL) | O_NONBLOCK) == 0;
  }
  ~Pipe() {
    CloseIfOpen(read);
    CloseIfOpen(write);
  }
};

void Route(posix_spawn_file_actions_t& actions, ChildStream stream, int childEnd, int target, int nullMode) {
  if (stream == ChildStream::discarded) posix_spawn_file_actions_addopen(&actions, target, "/dev/null", nullMode, 0);
  if (stream == ChildStream::piped) posix_spawn_file_actions_adddup2(&actions, childEnd, target);
}

// Appends what is waiting on `fd` to `text`; closes it at its end.
void ReadSome(int& fd, std::string& text) {
  char buffer[16384];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    CloseIfOpen(fd);
  }
}

// Milliseconds left until the deadline (-1: none); 0 once it has passed.
int Left(const std::optional<Clock::time_point>& deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Feeds the input and reads both outputs, then waits for the child to end; false when the
// deadline came first.
bool Exchange(int in, int out, int err, int child, const ChildRun& run, ChildResult& result,
              const std::optional<Clock::time_point>& deadline) {
  std::size_t written = 0;
  if (in >= 0 && run.input.empty()) CloseIfOpen(in);
  while (out >= 0 || err >= 0 || in >= 0) {
    // A closed descriptor is -1, which poll passes over.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
    const int count = poll(fds, 3, Left(deadline));
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (in >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = write(in, run.input.data() + written, run.input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == run.input.size()) CloseIfOpen(in);
    }
    if (out >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadSome(out, result.output);
    if (err >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadSome(err, result.errors);
  }
  const bool drained = out < 0 && err < 0 && in < 0;
  CloseIfOpen(in);
  CloseIfOpen(out);
  CloseIfOpen(err);
  if (!drained) return false;
  if (!deadline) return true;
  // The outputs are closed; the child may still run.
  // Through syscall: glibc 2.36 declares pidfd_open without C linkage for C++.
  const int ending = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (ending < 0) return true;
  pollfd end{ending, POLLIN, 0};
  int ended = 0;
  do {
    ended = poll(&end, 1, Left(deadline));
  } while (ended < 0 && errno == EINTR);
  close(ending);
  return ended != 0;
}

}  // namespace

ChildResult RunChild(const ChildRun& run) {
  ChildResult result;
  if (run.arguments.empty()) return result;
  Pipe in, out, err;
  if (!in.open(run.in, true) || !out.open(run.out, false) || !err.open(run.errors, false)) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  Route(actions, run.in, in.read, STDIN_FILENO, O_RDONLY);
  Route(actions, run.out, out.write, STDOUT_FILENO, O_WRONLY);
  Route(actions, run.errors, err.write, STDERR_FILENO, O_WRONLY);
  // The child gets its three streams and nothing else: a library's descriptor opened without
  // close-on-exec (libcurl's wake-up pair, say) stays with this process.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::vector<char*> argv;
  for (const std::string& argument : run.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The child starts with SIGPIPE's default action, whatever this process does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  CloseIfOpen(in.read);
  CloseIfOpen(out.write);
  CloseIfOpen(err.write);
  if (started != 0) return result;

  std::optional<Clock::time_point> deadline;
  if (run.deadlineMs >= 0) deadline = Clock::now() + std::chrono::milliseconds(run.deadlineMs);
  // A child that stops reading must not end this process with SIGPIPE; the write then fails.
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  const bool inTime = Exchange(std::exchange(in.write, -1), std::exchange(out.read, -1), std::exchange(err.read, -1),
                               child, run, result, deadline);
  // Take a SIGPIPE this thread caused before unblocking, so it is not delivered afterwards.
  timespec none{0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (!inTime) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) == -1) {
    if (errno != EINTR) return result;
  }
  if (inTime && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

bool StartChildDetached(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The program's start is reported through a pipe that its exec closes: an errno when it failed.
  int report[2] = {-1, -1};
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  // Only calls safe after fork in a threaded process run between fork and exec.
  const pid_t middle = fork();
  if (middle < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (middle == 0) {
    setsid();
    const pid_t program = fork();
    if (program < 0) {
      const int failed = errno;
      (void)!write(report[1], &failed, sizeof failed);
      _exit(127);
    }
    if (program > 0) _exit(0);  // the program's parent ends at once: nobody is left to wait for it
    struct sigaction fresh {};
    fresh.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &fresh, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Only the three streams reach the program; the report pipe closes at the exec as before.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execve(argv[0], argv.data(), environ);
    const int failed = errno;
    (void)!write(report[1], &failed, sizeof failed);
    _exit(127);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(middle, &status, 0) == -1 && errno == EINTR) {
  }
  int failed = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &failed, sizeof failed);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return got == 0;
}

}  // namespace brindle
