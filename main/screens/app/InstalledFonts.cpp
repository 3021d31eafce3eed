#include "main/screens/app/InstalledFonts.h"

#include <QByteArray>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <thread>

namespace InstalledFonts {
namespace {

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
// fontconfig reads the configuration and its font caches from before the QApplication is made; Qt
// makes its font list from them once the application is there. Both are joined at exit at the
// latest, when a program ends before it reached the window.
std::jthread configuring;
std::jthread reading;

// Makes the configuration fontconfig's current one, which every later call without a
// configuration of its own (Qt's among them) reads. Without it the system's stays.
void makeCurrent() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return;
  const auto* text = reinterpret_cast<const FcChar8*>(kConfiguration.constData());
  if (FcConfigParseAndLoadFromMemory(config, text, FcTrue) && FcConfigBuildFonts(config)) FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

}  // namespace

void chooseBeforeStart() {
  // A configuration the user chose stays in force.
  if (std::getenv("FONTCONFIG_FILE") != nullptr) return;
  chosen = true;
  configuring = std::jthread(&makeCurrent);
}

void readInBackground() {
  if (!chosen || reading.joinable()) return;
  // fontconfig has our configuration once it is current.
  reading = std::jthread([] {
    configuring.join();
    QFontDatabase::families();
  });
}

void finishReading() {
  if (!chosen) return;
  if (reading.joinable()) {
    reading.join();
  } else {
    if (configuring.joinable()) configuring.join();
    QFontDatabase::families();  // Qt's list is made from our configuration once this returns
  }
  chosen = false;
}

}  // namespace InstalledFonts
