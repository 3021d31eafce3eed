#include "support/MemoryInstallFileSystem.h"

namespace {

// Collapses repeated slashes and drops a trailing one, so "/a//b/" and "/a/b" are one item.
std::string Normal(const std::string& path) {
  std::string normal;
  for (char c : path) {
    if (c == '/' && !normal.empty() && normal.back() == '/') continue;
    normal += c;
  }
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

std::string ParentOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsUnder(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

void MemoryInstallFileSystem::AddFolder(const std::string& path) {
  const std::string normal = Normal(path);
  if (normal.empty() || normal == "/") return;
  AddFolder(ParentOf(normal));
  items_[normal] = Item{true, ""};
}

void MemoryInstallFileSystem::AddFile(const std::string& path, const std::string& contents) {
  const std::string normal = Normal(path);
  AddFolder(ParentOf(normal));
  items_[normal] = Item{false, contents};
}

bool MemoryInstallFileSystem::IsFolder(const std::string& path) const {
  const std::string normal = Normal(path);
  if (normal == "/") return true;
  auto it = items_.find(normal);
  return it != items_.end() && it->second.folder;
}

bool MemoryInstallFileSystem::IsFile(const std::string& path) const {
  auto it = items_.find(Normal(path));
  return it != items_.end() && !it->second.folder;
}

std::vector<std::string> MemoryInstallFileSystem::Children(const std::string& folder) const {
  const std::string normal = Normal(folder);
  std::vector<std::string> names;
  for (const auto& [path, item] : items_) {
    if (ParentOf(path) == normal) names.push_back(path.substr(path.rfind('/') + 1));
  }
  return names;
}

std::map<std::string, std::string> MemoryInstallFileSystem::Tree() const {
  std::map<std::string, std::string> tree;
  for (const auto& [path, item] : items_) tree[path] = item.folder ? "/" : "=" + item.contents;
  return tree;
}

std::map<std::string, std::string> MemoryInstallFileSystem::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& [path, item] : items_) {
    if (!item.folder) files[path] = item.contents;
  }
  return files;
}

std::vector<std::string> MemoryInstallFileSystem::changes() const {
  std::vector<std::string> lines;
  for (const std::string& line : log_) {
    if (line.rfind("exists ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

bool MemoryInstallFileSystem::Has(const std::string& path) const { return path == "/" || items_.count(path) != 0; }

bool MemoryInstallFileSystem::ParentIsFolder(const std::string& path) const {
  const std::string parent = ParentOf(path);
  return !parent.empty() && IsFolder(parent);
}

bool MemoryInstallFileSystem::Faulted(const std::string& line) {
  log_.push_back(line);
  const std::size_t index = calls_++;
  return failCalls_.count(index) != 0 || index >= failFrom_ || failLines_.count(line) != 0;
}

std::map<std::string, MemoryInstallFileSystem::Item> MemoryInstallFileSystem::Subtree(const std::string& path) const {
  std::map<std::string, Item> subtree;
  for (const auto& [itemPath, item] : items_) {
    if (itemPath == path || IsUnder(itemPath, path)) subtree[itemPath] = item;
  }
  return subtree;
}

void MemoryInstallFileSystem::Erase(const std::string& path) {
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->first == path || IsUnder(it->first, path)) {
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
}

void MemoryInstallFileSystem::Place(const std::string& from, const std::string& to,
                                    const std::map<std::string, Item>& items) {
  for (const auto& [path, item] : items) items_[to + path.substr(from.size())] = item;
}

bool MemoryInstallFileSystem::Exists(const std::string& path) {
  log_.push_back("exists " + path);
  return Has(Normal(path));
}

bool MemoryInstallFileSystem::MakeFolders(const std::string& path) {
  if (Faulted("mkdir " + path)) return false;
  const std::string normal = Normal(path);
  if (normal.empty()) return false;
  for (std::string folder = normal; folder != "/" && !folder.empty(); folder = ParentOf(folder)) {
    if (IsFile(folder)) return false;
  }
  AddFolder(normal);
  return true;
}

bool MemoryInstallFileSystem::Move(const std::string& from, const std::string& to) {
  if (Faulted("move " + from + " " + to)) return false;
  const std::string source = Normal(from);
  const std::string target = Normal(to);
  if (!Has(source) || source == "/" || Has(target) || !ParentIsFolder(target)) return false;
  if (target == source || IsUnder(target, source)) return false;
  const std::map<std::string, Item> moved = Subtree(source);
  Erase(source);
  Place(source, target, moved);
  return true;
}

bool MemoryInstallFileSystem::Copy(const std::string& from, const std::string& to) {
  const bool faulted = Faulted("copy " + from + " " + to);
  const std::string source = Normal(from);
  const std::string target = Normal(to);
  if (!Has(source) || source == "/" || Has(target) || !ParentIsFolder(target)) return false;
  if (IsUnder(target, source)) return false;
  std::map<std::string, Item> copied = Subtree(source);
  if (faulted) {
    if (!partialCopies_) return false;
    // The item itself and nothing inside it, as a copy cut short would leave.
    items_[target] = copied[source];
    return false;
  }
  Place(source, target, copied);
  return true;
}

bool MemoryInstallFileSystem::Remove(const std::string& path) {
  if (Faulted("remove " + path)) return false;
  const std::string normal = Normal(path);
  if (normal == "/" || normal.empty()) return false;
  Erase(normal);
  return true;
}
