// A desktop for tests: records every call and answers with the values the test sets.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "main/platform/seams/Desktop.h"

class FakeDesktop final : public Desktop {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const Started&) const = default;
  };

  bool openUrl(const std::string& url) override;
  std::string defaultBrowserName() override;
  bool reveal(const std::string& path) override;
  bool moveToTrash(const std::string& path) override;
  bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;

  // What the calls answer.
  bool opens = true;
  std::string browserName = "Firefox";
  bool reveals = true;
  bool trashes = true;
  bool starts = true;

  // What was asked, in order (copies, safe from any thread).
  std::vector<std::string> opened() const;
  std::vector<std::string> revealed() const;
  std::vector<std::string> trashed() const;
  std::vector<Started> started() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
  std::vector<std::string> revealed_;
  std::vector<std::string> trashed_;
  std::vector<Started> started_;
};
