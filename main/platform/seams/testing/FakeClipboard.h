// A clipboard for tests: keeps every text put on it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "main/platform/seams/Clipboard.h"

class FakeClipboard final : public Clipboard {
 public:
  void setText(const std::string& text) override;
  std::vector<std::string> texts() const;
  // The last text put on the clipboard; empty when none was.
  std::string text() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};
