// The desktop's knowledge of the manager copy: a freedesktop entry in the user's applications
// folder that starts it and opens "tarnwick-manager:" addresses with it.
#pragma once

#include <QString>

namespace desktopentry {

inline constexpr char kScheme[] = "x-scheme-handler/tarnwick-manager";
// The entry's name, and the program's name inside a bundle whose Info.plist names none.
inline constexpr char kDisplayName[] = "Tarnwick Manager";
// Refreshed when present; started directly, without a shell.
inline constexpr char kUpdateDatabase[] = "/usr/bin/update-desktop-database";
inline constexpr char kXdgMime[] = "/usr/bin/xdg-mime";

// "$XDG_DATA_HOME/applications", or "~/.local/share/applications".
QString UserApplications();
// "<bundle id>.desktop".
QString EntryName();
// The entry for the application bundle at `app`, which starts `executable` with the address.
QString EntryText(const QString& executable);
// The program inside the bundle: "Contents/MacOS/" and the bundle's executable name.
QString ExecutableOf(const QString& app);

// Writes the entry for the bundle into the user's applications folder (atomically), then lets
// update-desktop-database and xdg-mime know of it when they are there. False when the entry
// could not be written; the tools' answers are not looked at.
bool Register(const QString& app);

}  // namespace desktopentry
