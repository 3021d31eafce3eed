/*
 * Tests percent coding, the splitting of addresses into origin and query, and the decision where a
 * web view may go. That decision takes the address, the service's base address, the port of a
 * waiting sign-in and whether the main frame is moving, and answers allow, refuse, open in the
 * browser or sign-in callback. Comparing whole origins is what keeps look-alike hosts out. The
 * exact names of the session cookies are checked last.
 */
#include "core/encoding/Url.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/account/WebNavigation.h"

namespace brindle {
namespace {

TEST(UrlCoding, EncodesEverythingButUnreservedBytes) {
  // Each case runs both ways, so decoding must undo encoding. "+" is written as %2B, because the
  // decoder reads a bare plus as a space. Bytes are coded one by one, so a two-byte letter gives
  // two escapes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a b", "a%20b"},
      {"*", "%2A"},
      {"\xC3\xA9", "%C3%A9"},
      {"-._~", "-._~"},
      {"AZaz09", "AZaz09"},
      {"&=?/#+%", "%26%3D%3F%2F%23%2B%25"},
      {std::string(1, '\0'), "%00"},
      {"\x7F\xFF", "%7F%FF"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(UrlEncode(text), encoded);
    EXPECT_EQ(UrlDecode(encoded), text);
  }
}

TEST(UrlCoding, DecodeKeepsMalformedEscapes) {
  // A percent sign without two hex digits stays as it is, and reading goes on with the next byte:
  // in "%%41" the first sign is kept and the rest becomes "A".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"%41", "A"}, {"%e9", "\xE9"}, {"a+b", "a b"}, {"%2", "%2"},     {"%zz", "%zz"},
      {"%", "%"},   {"%%41", "%A"},  {"%4", "%4"},   {"100%", "100%"},
  };
  for (const auto& [text, decoded] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(UrlDecode(text), decoded);
  }
}

TEST(UrlParts, OriginAndQuery) {
  const std::vector<std::pair<std::string, std::string>> origins = {
      {"HTTPS://HOST:443/X", "https://host"},
      {"http://h:8080", "http://h:8080"},
      {"http://h:80/", "http://h"},
      {"https://h:80", "https://h:80"},
      {"https://h?q#f", "https://h"},
      {"https://", ""},
      {"https://user@h/", ""},
      {"https://h@evil.example/", ""},
      {"ftp://h", ""},
      {"h/a", ""},
  };
  for (const auto& [address, origin] : origins) {
    SCOPED_TRACE(address);
    EXPECT_EQ(UrlOrigin(address), origin);
  }
  // The query ends at "#", so the second question mark plays no part.
  EXPECT_EQ(UrlQuery("http://127.0.0.1:1/cb?code=c&state=S#x?y"), "code=c&state=S");
  EXPECT_EQ(UrlQuery("https://h/a#b?c"), "c");
  EXPECT_EQ(UrlQuery("https://h/a"), "");
}

// One row of the navigation table; port is that of a waiting sign-in, with 0 for none.
struct NavigationCase {
  const char* address;
  std::int32_t port;
  bool mainFrame;
  WebNavigation decision;
};

TEST(WebNavigationDecision, PlacesEveryAddress) {
  const std::string base = "https://tarnwick.app/";
  // With a sign-in waiting, its port accepts exactly the path /cb, in any frame, and other paths
  // there are refused. A foreign site opens in the browser from the main frame but may load inside
  // a subframe. The service must match in scheme and host: plain http leaves for the browser, as
  // does a host that merely begins with "tarnwick.app".
  const std::vector<NavigationCase> cases = {
      {"ABOUT:BLANK", 0, true, kNavigationAllow},
      {"about:blank#x", 0, true, kNavigationAllow},
      {"mailto:x", 0, true, kNavigationOpenInBrowser},
      {"MAILTO:x", 0, false, kNavigationOpenInBrowser},
      {"file:///x", 0, true, kNavigationRefuse},
      {"javascript:alert(1)", 0, true, kNavigationRefuse},
      {"https://user@tarnwick.app/", 0, true, kNavigationRefuse},
      {"http://127.0.0.1:50000/cb?state=s", 50000, true, kNavigationSignInCallback},
      {"http://127.0.0.1:50000/cb", 50000, false, kNavigationSignInCallback},
      {"http://127.0.0.1:50000/other", 50000, true, kNavigationRefuse},
      {"http://127.0.0.1:50000/cb/x", 50000, true, kNavigationRefuse},
      {"http://127.0.0.1:50000", 50000, true, kNavigationRefuse},
      // Without a waiting sign-in the loopback address is just another site.
      {"http://127.0.0.1:50000/cb", 0, true, kNavigationOpenInBrowser},
      {"http://127.0.0.1:50001/cb", 50000, true, kNavigationOpenInBrowser},
      {"https://TARNWICK.app:443/account", 0, true, kNavigationAllow},
      {"http://tarnwick.app/account", 0, true, kNavigationOpenInBrowser},
      {"https://tarnwick.app.evil.example/", 0, true, kNavigationOpenInBrowser},
      {"https://other.example/", 0, true, kNavigationOpenInBrowser},
      {"https://other.example/", 0, false, kNavigationAllow},
  };
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(DecideWebNavigation(c.address, base, c.port, c.mainFrame), c.decision);
  }
  // An unusable service address matches nothing.
  EXPECT_EQ(DecideWebNavigation("https://tarnwick.app/", "", 0, true), kNavigationOpenInBrowser);
}

// The comparison covers the whole name and its case, so a lower-case "__host-" or a missing prefix
// fails.
TEST(WebNavigationDecision, SessionCookieNamesAreExact) {
  EXPECT_TRUE(IsAccountSessionCookie("__Host-tarnwick_session"));
  EXPECT_TRUE(IsAccountSessionCookie("dev_tarnwick_session"));
  EXPECT_FALSE(IsAccountSessionCookie("__host-tarnwick_session"));
  EXPECT_FALSE(IsAccountSessionCookie("tarnwick_session"));
  EXPECT_FALSE(IsAccountSessionCookie(""));
}

}  // namespace
}  // namespace brindle
