// Times TWManagerCore::sha256OfFile against "openssl dgst -sha256" and "sha256sum" on the same
// 200 MB file, in the same run, and prints the ratios. Each tool runs a few times and its best
// time counts, after one warm-up pass that brings the file into the page cache.
//
// A benchmark, not a test: it checks that the three digests agree and reports times; it never
// judges them.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "facade/TWManagerCore.h"

extern char** environ;

namespace {

constexpr std::size_t kFileBytes = 200u * 1024 * 1024;
constexpr int kRuns = 3;

// A private folder under the temporary path, removed with its file when the value goes.
class TempFile {
 public:
  TempFile() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/sha256bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    path_ = folder_ + "/data.bin";
  }
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
    if (!folder_.empty()) ::rmdir(folder_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// Fills the file with pseudo-random bytes (xorshift), so nothing can shortcut the digest.
bool WriteData(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<std::uint64_t> block(1 << 17);  // 1 MiB
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  bool ok = true;
  for (std::size_t written = 0; ok && written < kFileBytes; written += block.size() * sizeof block[0]) {
    for (std::uint64_t& word : block) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      word = state;
    }
    ok = std::fwrite(block.data(), sizeof block[0], block.size(), file) == block.size();
  }
  return std::fclose(file) == 0 && ok;
}

// Runs a program (found on PATH, no shell) and gives the first word of its output, or nothing
// when it could not run or failed.
std::optional<std::string> FirstWordOf(const std::vector<std::string>& argv) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  ::close(pipeEnds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  // "SHA2-256(path)= <hex>" from openssl, "<hex>  path" from sha256sum.
  const std::size_t equals = output.find("= ");
  const std::size_t start = equals == std::string::npos ? 0 : equals + 2;
  const std::size_t end = output.find_first_of(" \n", start);
  return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

struct Timing {
  std::string name;
  double seconds = 0;  // best of the runs; 0 when the tool did not run
  std::string digest;
};

Timing Measure(const std::string& name, const std::function<std::optional<std::string>()>& run) {
  Timing timing{name, 0, ""};
  if (const auto warm = run()) {
    timing.digest = *warm;
  } else {
    return timing;
  }
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const auto digest = run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!digest) return Timing{name, 0, ""};
    if (timing.seconds == 0 || took.count() < timing.seconds) timing.seconds = took.count();
  }
  return timing;
}

}  // namespace

int main() {
  const TempFile file;
  if (file.path().empty() || !WriteData(file.path())) {
    std::fprintf(stderr, "sha256bench: could not write the temporary file\n");
    return 1;
  }
  const std::string& path = file.path();
  const std::vector<Timing> timings = {
      Measure("sha256OfFile", [&] { return TWManagerCore::sha256OfFile(path); }),
      Measure("openssl dgst -sha256",
              [&] {
                return FirstWordOf({"openssl", "dgst", "-sha256", path});
              }),
      Measure("sha256sum",
              [&] {
                return FirstWordOf({"sha256sum", path});
              }),
  };

  const Timing& ours = timings[0];
  if (ours.seconds == 0) {
    std::fprintf(stderr, "sha256bench: sha256OfFile could not read the file\n");
    return 1;
  }
  const double megabytes = static_cast<double>(kFileBytes) / (1024.0 * 1024.0);
  std::printf("%.0f MB, best of %d runs each\n", megabytes, kRuns);
  int status = 0;
  for (const Timing& timing : timings) {
    if (timing.seconds == 0) {
      std::printf("  %-22s did not run\n", timing.name.c_str());
      continue;
    }
    const bool agrees = timing.digest == ours.digest;
    if (!agrees) status = 1;
    std::printf("  %-22s %7.3f s  %7.0f MB/s  %5.2fx the time of sha256OfFile%s\n", timing.name.c_str(), timing.seconds,
                megabytes / timing.seconds, timing.seconds / ours.seconds, agrees ? "" : "  (DIGEST DIFFERS)");
  }
  return status;
}
