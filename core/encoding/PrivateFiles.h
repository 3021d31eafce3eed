// Owner-only folders and atomic owner-only files: the only place the core writes to disk.
#pragma once

#include <string>

namespace brindle {

// Creates the folder (and missing parents, 0755) so that only its owner can enter it (0700).
// A folder of another user is left as it is. True when the path is a folder.
bool MakePrivateFolder(const std::string& path);

// Writes the contents to a temporary file beside the target (0600, flushed to disk) and renames
// it over the target. True when the file now holds exactly the contents; on failure the target
// is untouched and no temporary file is left behind.
bool WritePrivateFileAtomically(const std::string& path, const std::string& contents);

}  // namespace brindle
