#include "core/InstallSummary.h"

#include "core/ManagerText.h"

namespace brindle {
namespace {

void AppendName(std::string& list, const std::string& name) {
  if (!list.empty()) list += ", ";
  list += name;
}

}  // namespace

InstallSummary MakeInstallSummary(const std::vector<InstallResultItem>& items) {
  InstallSummary summary;
  if (items.empty()) return summary;

  std::string installed;
  std::string upToDate;
  std::vector<std::string> failures;
  for (const InstallResultItem& item : items) {
    if (item.kind == kResultInstalled) {
      AppendName(installed, item.name);
    } else if (item.kind == kResultUpToDate) {
      AppendName(upToDate, item.name);
    } else if (item.kind == kResultFailed) {
      failures.push_back(Tr("Not installed in {illustrator}: {reason}",
                            {{"illustrator", item.name}, {"reason", item.reason}}));
    }
  }

  if (!installed.empty()) {
    summary.lines.push_back(Tr("Installed now in: {list}.", {{"list", installed}}));
  } else if (failures.empty()) {
    summary.lines.push_back(Tr("Nothing was changed."));
  }
  summary.lines.insert(summary.lines.end(), failures.begin(), failures.end());
  if (!upToDate.empty())
    summary.lines.push_back(Tr("Already up to date: {list}.", {{"list", upToDate}}));
  return summary;
}

}  // namespace brindle
