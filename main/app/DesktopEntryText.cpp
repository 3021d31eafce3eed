// desktop-entry-text: prints the system's desktop entry of the manager, which starts the command
// the package installs, the same text the manager writes for the copy at its place. The install
// step runs it at build time.
#include <cstdio>

#include "main/platform/installer/DesktopEntry.h"

int main() {
  const QByteArray text = desktopentry::EntryText(QString::fromLatin1(desktopentry::kCommand)).toUtf8();
  const auto size = static_cast<std::size_t>(text.size());
  return std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
}
