// Reading Illustrator's preferences text for the additional plug-ins folder.
#pragma once

#include <string>

namespace brindle {

// The folder named by the "/plugins [" byte string when "/loadAdditionalPlugins" is 1; empty when
// it is switched off, missing or malformed. The bytes come back unchanged.
std::string AdditionalPluginsFolderFromPrefs(const std::string& text);

}  // namespace brindle
