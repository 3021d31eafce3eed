#include "core/encoding/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace brindle {
namespace {

// A zero byte would cut the path short at the system call and so name another file.
bool IsUsablePath(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes the folder and its missing parents (0755). Folders that already exist keep their modes.
bool MakeFolders(const std::string& path, mode_t mode) {
  if (path.empty()) return false;
  if (IsFolder(path)) return true;
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash), 0755)) return false;
  if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
  // mkdir's mode is narrowed by the umask; set it exactly. Only a folder is touched: something
  // else standing at the path (a plain file, say) must keep its own mode.
  if (!IsFolder(path)) return false;
  ::chmod(path.c_str(), mode);
  return true;
}

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A write that makes no progress would loop for ever; treat it as a failure.
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool MakePrivateFolder(const std::string& path) {
  if (!IsUsablePath(path)) return false;
  if (!MakeFolders(path, 0700)) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // Another user's folder is not ours to change; its owner chose its mode.
  if (info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700) ::chmod(path.c_str(), 0700);
  return true;
}

bool IsOwnPrivateFolder(const std::string& path) {
  if (!IsUsablePath(path)) return false;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, FileReaders readers) {
  if (!IsUsablePath(path)) return false;
  std::vector<char> temporary(path.begin(), path.end());
  const char suffix[] = ".XXXXXX";
  temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);  // includes the final zero
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  ::fchmod(fd, readers == FileReaders::everyone ? 0644 : 0600);
  bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temporary.data(), path.c_str()) == 0) return true;
  ::unlink(temporary.data());
  return false;
}

}  // namespace brindle
