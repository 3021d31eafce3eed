// Debian installs the symbol font the screens draw from also as web fonts (WOFF and WOFF2), and
// fontconfig offers every copy to Qt, which may take the compressed one and inflate it in memory
// at start. The manager reads fonts from their TrueType and OpenType files only.
#pragma once

namespace InstalledFonts {

// Before the QApplication is made: fontconfig reads a configuration that includes the system's
// and leaves web-font files out, on a thread of its own from now on. Nothing changes when
// FONTCONFIG_FILE is set already or there is no private runtime folder to keep that
// configuration in.
void chooseBeforeStart();

// Once the QApplication is made: Qt reads the font list on a thread of its own while start-up goes
// on (the font list is shared under Qt's lock, so a window that needs a font sooner waits for it).
void readInBackground();

// Waits until the font list is read, then puts the environment back as it was, so the programs
// the manager starts see the system's fonts as before. Reads the list first when that has not
// begun; does nothing when the configuration was not chosen.
void restoreEnvironment();

}  // namespace InstalledFonts
