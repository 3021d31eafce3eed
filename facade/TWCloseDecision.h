// Whether the window may close and the application quit now.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The long job running now: 0 none, 1 install, 2 update, 3 removal.
using TWBusyWork = std::int32_t;

class TWCloseDecision {
 public:
  TWCloseDecision(bool allowed, std::string line) : allowed_(allowed), line_(std::move(line)) {}

  bool allowed() const { return allowed_; }
  const std::string& line() const { return line_; }  // why not; empty when allowed

 private:
  bool allowed_;
  std::string line_;
};
