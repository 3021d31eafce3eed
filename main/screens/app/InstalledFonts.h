// Debian installs the symbol font the screens draw from also as web fonts (WOFF and WOFF2), and
// fontconfig offers every copy to Qt, which may take the compressed one and inflate it in memory
// at start. The manager reads fonts from their TrueType and OpenType files only. Its own
// configuration is handed to fontconfig in memory: the process environment, which the network
// libraries on the pool read and the programs the manager starts inherit, never changes.
#pragma once

namespace InstalledFonts {

// Before the QApplication is made: fontconfig takes a configuration that includes the system's
// and leaves web-font files out, made current on a thread of its own from now on. Nothing
// changes when FONTCONFIG_FILE names a configuration of the user's.
void chooseBeforeStart();

// Once the QApplication is made: Qt reads the font list on a thread of its own while start-up goes
// on (the font list is shared under Qt's lock, so a window that needs a font sooner waits for it).
void readInBackground();

// Waits until the font list is read from that configuration (reads it first when that has not
// begun): before the first window, and before the application ends. Does nothing when the
// configuration was not chosen.
void finishReading();

}  // namespace InstalledFonts
