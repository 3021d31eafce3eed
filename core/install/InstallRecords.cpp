/*
 * Keeps the list of install records and its JSON form. One pair of functions writes and parses the
 * text; the others edit the list in memory, treating `app` as the key. Aligning builds on putting,
 * and putting builds on dropping, so a changed record moves to the end of the list. Nothing here
 * touches the disk, so the caller loads and stores the text.
 */
#include "core/install/InstallRecords.h"

#include <algorithm>
#include <utility>

#include "core/account/LicenseField.h"
#include "core/encoding/LicenseJson.h"

namespace brindle {

std::string WriteInstallRecords(const std::vector<InstallRecord>& records) {
  std::string out = "{\n  " + Field("format", kInstallRecordsFormat) + ",\n  " + LicenseJsonQuote("installs") + ": [";
  // An empty list closes its bracket at once, giving "installs": [] on one line.
  if (records.empty()) return out + "]\n}\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const InstallRecord& record = records[i];
    // The separator goes before each record, so no comma follows the last one.
    out += i == 0 ? "\n" : ",\n";
    out += "    {" + Field("illustrator", record.illustrator) + ", " + Field("app", record.app) + ", " +
           Field("path", record.path) + ", " + Field("version", record.version) + ", " +
           Field("sha256", record.sha256) + ", " + LicenseJsonQuote("time") + ":" + std::to_string(record.time) + "}";
  }
  return out + "\n  ]\n}\n";
}

bool ReadInstallRecords(const std::string& text, std::vector<InstallRecord>& records) {
  records.clear();
  LicenseJson root;
  if (!ParseLicenseJson(text, root) || root.kind != LicenseJson::kObject) return false;
  const LicenseJson& format = root["format"];
  if (format.kind != LicenseJson::kString || format.text != kInstallRecordsFormat) return false;
  const LicenseJson& installs = root["installs"];
  if (installs.kind != LicenseJson::kArray) return false;
  for (const LicenseJson& element : installs.array) {
    if (element.kind != LicenseJson::kObject) {
      // Earlier elements may already be in the list, and a false result promises an empty one.
      records.clear();
      return false;
    }
    InstallRecord record;
    record.illustrator = element.Text("illustrator");
    record.app = element.Text("app");
    record.path = element.Text("path");
    record.version = element.Text("version");
    record.sha256 = element.Text("sha256");
    record.time = element.Integer("time", 0);
    // Without its key a record could not be told apart by the functions below.
    if (record.app.empty()) continue;
    records.push_back(std::move(record));
  }
  return true;
}

void PutInstallRecord(std::vector<InstallRecord>& records, const InstallRecord& record) {
  InstallRecord kept = record;  // the record may be one of the list's own elements
  // Passes the copy's key, because erasing shifts the elements and a reference into the list could
  // change during the comparison.
  DropInstallRecord(records, kept.app);
  records.push_back(std::move(kept));
}

void DropInstallRecord(std::vector<InstallRecord>& records, const std::string& app) {
  std::erase_if(records, [&app](const InstallRecord& record) { return record.app == app; });
}

bool AlignInstallRecord(std::vector<InstallRecord>& records, const InstallRecord& inPlace) {
  const auto held = std::find_if(records.begin(), records.end(),
                                 [&inPlace](const InstallRecord& record) { return record.app == inPlace.app; });
  // With no copy in place, the result tells whether there was a record to drop.
  if (inPlace.path.empty()) {
    if (held == records.end()) return false;
    DropInstallRecord(records, inPlace.app);
    return true;
  }
  // Only path and version decide. If they match but `time` or `sha256` differ, the held record
  // keeps its own values and the list counts as unchanged.
  if (held != records.end() && held->path == inPlace.path && held->version == inPlace.version) return false;
  PutInstallRecord(records, inPlace);
  return true;
}

}  // namespace brindle
