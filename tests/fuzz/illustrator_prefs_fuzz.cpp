// Illustrator's preferences file: the additional plug-ins folder is read out of any text
// without reading past it, and a folder written in the file's own form reads back unchanged.
#include <string>

#include "FuzzSupport.h"
#include "core/encoding/Hex.h"
#include "core/install/IllustratorPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);
  const std::string folder = brindle::AdditionalPluginsFolderFromPrefs(input);
  FUZZ_CHECK(folder.size() <= input.size());

  if (input.empty()) return 0;
  const std::string hex = brindle::HexLower(data, size);
  std::string prefs = "/loadAdditionalPlugins 1\n/plugins [" + std::to_string(input.size()) + "\n";
  for (std::size_t at = 0; at < hex.size(); at += 64) prefs += "\t" + hex.substr(at, 64) + "\n";
  prefs += "]\n";
  FUZZ_CHECK(brindle::AdditionalPluginsFolderFromPrefs(prefs) == input);
  return 0;
}
