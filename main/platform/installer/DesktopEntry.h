// The desktop's knowledge of the manager copy: a freedesktop entry in the user's applications
// folder that starts it and opens "tarnwick-manager:" addresses with it.
#pragma once

#include <QString>

namespace desktopentry {

inline constexpr char kScheme[] = "x-scheme-handler/tarnwick-manager";
// The entry's name, the program's name inside a bundle whose Info.plist names none, and the class
// of the program's window (the application's name), by which a taskbar ties a window to its entry.
inline constexpr char kDisplayName[] = "Tarnwick Manager";
// The command the package installs: a link to the program at the manager's place. Its path has no
// space, so that every desktop reads an entry's Exec line naming it alike.
inline constexpr char kCommand[] = "/usr/bin/tarnwick-manager";
// The entry's menu category.
inline constexpr char kCategories[] = "Graphics;";
// Refreshed when present; started directly, without a shell.
inline constexpr char kUpdateDatabase[] = "/usr/bin/update-desktop-database";
inline constexpr char kXdgMime[] = "/usr/bin/xdg-mime";

// "$XDG_DATA_HOME/applications", or "~/.local/share/applications".
QString UserApplications();
// "<bundle id>.desktop".
QString EntryName();
// The entry that starts `program` with the address; its icon is the bundle id's in the icon
// theme, its window class the program's. A path of letters, digits and "/._-" stands in the Exec line as it is, any
// other in double quotes.
QString EntryText(const QString& program);
// What an entry for the program starts: the package's command when that is a link to this very
// program, else the program's own path.
QString CommandFor(const QString& executable);
// The program inside the bundle: "Contents/MacOS/" and the bundle's executable name.
QString ExecutableOf(const QString& app);

// Writes the entry for the bundle into the user's applications folder (atomically), then lets
// update-desktop-database and xdg-mime know of it when they are there. False when the entry
// could not be written; the tools' answers are not looked at.
bool Register(const QString& app);

}  // namespace desktopentry
