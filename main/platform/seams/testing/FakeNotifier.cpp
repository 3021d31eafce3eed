/*
 * Records the name even when `sends` makes the call answer false; posted() returns a copy.
 */
#include "main/platform/seams/testing/FakeNotifier.h"

bool FakeNotifier::post(const std::string& name) {
  const std::lock_guard<std::mutex> lock(mutex_);
  posted_.push_back(name);
  return sends;
}

std::vector<std::string> FakeNotifier::posted() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return posted_;
}
