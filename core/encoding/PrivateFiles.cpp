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

// The folder a file's name stands in, so that the name itself can be flushed to disk.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's entries (a rename in it) to disk. A folder whose file system cannot
// flush a folder at all answers EINVAL; there is nothing more to do then.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  return ::close(fd) == 0 && synced;
}

// The temporary file is opened close-on-exec: a child another thread starts meanwhile must not
// keep it. Every step is checked; the new name is made durable before the answer is true.
bool WriteAtomically(const std::string& path, const std::string& contents, mode_t mode) {
  if (!IsUsablePath(path)) return false;
  std::vector<char> temporary(path.begin(), path.end());
  const char suffix[] = ".XXXXXX";
  temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);  // includes the final zero
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok || ::rename(temporary.data(), path.c_str()) != 0) {
    ::unlink(temporary.data());
    return false;
  }
  return SyncFolder(FolderOf(path));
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

bool WritePrivateFileAtomically(const std::string& path, const std::string& contents) {
  return WriteAtomically(path, contents, 0600);
}

bool WriteReadableFileAtomically(const std::string& path, const std::string& contents) {
  return WriteAtomically(path, contents, 0644);
}

}  // namespace brindle
