// An elevator for tests: runs the same command text with "/bin/sh -s" as the test's own user, or
// answers as a dismissed or refused prompt without running anything. Records every request.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "main/platform/installer/Elevator.h"

class ShellElevator final : public Elevator {
 public:
  struct Request {
    std::string command;
    QString prompt;
    AdminAction action = AdminAction::install;
  };

  ElevatedRun run(const std::string& command, const QString& prompt, AdminAction action) override;
  std::vector<Request> requests() const;

  // What the next prompts answer: ran runs the command.
  ElevatedRun::Outcome answer = ElevatedRun::Outcome::ran;
  // What a prompt that does not run the command writes on standard error.
  std::string refusal;
  // When set, only this many lines of the output come back, as from a run that was cut off.
  std::optional<std::size_t> keptLines;

 private:
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};
