#include "support/OwnHome.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {
namespace {

std::string home;
pid_t owner = 0;

void RemoveHome() {
  // A child that ends with exit() instead of _exit() must not take its parent's home away.
  if (home.empty() || ::getpid() != owner) return;
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}

}  // namespace

void UseOwnHome() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") + "/tarnwick-test-home-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("cannot make the tests' own home");
    std::exit(1);
  }
  home = pattern;
  owner = ::getpid();
  std::atexit(RemoveHome);
  const std::string data = home + "/.local/share";
  const std::string config = home + "/.config";
  std::error_code ignored;
  std::filesystem::create_directories(data, ignored);
  std::filesystem::create_directories(config, ignored);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
  ::setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
}

}  // namespace testsupport
