// The install plan as a POSIX shell script, for folders that need administrator rights. It does
// what RunInstallPlan does, undo included, and reports through its exit status:
// 0 done; 1 refused, failed and undone (as far as the undo commands went); 2 installed, but the
// backup folder was not replaced.
#pragma once

#include <array>
#include <string>

#include "core/install/InstallPlan.h"

namespace brindle {

// The system tools behind an install; their paths and options live here only.
struct InstallTools {
  static constexpr char kShell[] = "/bin/sh";
  static constexpr char kMakeFolders[] = "/bin/mkdir";
  static constexpr char kMove[] = "/bin/mv";
  static constexpr char kRemove[] = "/bin/rm";
  static constexpr char kChown[] = "/bin/chown";
  // Copies the bundle itself onto the destination name (never into it), keeping modes,
  // links and times: kCopy, kCopyOptions..., from, to.
  static constexpr char kCopy[] = "/bin/cp";
  static constexpr std::array<const char*, 2> kCopyOptions = {"-a", "-T"};
  // The same copy made anew: every item belongs to whoever runs the copy from the moment it is
  // made, with the source's mode less what the umask takes (and no set-id bits); links, hard
  // links and times are kept.
  static constexpr std::array<const char*, 4> kCopyNewOptions = {"-R", "-P", "-T", "--preserve=timestamps,links"};
};

// The text as one single-quoted shell word; a quote inside becomes '\''.
std::string ShellQuote(const std::string& text);

// The whole script, every line ending in a line feed. A plan without steps or with an unsafe
// path gives "#!/bin/sh\nexit 1\n".
std::string InstallPlanShellScript(const InstallPlan& plan);

}  // namespace brindle
