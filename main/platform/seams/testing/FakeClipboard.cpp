/*
 * Keeps the texts in order behind one mutex; the getters return copies, so a test may read while
 * another thread sets.
 */
#include "main/platform/seams/testing/FakeClipboard.h"

void FakeClipboard::setText(const std::string& text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  texts_.push_back(text);
}

std::vector<std::string> FakeClipboard::texts() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return texts_;
}

std::string FakeClipboard::text() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return texts_.empty() ? std::string() : texts_.back();
}
