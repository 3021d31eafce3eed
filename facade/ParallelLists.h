// Parallel lists from the application layer as core records: one record per index below the
// shortest of the lists; entries beyond it are ignored.
#pragma once

#include <string>
#include <vector>

#include "core/install/ExtraCopies.h"
#include "core/screens/OpenIllustratorFlow.h"

std::vector<brindle::HolderApp> TWHolderList(const std::vector<std::string>& names,
                                             const std::vector<std::string>& apps);

std::vector<brindle::PluginCopy> TWPluginCopies(const std::vector<std::string>& illustrators,
                                                const std::vector<std::string>& folders,
                                                const std::vector<std::string>& files, const std::vector<bool>& ours);
