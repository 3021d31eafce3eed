#include "main/platform/installer/Elevator.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace {

// A starter counts only when root owns it and nobody else may change it.
bool TrustedStarter(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == 0 && (info.st_mode & 022) == 0;
}

void CloseBoth(int pipe[2]) {
  if (pipe[0] >= 0) ::close(pipe[0]);
  if (pipe[1] >= 0) ::close(pipe[1]);
}

// Appends what is waiting on `fd` to `text`; closes it and sets it to -1 at its end.
void ReadSome(int& fd, std::string& text) {
  char buffer[16384];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    ::close(fd);
    fd = -1;
  }
}

// Writes the input and reads both outputs at the same time, so no side can block another.
void Exchange(int in, int out, int err, const std::string& input, FedRun& result) {
  std::size_t written = 0;
  if (input.empty()) {
    ::close(in);
    in = -1;
  }
  while (out >= 0 || err >= 0) {
    // A closed descriptor is -1, which poll passes over.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
    const int count = ::poll(fds, 3, -1);
    if (count < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (in >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = ::write(in, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) {
        ::close(in);
        in = -1;
      }
    }
    if (out >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadSome(out, result.output);
    if (err >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) ReadSome(err, result.errors);
  }
  for (const int fd : {in, out, err}) {
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

std::shared_ptr<Elevator> Elevator::system() { return std::make_shared<PkexecElevator>(); }

std::vector<std::string> PkexecElevator::commandLine(bool removing) {
  const char* starter = removing ? kRemoveStarter : kInstallStarter;
  if (TrustedStarter(starter)) return {kPkexec, kShell, starter};
  return {kPkexec, kShell, "-s"};
}

ElevatedRun PkexecElevator::run(const std::string& command, const QString&, bool removing) {
  const FedRun fed = RunFeeding(commandLine(removing), command);
  if (fed.status == kDismissed) return {ElevatedRun::Outcome::cancelled, {}, fed.errors};
  if (fed.status == kNotAuthorised || fed.status < 0) return {ElevatedRun::Outcome::failed, {}, fed.errors};
  return {ElevatedRun::Outcome::ran, fed.output, fed.errors};
}

FedRun RunFeeding(const std::vector<std::string>& arguments, const std::string& input) {
  FedRun result;
  if (arguments.empty()) return result;
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    CloseBoth(in);
    CloseBoth(out);
    CloseBoth(err);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (started != 0) {
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    return result;
  }
  // A child that stops reading must not end this process with SIGPIPE; the write then fails.
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  Exchange(in[1], out[0], err[0], input, result);
  // Take a SIGPIPE this thread caused before unblocking, so it is not delivered afterwards.
  timespec none{0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  int status = 0;
  while (::waitpid(child, &status, 0) == -1) {
    if (errno != EINTR) return result;
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}
