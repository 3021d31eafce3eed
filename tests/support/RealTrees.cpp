#include "support/RealTrees.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace realtrees {

namespace fs = std::filesystem;

TempRoot::TempRoot(const std::string& parent) {
  std::string pattern = parent + "/tw-trees-XXXXXX";
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempRoot::~TempRoot() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);  // does not follow links
}

void WriteFile(const std::string& path, const std::string& contents, unsigned mode) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
  chmod(path.c_str(), mode);
}

void MakeBundle(const std::string& path, const std::string& label) {
  WriteFile(path + "/Contents/Info.plist", "<plist>" + label + "</plist>\n");
  WriteFile(path + "/Contents/MacOS/Tarnwick", "#!/bin/sh\necho " + label + "\n", 0755);
  fs::create_directories(path + "/Contents/Resources");
  fs::create_symlink("../Info.plist", path + "/Contents/Resources/Info.plist");
}

namespace {

std::string ModeText(const fs::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return "?";
  char text[8];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(info.st_mode & 07777));
  return text;
}

}  // namespace

Snapshot TakeSnapshot(const std::string& root) {
  Snapshot snapshot;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path& path = it->path();
    const std::string relative = path.lexically_relative(root).string();
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) {
      snapshot[relative] = "l " + fs::read_symlink(path).string();
    } else if (fs::is_directory(status)) {
      snapshot[relative] = "d " + ModeText(path);
    } else {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream contents;
      contents << in.rdbuf();
      snapshot[relative] = "f " + ModeText(path) + " " + contents.str();
    }
  }
  return snapshot;
}

Snapshot Below(const Snapshot& snapshot, const std::string& folder) {
  Snapshot below;
  if (snapshot.find(folder) == snapshot.end()) return below;
  const std::string prefix = folder + "/";
  for (const auto& [path, what] : snapshot) {
    if (path.starts_with(prefix)) below[path.substr(prefix.size())] = what;
  }
  below[""] = snapshot.at(folder);  // tells a folder from a file or link of the same name
  return below;
}

std::string Describe(const Snapshot& snapshot) {
  std::string text;
  for (const auto& [path, what] : snapshot) text += "  " + path + ": " + what + "\n";
  return text;
}

namespace {

// The path and every item below it.
std::vector<std::string> TreeItems(const std::string& path) {
  std::vector<std::string> items = {path};
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(path, error))) return items;
  for (const auto& entry : fs::recursive_directory_iterator(path, error)) items.push_back(entry.path().string());
  return items;
}

}  // namespace

std::vector<std::string> NotOwnedBy(const std::string& path, unsigned uid, unsigned gid) {
  std::vector<std::string> found;
  for (const std::string& item : TreeItems(path)) {
    struct stat info {};
    if (lstat(item.c_str(), &info) != 0) {
      found.push_back(item + " missing");
    } else if (info.st_uid != uid || info.st_gid != gid) {
      found.push_back(item + " " + std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid));
    }
  }
  return found;
}

bool GiveTree(const std::string& path, unsigned uid, unsigned gid) {
  bool given = true;
  for (const std::string& item : TreeItems(path)) given = lchown(item.c_str(), uid, gid) == 0 && given;
  return given;
}

int RunShellScript(const std::string& scriptPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string shell = "/bin/sh";
  std::string script = scriptPath;
  char* argv[] = {shell.data(), script.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) == -1) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CurrentUserName() {
  const passwd* entry = getpwuid(geteuid());
  return entry != nullptr ? entry->pw_name : "";
}

}  // namespace realtrees
