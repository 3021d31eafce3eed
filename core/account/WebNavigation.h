// Decisions for the account web view: which navigations it loads, and which cookies are the
// account service's session.
#pragma once

#include <cstdint>
#include <string>

namespace brindle {

using WebNavigation = std::int32_t;
inline constexpr WebNavigation kNavigationAllow = 0;
inline constexpr WebNavigation kNavigationSignInCallback = 1;  // the running attempt's loopback callback
inline constexpr WebNavigation kNavigationOpenInBrowser = 2;
inline constexpr WebNavigation kNavigationRefuse = 3;

// A port of 0 or below means no sign-in is waiting for a callback.
WebNavigation DecideWebNavigation(const std::string& address, const std::string& accountBase, std::int32_t port,
                                  bool mainFrame);

// "__Host-tarnwick_session" or "dev_tarnwick_session", letter case counting.
bool IsAccountSessionCookie(const std::string& name);

}  // namespace brindle
