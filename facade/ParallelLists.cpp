#include "facade/ParallelLists.h"

#include <algorithm>

std::vector<brindle::HolderApp> TWHolderList(const std::vector<std::string>& names,
                                             const std::vector<std::string>& apps) {
  const std::size_t count = std::min(names.size(), apps.size());
  std::vector<brindle::HolderApp> holders;
  holders.reserve(count);
  for (std::size_t i = 0; i < count; ++i) holders.push_back({names[i], apps[i]});
  return holders;
}

std::vector<brindle::PluginCopy> TWPluginCopies(const std::vector<std::string>& illustrators,
                                                const std::vector<std::string>& folders,
                                                const std::vector<std::string>& files, const std::vector<bool>& ours) {
  const std::size_t count = std::min({illustrators.size(), folders.size(), files.size(), ours.size()});
  std::vector<brindle::PluginCopy> copies;
  copies.reserve(count);
  for (std::size_t i = 0; i < count; ++i) copies.push_back({illustrators[i], folders[i], files[i], ours[i]});
  return copies;
}
