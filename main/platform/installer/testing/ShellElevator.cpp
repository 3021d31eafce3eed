#include "main/platform/installer/testing/ShellElevator.h"

ElevatedRun ShellElevator::run(const std::string& command, const QString& prompt, bool removing) {
  ElevatedRun::Outcome outcome;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({command, prompt, removing});
    outcome = answer;
  }
  if (outcome != ElevatedRun::Outcome::ran) return {outcome, {}};
  const FedRun fed = RunFeeding({PkexecElevator::kShell, "-s"}, command);
  if (fed.status < 0) return {ElevatedRun::Outcome::failed, {}};
  return {ElevatedRun::Outcome::ran, fed.output};
}

std::vector<ShellElevator::Request> ShellElevator::requests() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}
