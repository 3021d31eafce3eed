/*
 * Decides whether the web view loads an address, takes it as the sign-in callback, hands it to the
 * browser or refuses it. The order of the tests matters: blank pages and addresses without an
 * origin are settled first, then the loopback callback, the account's own origin, and last foreign
 * pages by frame.
 */
#include "core/account/WebNavigation.h"

#include <cstddef>

#include "core/encoding/Ascii.h"
#include "core/encoding/Url.h"

namespace brindle {

namespace {

// The path of an address, letter case kept: "/" when the authority is followed by nothing,
// "?" or "#"; empty when the address has no "://".
std::string Path(const std::string& address) {
  const std::size_t scheme = address.find("://");
  if (scheme == std::string::npos) return "";
  const std::size_t start = address.find_first_of("/?#", scheme + 3);
  if (start == std::string::npos || address[start] != '/') return "/";
  const std::size_t end = address.find_first_of("?#", start);
  return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

WebNavigation DecideWebNavigation(const std::string& address, const std::string& accountBase, std::int32_t port,
                                  bool mainFrame) {
  const std::string lower = LowerAscii(address);
  if (lower.rfind("about:blank", 0) == 0) return kNavigationAllow;

  const std::string origin = UrlOrigin(address);
  if (origin.empty()) return lower.rfind("mailto:", 0) == 0 ? kNavigationOpenInBrowser : kNavigationRefuse;

  if (port >= 1 && origin == "http://127.0.0.1:" + std::to_string(port)) {
    // The query plays no part: "/cb?code=1" is the callback, while "/cb/" is refused.
    return Path(address) == "/cb" ? kNavigationSignInCallback : kNavigationRefuse;
  }
  if (origin == UrlOrigin(accountBase)) return kNavigationAllow;
  // A foreign page goes to the browser only when it would replace the whole view; one embedded in
  // a frame loads in place.
  return mainFrame ? kNavigationOpenInBrowser : kNavigationAllow;
}

bool IsAccountSessionCookie(const std::string& name) {
  return name == "__Host-tarnwick_session" || name == "dev_tarnwick_session";
}

}  // namespace brindle
