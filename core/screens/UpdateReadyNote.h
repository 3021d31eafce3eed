// "update-ready.txt": the note that tells the plug-in inside Illustrator which installations
// have a newer plug-in build ready.
#pragma once

#include <string>
#include <vector>

namespace brindle {

inline constexpr char kManagerUpdateNoteFile[] = "update-ready.txt";

struct ManagerUpdateEntry {
  std::string app;        // the Illustrator's application path
  std::string installed;  // the plug-in version installed there
  std::string version;    // the newer version that is ready
};

// "app=", "installed=" and "version=" lines per entry, each ended by a line feed. An entry the
// reader would refuse is left out, so that it cannot hide the others.
std::string ManagerUpdateNoteText(const std::vector<ManagerUpdateEntry>& entries);

// True and the entries in file order; false and no entries when any line breaks the rules.
bool ParseManagerUpdateNote(const std::string& text, std::vector<ManagerUpdateEntry>& entries);

// The version ready for this application (compared as ManagerOpenRequestSameApp does) and
// exactly this installed version; empty when none is.
std::string ManagerUpdateReadyFor(const std::vector<ManagerUpdateEntry>& entries, const std::string& app,
                                  const std::string& installed);

}  // namespace brindle
