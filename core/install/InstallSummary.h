// The summary shown after one run over several Illustrators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

using InstallResultKind = std::int32_t;
inline constexpr InstallResultKind kResultInstalled = 0;
inline constexpr InstallResultKind kResultFailed = 1;
inline constexpr InstallResultKind kResultUpToDate = 2;

struct InstallResultItem {
  std::string name;  // the Illustrator's name as shown
  InstallResultKind kind = kResultInstalled;
  std::string reason;  // the failure in words, for kResultFailed
};

struct InstallSummary {
  std::vector<std::string> lines;
};

// The installed line (or "Nothing was changed."), then one line per failure, then the
// up-to-date line. No items give no lines.
InstallSummary MakeInstallSummary(const std::vector<InstallResultItem>& items);

}  // namespace brindle
