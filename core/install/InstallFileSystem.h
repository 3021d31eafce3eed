// The file operations an install plan needs. The core never touches the plug-in folders itself:
// the runner calls these, and the facade supplies the real implementation.
#pragma once

#include <string>

namespace brindle {

class InstallFileSystem {
 public:
  virtual ~InstallFileSystem() = default;

  // Something exists at the path.
  virtual bool Exists(const std::string& path) = 0;
  // The folder exists after the call (made with every missing parent, or already there).
  virtual bool MakeFolders(const std::string& path) = 0;
  // One rename of the item; false without doing anything when `to` already exists.
  virtual bool Move(const std::string& from, const std::string& to) = 0;
  // A copy of `from` now stands at `to`; false without doing anything when `to` already exists.
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
  // Nothing stands at the path after the call (removed with all it holds, or never there).
  virtual bool Remove(const std::string& path) = 0;
};

}  // namespace brindle
