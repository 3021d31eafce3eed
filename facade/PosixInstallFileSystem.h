// The install engine's file operations on real POSIX folders.
#pragma once

#include <string>

#include "core/install/InstallFileSystem.h"

namespace brindle {

// Stateless; make one on the stack for each run. Paths are byte strings. An empty path or one
// holding a NUL byte fails every operation.
class PosixInstallFileSystem final : public InstallFileSystem {
 public:
  // Something stands at the path, a dangling symbolic link included.
  bool Exists(const std::string& path) override;
  // Like mkdir -p: true when the path is a folder afterwards.
  bool MakeFolders(const std::string& path) override;
  // One rename that never replaces what stands at `to`; across file systems a copy, then the
  // removal of `from`.
  bool Move(const std::string& from, const std::string& to) override;
  // The system copy tool, started without a shell; never onto something that exists.
  bool Copy(const std::string& from, const std::string& to) override;
  // Removes the item with all it holds, never following a symbolic link; true when nothing is
  // left. The root folder and "." or ".." names are refused.
  bool Remove(const std::string& path) override;
};

}  // namespace brindle
