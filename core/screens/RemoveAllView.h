// What the removal screen shows for a remove-everything flow (built by RemoveAllFlow::View), and
// the one-line texts of removing the plug-in from a single Illustrator.
#pragma once

#include <string>

namespace brindle {

struct RemoveAllView {
  std::string line;
  std::string note;       // only when the sign-out failed
  std::string reason;     // only when the sign-out failed
  std::string primary;    // "Try again" after a failure
  std::string secondary;  // closes, signs out locally or shows the manager's folder
  std::string link;       // never set
  bool finished = false;
  std::string title;
  std::string hint;
};

// The label of the action that starts removing everything.
std::string RemoveFromComputerLabel(bool mac);
// The confirmation of the remove button on one Illustrator row.
std::string RemoveOneQuestion(const std::string& illustrator);
// The row note after the plug-in was removed from that one Illustrator.
std::string RemovedRowNote();
// The reason shown in the administrator password prompt of a removal.
std::string RemovePasswordPromptReason();
// The failure reason when that prompt was closed; the removal view recognises it.
std::string RemovePasswordCancelledLine();
// The command that removes an installed package of the system, as the user types it: through
// sudo, or plainly for root.
std::string PackageRemoveCommand(const std::string& package, bool asRoot);

}  // namespace brindle
