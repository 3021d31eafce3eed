// An in-memory install file system for tests: folders and files by full path ("/" separators),
// every call logged, and faults on demand. Items behave like the real thing: a move or copy needs
// the destination's parent folder and never replaces what stands at the destination.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/install/InstallFileSystem.h"

class MemoryInstallFileSystem : public brindle::InstallFileSystem {
 public:
  // Setting up the tree; missing parents are made.
  void AddFolder(const std::string& path);
  void AddFile(const std::string& path, const std::string& contents = "");

  bool IsFolder(const std::string& path) const;
  bool IsFile(const std::string& path) const;
  // Names of the items directly in the folder, sorted.
  std::vector<std::string> Children(const std::string& folder) const;
  // The whole tree: every folder as path -> "/", every file as path -> "=" contents.
  std::map<std::string, std::string> Tree() const;
  // Only the files: a tree with the same files but extra empty folders compares equal.
  std::map<std::string, std::string> Files() const;

  // Faults. Changing calls (MakeFolders, Move, Copy, Remove) are numbered from 0; a failing
  // call returns false and changes nothing.
  void FailCall(std::size_t index) { failCalls_.insert(index); }
  // That call and every later one fail, as if the process had died there.
  void FailFromCall(std::size_t index) { failFrom_ = index; }
  // Every call whose log line is exactly this, e.g. "move /a/b /c/d".
  void FailOperation(const std::string& line) { failLines_.insert(line); }
  // A failing copy leaves a partial item at its destination, as an interrupted copy would.
  void LeavePartialCopies() { partialCopies_ = true; }

  // Changing calls so far.
  std::size_t calls() const { return calls_; }
  // "exists P", "mkdir P", "move F T", "copy F T", "remove P", in call order.
  const std::vector<std::string>& log() const { return log_; }
  // The log without the "exists" lines.
  std::vector<std::string> changes() const;

  bool Exists(const std::string& path) override;
  bool MakeFolders(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;

 private:
  struct Item {
    bool folder = false;
    std::string contents;
  };

  bool Has(const std::string& path) const;
  bool ParentIsFolder(const std::string& path) const;
  // Logs a changing call and says whether a fault makes it fail.
  bool Faulted(const std::string& line);
  // The item and everything under it, keyed by path.
  std::map<std::string, Item> Subtree(const std::string& path) const;
  void Erase(const std::string& path);
  void Place(const std::string& from, const std::string& to, const std::map<std::string, Item>& items);

  std::map<std::string, Item> items_;  // "/" is implied and always a folder
  std::vector<std::string> log_;
  std::size_t calls_ = 0;
  std::set<std::size_t> failCalls_;
  std::size_t failFrom_ = static_cast<std::size_t>(-1);
  std::set<std::string> failLines_;
  bool partialCopies_ = false;
};
