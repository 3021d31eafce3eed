/*
 * Turns a flat list of plug-in copies into warnings for the user, grouped by Illustrator. The
 * outer loop takes each Illustrator at its first copy, counts its copies and looks for one of
 * ours; a second pass then builds a warning for every copy that should go. Nothing on disk is
 * touched: the texts tell the user what to delete.
 */
#include "core/install/ExtraCopies.h"

#include <algorithm>

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

ExtraCopyWarning WarningFor(const PluginCopy& copy) {
  ExtraCopyWarning warning;
  warning.illustrator = copy.illustrator;
  warning.folder = copy.folder;
  warning.file = copy.file;
  warning.line = Tr("Another copy of Tarnwick is in {folder}. Illustrator would load both.", {{"folder", copy.folder}});
  warning.showLabel = Tr("Show in folder");
  warning.howToRemove =
      Tr("To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.", {{"file", copy.file}});
  return warning;
}

}  // namespace

std::vector<ExtraCopyWarning> FindExtraCopies(const std::vector<PluginCopy>& copies) {
  std::vector<ExtraCopyWarning> warnings;
  std::vector<std::string> done;
  for (const PluginCopy& first : copies) {
    // For copies of Illustrators A, B, A the third entry is skipped, as A's group was finished at
    // the first.
    if (std::find(done.begin(), done.end(), first.illustrator) != done.end()) continue;
    done.push_back(first.illustrator);

    std::size_t count = 0;
    bool hasOurs = false;
    for (const PluginCopy& copy : copies) {
      if (copy.illustrator != first.illustrator) continue;
      ++count;
      hasOurs = hasOurs || copy.ours;
    }
    // A lone copy conflicts with nothing, even when it is not ours.
    if (count < 2) continue;

    // Without a copy of ours, the first one met is the copy Illustrator keeps.
    bool keptOne = hasOurs;
    for (const PluginCopy& copy : copies) {
      // With three foreign copies and none of ours, the first is passed over and two warnings
      // follow.
      if (copy.illustrator != first.illustrator || copy.ours) continue;
      if (!keptOne) {
        keptOne = true;
        continue;
      }
      warnings.push_back(WarningFor(copy));
    }
  }
  return warnings;
}

std::string RemovedButCopyRemainsLine(const std::string& illustrator, const std::vector<PluginCopy>& copies) {
  for (const PluginCopy& copy : copies) {
    if (copy.illustrator == illustrator && !copy.ours) {
      return Tr("Tarnwick Manager's copy is removed. The copy in {folder} remains.", {{"folder", copy.folder}});
    }
  }
  return "";
}

}  // namespace brindle
