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

// Who may read a written file besides its owner; nobody but the owner ever writes it.
enum class FileReaders {
  ownerOnly,  // 0600: sign-in records, settings, journals
  everyone,   // 0644: what other programs or the administrator read, as desktop entries
};

// Writes the contents to a temporary file beside the target (mode as `readers` says, whatever
// the umask, flushed to disk) and renames it over the target: a link standing at the target is
// replaced, never followed. True when the file now holds exactly the contents; on failure the
// target is untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::string& contents, FileReaders readers);

}  // namespace brindle
