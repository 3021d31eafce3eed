// The support address, and the view that shows it when no mail program took the mail link.
#pragma once

#include <string>

#include "BuildSettings.h"

namespace brindle {

inline constexpr char kManagerSupportAddress[] = TW_SETTING_SUPPORT_ADDRESS;

struct SupportAddressView {
  std::string line;
  std::string address;  // kManagerSupportAddress, never translated
  std::string buttonCopy;
  std::string closeLabel;
  std::string copiedLine;
};

SupportAddressView MakeSupportAddressView();

}  // namespace brindle
