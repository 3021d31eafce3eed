// A notifier for tests: records the names posted and answers with `sends`.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "main/platform/seams/Notifier.h"

class FakeNotifier final : public Notifier {
 public:
  bool post(const std::string& name) override;
  std::vector<std::string> posted() const;

  bool sends = true;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> posted_;
};
