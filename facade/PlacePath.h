// Where a path leads: the one way two paths are found to name the same place.
#pragma once

#include <string>

// The place a path names, in this order: a relative path taken from the working folder, then
// standardised as text ("//", "." names
// and a trailing "/" dropped, each ".." taking away the name before it), then every symbolic link
// in it resolved, as far as the path exists; a part that does not exist yet is kept as written.
// So "/A/link/../Ai.app" names "/A/Ai.app", wherever "link" leads, and "/opt/x" names
// "/var/opt/x" where /opt is a link to /var/opt. Two paths name the same place when their places
// are equal. An empty path names no place and is returned as it is.
std::string TWPlaceOf(const std::string& path);

// The place of the item itself at an absolute path: its folder's place and its own name, a link
// standing at the last name not followed. For paths something is done to (moved, removed,
// created), where a link at the name is the item, never the way to another one. A relative or
// empty path is returned as it is: what acts on a path takes only a whole one.
std::string TWEntryPlaceOf(const std::string& path);
