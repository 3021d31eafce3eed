#include "main/screens/app/InstalledFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "core/encoding/PrivateFiles.h"

namespace InstalledFonts {
namespace {

constexpr char kVariable[] = "FONTCONFIG_FILE";

const QByteArray kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <glob>*.woff</glob>
      <glob>*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

bool chosen = false;
// fontconfig reads its configuration and font caches from before the QApplication is made; Qt
// makes its font list from them once the application is there. Both are joined at exit at the
// latest, when a program ends before it reached the window.
std::jthread configuring;
std::jthread reading;

// The configuration's file in the user's runtime folder, written when it is not there as it
// should be; empty when it cannot be kept there.
QString configurationFile() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !brindle::IsOwnPrivateFolder(QFile::encodeName(folder).toStdString())) return {};
  const QString path = QDir(folder).filePath(QStringLiteral("tarnwick-manager-fonts.conf"));
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.read(kConfiguration.size() + 1) == kConfiguration) return path;
  const bool written = brindle::WriteFileAtomically(QFile::encodeName(path).toStdString(), kConfiguration.toStdString(),
                                                    brindle::FileReaders::ownerOnly);
  return written ? path : QString();
}

}  // namespace

void chooseBeforeStart() {
  if (qEnvironmentVariableIsSet(kVariable)) return;
  const QString path = configurationFile();
  if (path.isEmpty()) return;
  qputenv(kVariable, QFile::encodeName(path));
  chosen = true;
  configuring = std::jthread([] { FcInit(); });
}

void readInBackground() {
  if (!chosen || reading.joinable()) return;
  // fontconfig has read its configuration once the list is there.
  reading = std::jthread([] {
    configuring.join();
    QFontDatabase::families();
  });
}

void restoreEnvironment() {
  if (!chosen) return;
  if (reading.joinable()) {
    reading.join();
  } else {
    if (configuring.joinable()) configuring.join();
    QFontDatabase::families();  // fontconfig has read its configuration once this returns
  }
  qunsetenv(kVariable);
  chosen = false;
}

}  // namespace InstalledFonts
