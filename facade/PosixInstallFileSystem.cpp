#include "facade/PosixInstallFileSystem.h"

#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/install/InstallScript.h"

extern char** environ;

namespace brindle {
namespace {

bool Usable(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Lexists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// A trailing slash would make lstat, rename and the removal walk follow a symbolic link.
std::string WithoutTrailingSlashes(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() >= 2 && trimmed.back() == '/') trimmed.pop_back();
  return trimmed;
}

int RemoveEntry(const char* path, const struct stat*, int type, struct FTW*) {
  const int failed = type == FTW_DP ? rmdir(path) : unlink(path);
  return failed == 0 ? 0 : 1;  // a non-zero answer stops the walk
}

// A fresh hidden folder beside the item, on its file system; empty when none can be made.
std::string HiddenFolderBeside(const std::string& path) {
  const std::string item = WithoutTrailingSlashes(path);
  const std::size_t slash = item.rfind('/');
  if (slash == std::string::npos) return "";
  std::string folder = item.substr(0, slash) + "/.tarnwick-move-XXXXXX";
  return mkdtemp(folder.data()) != nullptr ? folder : "";
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool RunTool(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) == -1) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool PosixInstallFileSystem::Exists(const std::string& path) { return Usable(path) && Lexists(path); }

bool PosixInstallFileSystem::MakeFolders(const std::string& path) {
  if (!Usable(path)) return false;
  for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
    mkdir(path.substr(0, end).c_str(), 0777);  // the umask decides, as for mkdir -p
  }
  mkdir(path.c_str(), 0777);
  return IsFolder(path);
}

bool PosixInstallFileSystem::Move(const std::string& from, const std::string& to) {
  if (!Usable(from) || !Usable(to) || Exists(to)) return false;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EXDEV) return MoveAcrossFileSystems(from, to);
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: test, then rename.
  return !Exists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// The copy is made in a hidden folder beside `to` and renamed into place, so `to` is either
// whole or absent. The original is then renamed into a hidden folder beside it under a name no
// scan takes for a bundle, and removed from there: when that removal stops part way, the data is
// still whole at `to`, `from` is free for an undo, and what is left lies under the hidden name.
bool PosixInstallFileSystem::MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  const std::string staging = HiddenFolderBeside(to);
  if (staging.empty()) return false;
  const bool placed = Copy(from, staging + "/item") && RenameNoReplace(staging + "/item", to);
  Remove(staging);
  if (!placed) return false;

  const std::string leaving = HiddenFolderBeside(from);
  if (leaving.empty() || !RenameNoReplace(from, leaving + "/item")) {
    // The original stays where it was, whole: the copy goes again so that nothing changed.
    if (!leaving.empty()) Remove(leaving);
    Remove(to);
    return false;
  }
  Remove(leaving);
  return true;
}

bool PosixInstallFileSystem::Copy(const std::string& from, const std::string& to) {
  if (!Usable(from) || !Usable(to) || Exists(to)) return false;
  std::vector<std::string> arguments = {InstallTools::kCopy};
  for (const char* option : InstallTools::kCopyOptions) arguments.emplace_back(option);
  arguments.insert(arguments.end(), {"--", from, to});
  return RunTool(arguments);
}

bool PosixInstallFileSystem::Remove(const std::string& path) {
  if (!Usable(path)) return false;
  const std::string target = WithoutTrailingSlashes(path);
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (target == "/" || name == "." || name == "..") return false;
  struct stat info {};
  if (lstat(target.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
  if (!S_ISDIR(info.st_mode)) return unlink(target.c_str()) == 0;
  // Depth first, without following links or entering other mounted file systems.
  if (nftw(target.c_str(), RemoveEntry, 16, FTW_PHYS | FTW_DEPTH | FTW_MOUNT) != 0) return false;
  return !Lexists(target);
}

}  // namespace brindle
