#include "facade/PlacePath.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The names of an absolute path after "." and ".." are taken as text.
std::vector<std::string> StandardNames(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

std::string Joined(const std::vector<std::string>& names, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += "/" + names[i];
  return path.empty() ? "/" : path;
}

// The longest leading part of the path that exists, with its links resolved, and the rest of the
// names as they are.
std::string Resolved(const std::vector<std::string>& names) {
  for (std::size_t count = names.size();; --count) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(Joined(names, count).c_str(), nullptr),
                                                           &std::free);
    if (real) {
      std::string place = real.get();
      for (std::size_t i = count; i < names.size(); ++i) place += (place == "/" ? "" : "/") + names[i];
      return place;
    }
    if (count == 0) return Joined(names, names.size());
  }
}

bool NamesAPlace(const std::string& path) {
  return !path.empty() && path[0] == '/' && path.find('\0') == std::string::npos;
}

}  // namespace

std::string TWPlaceOf(const std::string& path) {
  if (path.empty() || path[0] == '/') return NamesAPlace(path) ? Resolved(StandardNames(path)) : path;
  const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
  if (!current) return path;
  return TWPlaceOf(std::string(current.get()) + "/" + path);
}

std::string TWEntryPlaceOf(const std::string& path) {
  if (!NamesAPlace(path)) return path;
  std::vector<std::string> names = StandardNames(path);
  if (names.empty()) return "/";
  const std::string name = names.back();
  names.pop_back();
  const std::string folder = Resolved(names);
  return (folder == "/" ? "" : folder) + "/" + name;
}
