// Copies of the plug-in that the manager did not install: Illustrator would load them beside
// the manager's own copy, and the manager never touches them.
#pragma once

#include <string>
#include <vector>

namespace brindle {

// One plug-in bundle found in an Illustrator's plug-in folders.
struct PluginCopy {
  std::string illustrator;  // identifies the Illustrator; compared byte for byte
  std::string folder;       // the folder holding the bundle
  std::string file;         // the bundle's file name
  bool ours = false;        // the copy the manager installed and records
};

struct ExtraCopyWarning {
  std::string illustrator;
  std::string folder;
  std::string file;
  std::string line;
  std::string showLabel;
  std::string howToRemove;
};

// One warning per copy Illustrator should not keep: every copy but ours, or, without ours, every
// copy after the first. Grouped by Illustrator in the order of their first copies.
std::vector<ExtraCopyWarning> FindExtraCopies(const std::vector<PluginCopy>& copies);

// After the manager removed its copy from this Illustrator: the line naming the first copy that
// remains there, or empty.
std::string RemovedButCopyRemainsLine(const std::string& illustrator, const std::vector<PluginCopy>& copies);

}  // namespace brindle
