// The install engine's file operations on real POSIX folders.
#pragma once

#include <string>

#include "core/install/InstallFileSystem.h"

namespace brindle {

// Stateless; make one on the stack for each run. Paths are byte strings. An empty path or one
// holding a NUL byte fails every operation. Not final: tests override an operation to make it
// fail the way a real folder can.
class PosixInstallFileSystem : public InstallFileSystem {
 public:
  // Something stands at the path, a dangling symbolic link included.
  bool Exists(const std::string& path) override;
  // Like mkdir -p: true when the path is a folder afterwards.
  bool MakeFolders(const std::string& path) override;
  // One rename that never replaces what stands at `to`. Across file systems a copy renamed into
  // place, then the removal of `from`; true once the data is whole at `to` and `from` is free,
  // even when part of the original could not be deleted (it is left under a hidden name).
  bool Move(const std::string& from, const std::string& to) override;
  // The system copy tool, started without a shell; never onto something that exists.
  bool Copy(const std::string& from, const std::string& to) override;
  // Removes the item with all it holds, never following a symbolic link; true when nothing is
  // left. The root folder and "." or ".." names are refused.
  bool Remove(const std::string& path) override;

 private:
  bool MoveAcrossFileSystems(const std::string& from, const std::string& to);
};

}  // namespace brindle
