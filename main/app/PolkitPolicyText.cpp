// polkit-policy-text: prints the polkit policy of the administrator prompts, made from the build's
// settings (the starters' folder, the manager's place). The install step runs it at build time.
#include <cstdio>
#include <string>

#include "main/platform/installer/PolkitPolicy.h"

int main() {
  const std::string text = polkitpolicy::PolicyText();
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
