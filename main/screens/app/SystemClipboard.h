// The desktop's clipboard, for the manager state's copy operations.
#pragma once

#include "main/platform/seams/Clipboard.h"

class SystemClipboard final : public Clipboard {
 public:
  void setText(const std::string& text) override;
};
