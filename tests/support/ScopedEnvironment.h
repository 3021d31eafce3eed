// Environment variables changed for one scope: whatever a scope sets or unsets is put back as it
// was when the scope ends, a failed assertion's early return included.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  // Sets these variables at once, as set() does one by one.
  explicit ScopedEnvironment(std::initializer_list<std::pair<std::string, std::string>> values);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Both remember a variable's value before the scope first changes it.
  ScopedEnvironment& set(const std::string& name, const std::string& value);
  ScopedEnvironment& unset(const std::string& name);

 private:
  void remember(const std::string& name);

  struct Saved {
    std::string name;
    std::optional<std::string> value;  // none: it was not set
  };
  std::vector<Saved> saved_;
};

}  // namespace testsupport
