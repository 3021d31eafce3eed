// desktop-entry-text: prints the system's desktop entry of the manager at its fixed place, the
// same text the manager writes for a copy of its own. The install step runs it at build time.
#include <cstdio>

#include "main/platform/installer/DesktopEntry.h"
#include "main/platform/installer/Installer.h"

int main() {
  const QString program = Installer::managerPlace() + "/Contents/MacOS/" + desktopentry::kDisplayName;
  const QByteArray text = desktopentry::EntryText(program).toUtf8();
  const auto size = static_cast<std::size_t>(text.size());
  return std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
}
