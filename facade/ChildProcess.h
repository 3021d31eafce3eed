// Starting another program: the one way the whole program does it, with exactly the given
// arguments and no shell in between.
#pragma once

#include <string>
#include <vector>

namespace brindle {

// Where one of the child's standard streams goes.
enum class ChildStream {
  inherited,  // shared with this process
  discarded,  // the null device
  piped,      // standard input: fed from `input`, then closed; output and errors: kept
};

struct ChildRun {
  std::vector<std::string> arguments;  // the program's absolute path first
  ChildStream in = ChildStream::inherited;
  std::string input;
  ChildStream out = ChildStream::inherited;
  ChildStream errors = ChildStream::inherited;
  int deadlineMs = -1;  // when 0 or more, a child still running after that long is killed
};

struct ChildResult {
  // The exit status; -1 when the program could not start, did not exit normally or was killed
  // at the deadline.
  int status = -1;
  std::string output;
  std::string errors;
};

// Starts the program and waits until it ends; the input is written while the outputs are read,
// so no side blocks another.
ChildResult RunChild(const ChildRun& run);

// Starts the program in a session of its own, no child of this process (it lives on when this
// process ends, and nobody waits for it); whether it started.
bool StartChildDetached(const std::vector<std::string>& arguments);

}  // namespace brindle
