/*
 * Fills the texts for showing the support address; copying is left to the caller, with copiedLine
 * prepared in advance.
 */
#include "core/screens/SupportAddressView.h"

#include "core/text/ManagerText.h"

namespace brindle {

SupportAddressView MakeSupportAddressView() {
  SupportAddressView view;
  view.line = Tr("We could not open your mail program. Write to us at this address:");
  view.address = kManagerSupportAddress;
  view.buttonCopy = Tr("Copy");
  view.closeLabel = Tr("Close");
  view.copiedLine = Tr("Address copied.");
  return view;
}

}  // namespace brindle
