/*
 * Decides by plain byte comparison whether an address may be fetched, and from the HTTP status
 * what follows; it neither parses the address nor keeps state.
 */
#include "core/release/ReleaseDownload.h"

#include "BuildSettings.h"

namespace brindle {

namespace {

constexpr const char* kServerDownloadPath = "/v1/download/";
constexpr const char* kHttps = "https://";

bool BelowPrefix(const std::string& address, const std::string& prefix) {
  return address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool ReleaseDownloadUrlAllowed(const std::string& address, const std::string& serverBase, bool admitAnyBase) {
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '\\') return false;
  }
  if (BelowPrefix(address, TW_SETTING_DOWNLOAD_PREFIX)) return true;
  if (serverBase.empty()) return false;
  if (!admitAnyBase && serverBase.rfind(kHttps, 0) != 0) return false;
  // The base is joined as it stands, so one ending in "/" would ask for "//v1/download/" in the
  // address.
  return BelowPrefix(address, serverBase + kServerDownloadPath);
}

DownloadAction DownloadActionFor(std::int32_t status, bool relinked) {
  if (status == 200) return kDownloadUse;
  // Once relinked is true a second 410 fails, which keeps the retry from looping.
  if (status == 410 && !relinked) return kDownloadRelink;
  return kDownloadFail;
}

}  // namespace brindle
