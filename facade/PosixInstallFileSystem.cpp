#include "facade/PosixInstallFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/install/InstallScript.h"
#include "facade/ChildProcess.h"
#include "facade/Platform.h"

namespace brindle {
namespace {

bool Usable(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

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

// The mount an entry lies on. By mount ID: an overlay gives its files the device of the layer
// they come from, so a device number that differs from the folder's is no mount point there.
// By device number only where the system gives no mount ID.
struct MountOf {
  bool byId = false;
  std::uint64_t value = 0;
  bool operator==(const MountOf&) const = default;
};

struct Entry {
  bool found = false;
  bool folder = false;
  MountOf mount;
};

Entry Look(int at, const char* name, int flags) {
  struct statx info {};
  if (statx(at, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MNT_ID, &info) != 0) return {};
  const bool byId = (info.stx_mask & STATX_MNT_ID) != 0;
  const std::uint64_t value = byId ? info.stx_mnt_id : makedev(info.stx_dev_major, info.stx_dev_minor);
  return {true, S_ISDIR(info.stx_mode), {byId, value}};
}

// The names in the open folder, "." and ".." left out; none when it cannot be read.
std::optional<std::vector<std::string>> NamesInOpenFolder(int folder) {
  const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (listed < 0) return std::nullopt;
  DIR* listing = fdopendir(listed);
  if (listing == nullptr) {
    close(listed);
    return std::nullopt;
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  const bool whole = errno == 0;
  closedir(listing);
  if (!whole) return std::nullopt;
  return names;
}

// Removes the entry and, for a folder, everything below it first; never follows a symbolic link
// and stops (false) at the first entry that lies on another mount or cannot be removed.
bool RemoveBelow(int at, const std::string& name, const MountOf& mount) {
  const Entry entry = Look(at, name.c_str(), 0);
  if (!entry.found) return errno == ENOENT;
  if (entry.mount != mount) return false;
  if (!entry.folder) return unlinkat(at, name.c_str(), 0) == 0;
  const int folder = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  // What was opened must still be the folder looked at, not one mounted over it meanwhile.
  const Entry opened = Look(folder, "", AT_EMPTY_PATH);
  std::optional<std::vector<std::string>> names;
  if (opened.found && opened.mount == mount) names = NamesInOpenFolder(folder);
  bool emptied = names.has_value();
  for (std::size_t n = 0; emptied && n < names->size(); ++n) emptied = RemoveBelow(folder, (*names)[n], mount);
  close(folder);
  return emptied && unlinkat(at, name.c_str(), AT_REMOVEDIR) == 0;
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
  ChildRun run;
  run.arguments = arguments;
  return RunChild(run).status == 0;
}

}  // namespace

bool PosixInstallFileSystem::Exists(const std::string& path) { return Usable(path) && Lexists(path); }

bool PosixInstallFileSystem::MakeFolders(const std::string& path) {
  if (!Usable(path)) return false;
  for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
    mkdir(path.substr(0, end).c_str(), 0777);  // the umask decides, as for mkdir -p
  }
  mkdir(path.c_str(), 0777);
  return TWIsFolder(path);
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
  // Depth first, without following links or entering another mount.
  const Entry top = Look(AT_FDCWD, target.c_str(), 0);
  if (!top.found || !RemoveBelow(AT_FDCWD, target, top.mount)) return false;
  return !Lexists(target);
}

}  // namespace brindle
