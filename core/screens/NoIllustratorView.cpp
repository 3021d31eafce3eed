/*
 * Fills the not-found card when the search gave no rows; with one row or more the view keeps
 * kIllustratorsFound and empty texts, so there is nothing to draw.
 */
#include "core/screens/NoIllustratorView.h"

#include "core/text/ManagerText.h"

namespace brindle {

NoIllustratorView MakeNoIllustratorView(const std::vector<IllustratorRow>& rows, const std::vector<std::string>&) {
  NoIllustratorView view;
  if (!rows.empty()) return view;
  view.kind = kNoIllustratorFound;
  view.line =
      Tr("We did not find Illustrator. If you just installed or updated it, start it once, close "
         "it, then press Find "
         "again.");
  view.findLabel = Tr("Find again");
  view.chooseLabel = Tr("Choose folder…");
  return view;
}

}  // namespace brindle
