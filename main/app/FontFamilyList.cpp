// font-families: prints every font family the window draws with, one a line. The package test
// checks that the package depends on a font package holding each.
#include <cstdio>

#include "main/design/brand/FontFamilies.h"

int main() {
  for (const char* family : FontFamilies::kAll) {
    if (std::printf("%s\n", family) < 0) return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
