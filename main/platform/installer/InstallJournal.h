// The journal of a plug-in install: before an install runs, the copy it is about to put in place
// (its path and version) is noted beside the Illustrator's backup folder. Recovery reads it to
// tell a copy this manager placed from one placed by hand: only the first kind gets an install
// record when a change was cut off before its record was written.
#pragma once

#include <QString>

#include <optional>

namespace installjournal {

struct Entry {
  QString installed;  // the bundle's path once in place
  QString version;    // its short version
};

// Notes the install about to run for the Illustrator whose backup folder is `backup`. A journal
// that cannot be written only costs the record after a cut-off install.
void Write(const QString& backup, const Entry& entry);
// The entry noted for that backup folder, removing it; none when there is none.
std::optional<Entry> Take(const QString& backup);

}  // namespace installjournal
