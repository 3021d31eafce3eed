// The install records file "installs.json": what the manager placed into each Illustrator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

struct InstallRecord {
  std::string illustrator;  // display name of the Illustrator
  std::string app;          // path of its application bundle; the record's key
  std::string path;         // path of the installed plug-in bundle
  std::string version;      // version read from the installed bundle
  std::string sha256;       // digest of the downloaded build as the release named it
  std::int64_t time = 0;    // seconds since 1970-01-01 00:00 UTC

  bool operator==(const InstallRecord&) const = default;
};

inline constexpr char kInstallRecordsFormat[] = "tarnwick.installs.v1";

// The whole file, one record a line, in list order.
std::string WriteInstallRecords(const std::vector<InstallRecord>& records);

// False for anything but an object tagged exactly "tarnwick.installs.v1" whose "installs" is an
// array of objects; the out-list is then empty. Records without an app are passed over.
bool ReadInstallRecords(const std::string& text, std::vector<InstallRecord>& records);

// Replaces every record of the same app with this one, which goes last.
void PutInstallRecord(std::vector<InstallRecord>& records, const InstallRecord& record);
// Removes every record whose app equals the text byte for byte.
void DropInstallRecord(std::vector<InstallRecord>& records, const std::string& app);
// Brings the records of `inPlace.app` in line with the plug-in copy in its Illustrator, given as a
// record (an empty path: no copy). A record that names that copy and version stays as it is;
// otherwise `inPlace` is put, or with no copy every record of the app is dropped. Whether the
// list changed.
bool AlignInstallRecord(std::vector<InstallRecord>& records, const InstallRecord& inPlace);

}  // namespace brindle
