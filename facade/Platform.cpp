#include "facade/Platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "facade/PlacePath.h"

namespace {

// The first bytes of a small system file; empty when it cannot be read. Opened close-on-exec,
// as every descriptor of this program.
std::string ReadSmallFile(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "";
  char buffer[4096];
  ssize_t got = 0;
  do {
    got = ::read(fd, buffer, sizeof buffer);
  } while (got < 0 && errno == EINTR);
  ::close(fd);
  return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsMachineId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return "";
  if (found->pw_dir == nullptr || found->pw_dir[0] != '/') return "";
  return found->pw_dir;
}

// machine-info(5) is an environment-style file: a value may be quoted, with backslash escapes
// inside double quotes.
std::string UnquotedValue(const std::string& value) {
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') return value.substr(1, value.size() - 2);
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string out;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

std::string TWPlatformSupportFolder() {
  std::string base;
  const char* data = std::getenv("XDG_DATA_HOME");
  // The base directory specification says a relative value is to be ignored.
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    base = home + "/.local/share";
  }
  return TWEntryPlaceOf(base + "/Tarnwick");
}

std::string TWPlatformSourceId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    const std::string id = Trimmed(ReadSmallFile(path));
    if (IsMachineId(id)) return id;
  }
  return "";
}

std::string TWPlatformComputerName() {
  const std::string info = ReadSmallFile("/etc/machine-info");
  std::size_t start = 0;
  while (start < info.size()) {
    std::size_t end = info.find('\n', start);
    if (end == std::string::npos) end = info.size();
    const std::string line = Trimmed(info.substr(start, end - start));
    const std::string name = "PRETTY_HOSTNAME=";
    if (line.compare(0, name.size(), name) == 0) {
      const std::string pretty = UnquotedValue(Trimmed(line.substr(name.size())));
      if (!pretty.empty()) return pretty;
    }
    start = end + 1;
  }
  char host[HOST_NAME_MAX + 1] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return "";
  return host;
}

bool TWSecureRandom(unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::getrandom(bytes + done, count - done, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool TWIsFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
