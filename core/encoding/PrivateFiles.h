// Owner-only folders and atomically written files: the only place the core writes to disk, and
// the one check that a folder is the user's own.
#pragma once

#include <string>

namespace brindle {

// Creates the folder (and missing parents, 0755) so that only its owner can enter it (0700).
// A folder of another user is left as it is. True when the path is a folder.
bool MakePrivateFolder(const std::string& path);

// True when the path is this user's own private folder: a real folder (not a link) owned by the
// effective user, which group and others can neither enter, read nor write. Nothing is followed,
// created or repaired.
bool IsOwnPrivateFolder(const std::string& path);

// Writes the contents to a temporary file beside the target (owner read and write only, 0600,
// whatever the umask) and renames it over the target: a link standing at the target is replaced,
// never followed. The file and then its folder are flushed to disk, so the new name survives a
// power cut. True when the file now holds exactly the contents, durably. On a failure before the
// rename the target is untouched and no temporary file is left behind; when only the folder
// could not be flushed, the answer is false although the new contents stand at the target.
bool WritePrivateFileAtomically(const std::string& path, const std::string& contents);

// The same for a file other programs or the administrator read (a desktop entry, say): 0644.
// Nobody but the owner ever writes it.
bool WriteReadableFileAtomically(const std::string& path, const std::string& contents);

}  // namespace brindle
