/*
 * Turns the results of one run, an item per Illustrator, into the lines shown afterwards. One pass
 * gathers the installed and the up-to-date names into two comma-separated texts and makes each
 * failure a line of its own. The lines are put together only after the pass, so the order of the
 * items counts only within a group.
 */
#include "core/install/InstallSummary.h"

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

// Joined by position: a name that happens to be empty still counts and still gets its comma.
void AppendName(std::string& list, bool& any, const std::string& name) {
  if (any) list += ", ";
  list += name;
  any = true;
}

}  // namespace

InstallSummary MakeInstallSummary(const std::vector<InstallResultItem>& items) {
  InstallSummary summary;
  if (items.empty()) return summary;

  std::string installed;
  std::string upToDate;
  bool anyInstalled = false;
  bool anyUpToDate = false;
  std::vector<std::string> failures;
  for (const InstallResultItem& item : items) {
    if (item.kind == kResultInstalled) {
      AppendName(installed, anyInstalled, item.name);
    } else if (item.kind == kResultUpToDate) {
      AppendName(upToDate, anyUpToDate, item.name);
    } else if (item.kind == kResultFailed) {
      failures.push_back(
          Tr("Not installed in {illustrator}: {reason}", {{"illustrator", item.name}, {"reason", item.reason}}));
    }
  }

  // When something failed and nothing was installed, neither line is written and the failures come
  // first. "Nothing was changed." needs a run without failures, for example one where each item
  // was up to date.
  if (anyInstalled) {
    summary.lines.push_back(Tr("Installed now in: {list}.", {{"list", installed}}));
  } else if (failures.empty()) {
    summary.lines.push_back(Tr("Nothing was changed."));
  }
  summary.lines.insert(summary.lines.end(), failures.begin(), failures.end());
  if (anyUpToDate) summary.lines.push_back(Tr("Already up to date: {list}.", {{"list", upToDate}}));
  return summary;
}

}  // namespace brindle
