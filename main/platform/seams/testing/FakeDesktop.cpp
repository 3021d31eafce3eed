/*
 * Records each action before giving its preset answer, so a call told to fail still shows up in
 * the records; asking for the browser's name leaves no record. One mutex guards the four lists,
 * and the getters return copies of them. The preset answers are public fields that a test writes
 * without that mutex, so set them before other threads start calling.
 */
#include "main/platform/seams/testing/FakeDesktop.h"

bool FakeDesktop::openUrl(const std::string& url) {
  const std::lock_guard<std::mutex> lock(mutex_);
  opened_.push_back(url);
  return opens;
}

std::string FakeDesktop::defaultBrowserName() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return browserName;
}

bool FakeDesktop::reveal(const std::string& path) {
  const std::lock_guard<std::mutex> lock(mutex_);
  revealed_.push_back(path);
  return reveals;
}

bool FakeDesktop::moveToTrash(const std::string& path) {
  const std::lock_guard<std::mutex> lock(mutex_);
  trashed_.push_back(path);
  return trashes;
}

bool FakeDesktop::startDetached(const std::string& program, const std::vector<std::string>& arguments) {
  const std::lock_guard<std::mutex> lock(mutex_);
  started_.push_back({program, arguments});
  return starts;
}

std::vector<std::string> FakeDesktop::opened() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}

std::vector<std::string> FakeDesktop::revealed() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return revealed_;
}

std::vector<std::string> FakeDesktop::trashed() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return trashed_;
}

std::vector<FakeDesktop::Started> FakeDesktop::started() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}
