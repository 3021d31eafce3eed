/*
 * Records the request and copies the preset answer under the mutex, then either returns that
 * answer or feeds the command to a shell, with the mutex already released.
 */
#include "main/platform/installer/testing/ShellElevator.h"

ElevatedRun ShellElevator::run(const std::string& command, const QString& prompt, AdminAction action) {
  ElevatedRun::Outcome outcome;
  std::optional<std::size_t> lines;
  std::string errors;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({command, prompt, action});
    outcome = answer;
    lines = keptLines;
    errors = refusal;
  }
  if (outcome != ElevatedRun::Outcome::ran) return {outcome, {}, errors};
  const brindle::ChildResult fed = RunFed({PkexecElevator::kShell, "-s"}, command);
  if (fed.status < 0) return {ElevatedRun::Outcome::failed, {}, fed.errors};
  std::string output = fed.output;
  if (lines) {
    std::size_t end = 0;
    // Moves end past one line break per kept line: for "a\nb\n", keeping 1 gives end 2 and "a\n";
    // keeping 5 runs out of breaks, so the output stays whole.
    for (std::size_t n = 0; n < *lines && end != std::string::npos; ++n) {
      end = output.find('\n', end);
      if (end != std::string::npos) ++end;
    }
    if (end != std::string::npos) output.resize(end);
  }
  return {ElevatedRun::Outcome::ran, output, fed.errors};
}

std::vector<ShellElevator::Request> ShellElevator::requests() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}
