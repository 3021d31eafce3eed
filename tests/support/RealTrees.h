// Real folder trees for install tests: a temporary root removed at the end, plug-in bundles with
// files, modes and links, a snapshot of a tree to compare, and running a shell script.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace realtrees {

// A fresh folder from mkdtemp under `parent`, removed with all it holds when the value goes.
class TempRoot {
 public:
  explicit TempRoot(const std::string& parent = "/tmp");
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

// Writes a file, making its folders first.
void WriteFile(const std::string& path, const std::string& contents, unsigned mode = 0644);
// A plug-in bundle folder whose files tell `label`: a text, an executable and a relative link.
void MakeBundle(const std::string& path, const std::string& label);

// Every item under the root by relative path: "d <mode>" for a folder, "f <mode> <contents>" for
// a file, "l <target>" for a symbolic link. The root itself is not listed.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const std::string& root);
// The part of a snapshot below one relative folder, with paths relative to it; empty when the
// folder is not there.
Snapshot Below(const Snapshot& snapshot, const std::string& folder);
std::string Describe(const Snapshot& snapshot);

// Every item of the tree at `path`, itself included, whose owner or group (by lstat) is not this
// one, as "<path> <uid>:<gid>"; empty when all are.
std::vector<std::string> NotOwnedBy(const std::string& path, unsigned uid, unsigned gid);
// Gives the tree at `path`, itself included, links themselves, to this owner and group.
bool GiveTree(const std::string& path, unsigned uid, unsigned gid);

// The name of the user this process runs as; empty when the user has no name.
std::string CurrentUserName();

// Runs "/bin/sh <script file>" without a shell in between, its output discarded; the exit
// status, or -1 when it did not exit normally.
int RunShellScript(const std::string& scriptPath);

}  // namespace realtrees
