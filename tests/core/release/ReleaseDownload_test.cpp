/*
 * Pins two decisions around fetching a release: whether a download address may be used, and what
 * to do with the HTTP status that comes back. An address passes when it extends the built-in
 * prefix or the download path of the service base. A status then leads to use, to a relink or to
 * failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "core/release/ReleaseDownload.h"

namespace brindle {
namespace {

TEST(ReleaseDownload, AddressRules) {
  const std::string prefix = TW_SETTING_DOWNLOAD_PREFIX;
  ASSERT_EQ(prefix.rfind("https://", 0), 0u);
  ASSERT_EQ(prefix.back(), '/');
  const std::string https = "https://service.example";
  const std::string http = "http://127.0.0.1:8080";
  // The NUL row gives its length, 3, because a plain literal would end at the NUL. The DEL literal
  // is split so that the b is not read as part of the hex escape.
  const struct {
    const char* what;
    std::string address;
    std::string base;
    // Matters for an http base, which is refused unless this is true. It does not make an empty
    // base match, so the bare path in the last row stays refused.
    bool admitAnyBase;
    bool allowed;
  } cases[] = {
      {"below the prefix", prefix + "builds/T-2026.zip", "", false, true},
      {"prefix plus one byte", prefix + "x", "", false, true},
      {"the prefix alone", prefix, https, false, false},
      {"prefix without its slash", prefix.substr(0, prefix.size() - 1), "", false, false},
      {"host extended", prefix.substr(0, prefix.size() - 1) + ".evil.example/x", "", false, false},
      {"prefix in other case", "HTTPS://" + prefix.substr(8) + "x", "", false, false},
      {"plain http", "http://" + prefix.substr(8) + "x", "", false, false},
      {"blank", prefix + "a b.zip", "", false, false},
      {"tab", prefix + "a\tb.zip", "", false, false},
      {"line feed", prefix + "a.zip\n", "", false, false},
      {"NUL", prefix + std::string("a\0b", 3), "", false, false},
      {"DEL",
       prefix + "a\x7F"
                "b",
       "", false, false},
      {"backslash", prefix + "a\\b.zip", "", false, false},
      {"service download", https + "/v1/download/x", https, false, true},
      {"service download path alone", https + "/v1/download/", https, false, false},
      {"other service path", https + "/v1/release", https, false, false},
      {"service host extended", https + ".evil.example/v1/download/x", https, false, false},
      {"http service refused", http + "/v1/download/x", http, false, false},
      {"http service admitted", http + "/v1/download/x", http, true, true},
      {"no service", "/v1/download/x", "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReleaseDownloadUrlAllowed(c.address, c.base, c.admitAnyBase), c.allowed);
  }
}

TEST(ReleaseDownload, ActionForStatus) {
  const struct {
    int status;
    // A 410 asks for a new link once; with this set the same status fails, so a caller cannot
    // relink forever. Codes 204 and 206 fail although they are 2xx, as neither brings the whole
    // file.
    bool relinked;
    DownloadAction expected;
  } cases[] = {
      {200, false, kDownloadUse},  {200, true, kDownloadUse},   {410, false, kDownloadRelink},
      {410, true, kDownloadFail},  {206, false, kDownloadFail}, {204, false, kDownloadFail},
      {404, false, kDownloadFail}, {0, false, kDownloadFail},   {-1, false, kDownloadFail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + (c.relinked ? " relinked" : ""));
    EXPECT_EQ(DownloadActionFor(c.status, c.relinked), c.expected);
  }
}

}  // namespace
}  // namespace brindle
