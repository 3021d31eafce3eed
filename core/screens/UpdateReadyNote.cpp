/*
 * Writes and reads the note about ready updates, and looks up one installation in it. Writer and
 * reader share the prefixes and the version check, so a rule changed for one holds for the other.
 * Reading is all or nothing: one bad line discards the whole note.
 */
#include "core/screens/UpdateReadyNote.h"

#include "core/screens/OpenRequest.h"

namespace brindle {
namespace {

constexpr char kAppPrefix[] = "app=";
constexpr char kInstalledPrefix[] = "installed=";
constexpr char kVersionPrefix[] = "version=";

// 1 to 23 bytes of digits and single inner points, one to four numbers.
bool NoteVersionLooksRight(const std::string& value) {
  if (value.empty() || value.size() > 23 || value.front() == '.' || value.back() == '.') return false;
  std::size_t points = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '.') {
      if (value[i - 1] == '.') return false;
      ++points;
      continue;
    }
    if (c < '0' || c > '9') return false;
  }
  return points <= 3;
}

// The versions must differ as text; which of them is newer is not checked.
bool VersionsReadable(const std::string& installed, const std::string& version) {
  return NoteVersionLooksRight(installed) && NoteVersionLooksRight(version) && installed != version;
}

// The value after the prefix, or false when the line does not begin with it.
bool ValueAfter(const std::string& line, const std::string& prefix, std::string& value) {
  if (line.compare(0, prefix.size(), prefix) != 0) return false;
  value = line.substr(prefix.size());
  return true;
}

// Lines must come as app, installed, version, over and over. Blank lines are skipped anywhere, and
// an empty text is a valid note without entries.
bool ReadLines(const std::string& text, std::vector<ManagerUpdateEntry>& entries) {
  ManagerUpdateEntry entry;
  int expected = 0;  // 0 app, 1 installed, 2 version
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Without a final line feed, end is the text's size, so start passes it and the loop stops.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;

    if (expected == 0) {
      if (!ValueAfter(line, kAppPrefix, entry.app) || !ManagerAppPathIsAbsolute(entry.app)) return false;
    } else if (expected == 1) {
      if (!ValueAfter(line, kInstalledPrefix, entry.installed)) return false;
    } else {
      if (!ValueAfter(line, kVersionPrefix, entry.version)) return false;
      if (!VersionsReadable(entry.installed, entry.version)) return false;
      entries.push_back(entry);
    }
    expected = (expected + 1) % 3;
  }
  // Anything but 0 means that the text ended in the middle of an entry.
  return expected == 0;
}

}  // namespace

std::string ManagerUpdateNoteText(const std::vector<ManagerUpdateEntry>& entries) {
  std::string text;
  for (const ManagerUpdateEntry& entry : entries) {
    // One entry the reader refuses would make it refuse the whole note.
    const bool writable = ManagerAppPathIsAbsolute(entry.app) && entry.app.find_first_of("\r\n") == std::string::npos &&
                          VersionsReadable(entry.installed, entry.version);
    if (!writable) continue;
    text += kAppPrefix + entry.app + "\n";
    text += kInstalledPrefix + entry.installed + "\n";
    text += kVersionPrefix + entry.version + "\n";
  }
  return text;
}

bool ParseManagerUpdateNote(const std::string& text, std::vector<ManagerUpdateEntry>& entries) {
  entries.clear();
  if (ReadLines(text, entries)) return true;
  // ReadLines may have added complete entries before it met the bad line.
  entries.clear();
  return false;
}

std::string ManagerUpdateReadyFor(const std::vector<ManagerUpdateEntry>& entries, const std::string& app,
                                  const std::string& installed) {
  // The first match wins if an installation is listed twice.
  for (const ManagerUpdateEntry& entry : entries) {
    if (ManagerOpenRequestSameApp(entry.app, app) && entry.installed == installed) return entry.version;
  }
  return "";
}

}  // namespace brindle
