// Rules for downloading a release build: which addresses may be fetched and what to do with
// a download's HTTP status.
#pragma once

#include <cstdint>
#include <string>

namespace brindle {

// True when the address lies below the build's download prefix, or below the account
// service's "/v1/download/" when that service is https (or admitAnyBase is set). The prefix
// alone, and any address holding a control byte, a blank or a backslash, are refused.
bool ReleaseDownloadUrlAllowed(const std::string& address, const std::string& serverBase, bool admitAnyBase);

using DownloadAction = std::int32_t;
inline constexpr DownloadAction kDownloadUse = 0;
inline constexpr DownloadAction kDownloadRelink = 1;  // ask once for a fresh address
inline constexpr DownloadAction kDownloadFail = 2;

// 200 uses the download; 410 asks for a fresh address once; everything else fails.
DownloadAction DownloadActionFor(std::int32_t status, bool relinked);

}  // namespace brindle
