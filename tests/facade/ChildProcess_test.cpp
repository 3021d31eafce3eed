#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "facade/ChildProcess.h"
#include "support/RealTrees.h"
#include "support/WaitBound.h"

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

}  // namespace
}  // namespace brindle
