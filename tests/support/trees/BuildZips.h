// Build archives (zip) written with libarchive: a whole folder, or hand-made entries for
// archives no honest build would hold.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace trees {

struct ZipEntry {
  enum class Kind { file, folder, link, hardLink };
  Kind kind = Kind::file;
  QString name;       // the path inside the archive, exactly as stored
  QByteArray data;    // a file's contents
  QString target;     // a link's target, or the entry a hard link repeats
  unsigned mode = 0;  // permission bits; 0: 0644 for files, 0755 for folders, 0777 for links
  // A file's size as the header states it; -1: the data's size. Lets an entry claim more than
  // it carries.
  long long declaredSize = -1;
};

// Writes the entries in order. `stored` leaves the data uncompressed. False when libarchive
// refused anything.
bool WriteZip(const QString& zipPath, const std::vector<ZipEntry>& entries, bool stored = false);

// The entries of a folder tree, names starting with the folder's own name (so a bundle folder
// unpacks as that bundle), folders before what they hold, modes and links kept.
std::vector<ZipEntry> EntriesOf(const QString& folder);

// A build archive of one or more bundle folders.
bool MakeBuildZip(const QString& zipPath, const std::vector<QString>& bundles, bool stored = false);

// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString& path);

}  // namespace trees
