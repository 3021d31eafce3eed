// The few facts the facade takes from the system. Each read is one small function, so tests can
// pass the values through TWSettings instead.
#pragma once

#include <cstddef>
#include <string>

// $XDG_DATA_HOME (when absolute) or ~/.local/share, then "Tarnwick", as the place of that
// folder (TWEntryPlaceOf); empty when there is no home.
std::string TWPlatformSupportFolder();

// True when the path names a folder, symbolic links followed.
bool TWIsFolder(const std::string& path);

// The machine id (/etc/machine-id, then /var/lib/dbus/machine-id): 32 hexadecimal characters,
// or empty when neither file holds one.
std::string TWPlatformSourceId();

// PRETTY_HOSTNAME of /etc/machine-info, else the host name; empty when there is none.
std::string TWPlatformComputerName();

// Fills the buffer from the kernel's secure random source; false when it could not.
bool TWSecureRandom(unsigned char* bytes, std::size_t count);
