/*
 * Turns a signed text into a release manifest, writes the payload text of one, and picks builds
 * from it. VerifyRelease has the text judged against the keys first and reads fields only from an
 * accepted payload. It fills a local manifest and moves it out as its last step, so the caller
 * gets a complete manifest or an empty one. The lookups return pointers into the manifest's file
 * list, which hold only while that list is neither changed nor destroyed.
 */
#include "core/release/ReleaseManifest.h"

#include <cmath>
#include <cstddef>

#include "core/account/LicenseField.h"
#include "core/encoding/LicenseJson.h"
#include "core/release/IllustratorTarget.h"
#include "core/release/ReleaseVersion.h"

namespace brindle {

namespace {

constexpr std::size_t kMaxFileNameBytes = 200;
constexpr const char* kZipSuffix = ".zip";
constexpr const char* kDefaultChannel = "stable";

// Upper-case digits are refused, so two digests of the same content are equal as plain text, which
// ReleaseFilesSame relies on.
bool IsLowerHex64(const std::string& text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// A byte count: a whole number of at least 1 that a signed 64-bit field holds exactly.
bool ReadFileSize(const LicenseJson& file, std::int64_t& size) {
  const LicenseJson& value = file["size"];
  // The kind test refuses a size written as text, such as "120", and the floor test refuses a
  // fraction such as 1.5.
  if (value.kind != LicenseJson::kNumber || value.number < 1 || std::floor(value.number) != value.number) {
    return false;
  }
  // Integer() gives the fallback 0 for sizes too large to hold exactly.
  size = file.Integer("size", 0);
  return size >= 1;
}

// Members are copied before they are checked, so after false the file may be partly filled and
// must not be used.
bool ReadReleaseFile(const LicenseJson& value, ReleaseFile& file) {
  if (value.kind != LicenseJson::kObject) return false;
  file.illustrator = value.Text("illustrator");
  file.platform = value.Text("platform");
  file.name = value.Text("name");
  file.sha256 = value.Text("sha256");
  file.url = value.Text("url");
  if (!ReadFileSize(value, file.size)) return false;
  if (file.illustrator.empty() || file.platform.empty()) return false;
  if (!ReleaseFileNameIsSafe(file.name)) return false;
  if (!IsLowerHex64(file.sha256)) return false;
  // The address is judged by the downloader (ReleaseDownloadUrlAllowed) before it is used.
  return !file.url.empty();
}

// A manager update that fails a check is dropped; it never refuses the plug-in release.
bool ReadManagerUpdate(const LicenseJson& value, ManagerUpdateInfo& manager) {
  if (value.kind != LicenseJson::kObject) return false;
  manager.version = value.Text("version");
  manager.url = value.Text("url");
  manager.sha256 = value.Text("sha256");
  return ReleaseVersionLooksRight(manager.version) && !manager.url.empty() && IsLowerHex64(manager.sha256);
}

std::string FileJson(const ReleaseFile& file) {
  return "{" + Field("illustrator", file.illustrator) + "," + Field("platform", file.platform) + "," +
         Field("name", file.name) + "," + Field("size", file.size) + "," + Field("sha256", file.sha256) + "," +
         Field("url", file.url) + "}";
}

}  // namespace

SignedTextVerdict VerifyRelease(const std::string& text, const std::vector<LicensePublicKey>& keys,
                                ReleaseManifest& manifest) {
  // Cleared before anything can fail, so that a manifest from an earlier call does not outlive a
  // refusal.
  manifest = ReleaseManifest{};
  LicenseJson payload;
  const SignedTextVerdict verdict = VerifySignedText(text, keys, kReleaseType, payload);
  if (verdict != kSignedTextAccept) return verdict;

  ReleaseManifest read;
  read.kid = payload.Text("kid");
  read.version = payload.Text("version");
  read.releasedAt = payload.Integer("released_at", 0);
  read.notesUrl = payload.Text("notes_url");
  read.channel = payload.Text("channel");
  // Filled in here because releases already seen are matched by the channel's text, where "" and
  // "stable" would count as two channels.
  if (read.channel.empty()) read.channel = kDefaultChannel;
  read.platform = payload.Text("platform");
  read.issuedAt = payload.Integer("iat", 0);
  read.urlExpiresAt = payload.Integer("url_exp", 0);
  if (!ReleaseVersionLooksRight(read.version)) return kSignedTextMalformed;

  const LicenseJson& files = payload["files"];
  if (files.kind != LicenseJson::kArray) return kSignedTextMalformed;
  // An empty array passes: the release then has a version but no build, and the lookups give null.
  for (const LicenseJson& value : files.array) {
    ReleaseFile file;
    if (!ReadReleaseFile(value, file)) return kSignedTextMalformed;
    read.files.push_back(std::move(file));
  }

  ManagerUpdateInfo update;
  // A failed read may leave update half filled, so it is moved over only on success; hasManager
  // tells whether manager holds anything.
  if (ReadManagerUpdate(payload["manager"], update)) {
    read.manager = std::move(update);
    read.hasManager = true;
  }

  manifest = std::move(read);
  return kSignedTextAccept;
}

bool ReleaseFileNameIsSafe(const std::string& name) {
  const std::size_t suffixLength = std::char_traits<char>::length(kZipSuffix);
  // ".zip" alone is 4 bytes and refused, so "a.zip" is the shortest name that passes. The test
  // also keeps the subtraction below from wrapping around.
  if (name.size() <= suffixLength || name.size() > kMaxFileNameBytes) return false;
  if (name.front() == '.') return false;
  if (name.compare(name.size() - suffixLength, suffixLength, kZipSuffix) != 0) return false;
  // Refused anywhere in the name, so "1.2..zip" fails as well.
  if (name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the control test; the
    // cast lets UTF-8 names pass. The colon is refused with the slashes because Windows reads it
    // as a drive or stream separator.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::string ReleasePayloadJson(const ReleaseManifest& manifest) {
  std::string json = "{" + Field("v", 1) + "," + Field("typ", kReleaseType) + "," + Field("kid", manifest.kid) + "," +
                     Field("version", manifest.version) + "," + Field("released_at", manifest.releasedAt) + "," +
                     Field("notes_url", manifest.notesUrl) + "," + LicenseJsonQuote("files") + ":[";
  for (std::size_t i = 0; i < manifest.files.size(); ++i) {
    if (i > 0) json += ",";
    json += FileJson(manifest.files[i]);
  }
  json += "]";
  if (manifest.hasManager) {
    json += "," + LicenseJsonQuote("manager") + ":{" + Field("version", manifest.manager.version) + "," +
            Field("url", manifest.manager.url) + "," + Field("sha256", manifest.manager.sha256) + "}";
  }
  return json + "}";
}

const ReleaseFile* ReleaseFileFor(const ReleaseManifest& manifest, const std::string& year,
                                  const std::string& platform) {
  // The year functions answer an unsupported major with an empty text, which must not match a
  // file.
  if (year.empty()) return nullptr;
  for (const ReleaseFile& file : manifest.files) {
    if (file.illustrator == year && file.platform == platform) return &file;
  }
  return nullptr;
}

const ReleaseFile* ReleaseFileForMajor(const ReleaseManifest& manifest, std::int32_t major,
                                       const std::string& platform) {
  // Major 31 tries "2027" and then "2026", so a build of its own wins as soon as the release lists
  // one. Major 28 has no years and ends in null.
  for (const std::string& year : IllustratorTargetsOfMajor(major)) {
    if (const ReleaseFile* file = ReleaseFileFor(manifest, year, platform)) return file;
  }
  return nullptr;
}

bool ReleaseFilesSame(const ReleaseFile& a, const ReleaseFile& b) {
  return a.illustrator == b.illustrator && a.platform == b.platform && a.name == b.name && a.size == b.size &&
         a.sha256 == b.sha256;
}

}  // namespace brindle
