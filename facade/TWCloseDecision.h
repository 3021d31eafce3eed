// Whether the window may close and the application quit now.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/screens/CloseDecision.h"

// The long job running now, by the core's names: none, install, update, removal.
using TWBusyWork = brindle::BusyWork;
using brindle::kBusyInstall;
using brindle::kBusyNothing;
using brindle::kBusyRemoval;
using brindle::kBusyUpdate;

class TWCloseDecision {
 public:
  TWCloseDecision(bool allowed, std::string line) : allowed_(allowed), line_(std::move(line)) {}

  bool allowed() const { return allowed_; }
  const std::string& line() const { return line_; }  // why not; empty when allowed

 private:
  bool allowed_;
  std::string line_;
};
