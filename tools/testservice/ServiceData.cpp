/*
 * Fills a running TestService from a folder whose service.json is parsed first. The browser
 * account and the keys go into the service as they are met, while a release is built up in memory
 * with its archives' bytes and published last. Each step that fails returns false and passes its
 * `error` text up unchanged.
 */
#include "tools/testservice/ServiceData.h"

#include <fstream>
#include <sstream>

#include "core/encoding/LicenseJson.h"
#include "support/service/TestService.h"

namespace {

// An empty file gives true and empty `bytes`: inserting nothing sets the fail bit on `content`
// alone, and str() still works.
bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  bytes = content.str();
  return true;
}

// A relative path that cannot leave the folder.
bool StaysInside(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  std::size_t start = 0;
  // Checks one segment per turn: "a/../b" yields "a", then "..", and is refused, while "..x"
  // passes. After a trailing slash `start` equals the size, the last position compare() accepts
  // without throwing.
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

// Reads the archive an entry's "file" names; its name is the path's last part.
bool ReadArchive(const std::string& folder, const brindle::LicenseJson& entry, std::string& name, std::string& content,
                 std::string& error) {
  const std::string file = entry.Text("file");
  if (!StaysInside(file)) {
    error = "archive path not inside the data folder: \"" + file + "\"";
    return false;
  }
  if (!ReadFile(folder + "/" + file, content)) {
    error = "cannot read " + folder + "/" + file;
    return false;
  }
  // "builds/x.zip" gives "x.zip"; without a slash rfind returns npos, which plus 1 wraps to 0 and
  // keeps the whole name.
  name = file.substr(file.rfind('/') + 1);
  return true;
}

bool LoadRelease(const std::string& folder, const brindle::LicenseJson& data, TestService& service,
                 std::string& error) {
  ServiceRelease release;
  release.version = data.Text("version");
  release.releasedAt = data.Integer("released_at", 0);
  release.notesUrl = data.Text("notes_url");
  if (release.version.empty()) {
    error = "the release names no version";
    return false;
  }
  for (const brindle::LicenseJson& entry : data["builds"].array) {
    ServiceBuild build;
    build.illustrator = entry.Text("illustrator");
    // An entry without a platform keeps the one ServiceBuild starts with.
    if (entry.Has("platform")) build.platform = entry.Text("platform");
    if (!ReadArchive(folder, entry, build.name, build.content, error)) return false;
    release.builds.push_back(build);
  }
  if (data.Has("manager")) {
    ServiceManagerUpdate manager;
    manager.version = data["manager"].Text("version");
    if (!ReadArchive(folder, data["manager"], manager.name, manager.content, error)) return false;
    release.manager = manager;
  }
  // Reached only once every archive was read, so a failed one publishes nothing of this release.
  service.publishRelease(release);
  return true;
}

}  // namespace

bool LoadServiceData(const std::string& folder, TestService& service, std::string& error) {
  const std::string path = folder + "/service.json";
  std::string text;
  brindle::LicenseJson data;
  if (!ReadFile(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  if (!brindle::ParseLicenseJson(text, data) || data.kind != brindle::LicenseJson::kObject) {
    error = path + " is not a JSON object";
    return false;
  }
  if (!data.Text("browser_account").empty()) service.setBrowserAccount(data.Text("browser_account"));
  // Keys are issued one by one: when the third entry is malformed, the first two stay issued.
  for (const brindle::LicenseJson& entry : data["keys"].array) {
    if (entry.Text("key").empty() || entry.Text("email").empty()) {
      error = "a key entry needs \"key\" and \"email\"";
      return false;
    }
    service.issueKey(entry.Text("email"), entry.Text("key"));
  }
  return !data.Has("release") || LoadRelease(folder, data["release"], service, error);
}
