// Whether the window may close and the application quit now.
#pragma once

#include <string>
#include <utility>

class TWCloseDecision {
 public:
  TWCloseDecision(bool allowed, std::string line) : allowed_(allowed), line_(std::move(line)) {}

  bool allowed() const { return allowed_; }
  const std::string& line() const { return line_; }  // why not; empty when allowed

 private:
  bool allowed_;
  std::string line_;
};
