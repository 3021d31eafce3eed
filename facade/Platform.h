// The few facts the facade takes from the system. Each read is one small function, so tests can
// pass the values through TWSettings instead.
#pragma once

#include <cstddef>
#include <string>

// $XDG_DATA_HOME (when absolute) or ~/.local/share, then "Tarnwick", in the form of
// TWPlainFolderPath; empty when there is no home.
std::string TWPlatformSupportFolder();

// An absolute folder path without repeated "/", "." names or a trailing "/" (the install plans'
// scope check refuses such paths). ".." names are kept as they are: only the file system can
// say where they lead. A relative or empty path stays as it is.
std::string TWPlainFolderPath(const std::string& path);

// True when the path names a folder, symbolic links followed.
bool TWIsFolder(const std::string& path);

// The machine id (/etc/machine-id, then /var/lib/dbus/machine-id): 32 hexadecimal characters,
// or empty when neither file holds one.
std::string TWPlatformSourceId();

// PRETTY_HOSTNAME of /etc/machine-info, else the host name; empty when there is none.
std::string TWPlatformComputerName();

// Fills the buffer from the kernel's secure random source; false when it could not.
bool TWSecureRandom(unsigned char* bytes, std::size_t count);
