// The one client of the account and release service: posts a JSON body built through the facade
// to one path under the service's base address and hands back the status and the answer, the
// facade's reading of it, or the checked release.
//
// Every call is one blocking HTTPS request with one total deadline (the settings' request
// time-out, 15 s, read through the clock) and no retry. Call them from a background task (the
// manager state's pools), never from the main thread; they keep no state between calls. Failures
// are values, never exceptions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "facade/TWManagerCore.h"
#include "main/platform/seams/Clock.h"
#include "main/platform/settings/AppSettings.h"

// The HTTP status (0 when no HTTP answer came) and the answer body (none without an answer).
struct PostResult {
  std::int32_t status = 0;
  std::optional<std::string> data;
};

// The outcome of one release fetch.
struct ReleaseResult {
  std::optional<TWRelease> release;  // the checked release
  std::string line;                  // for the screen; empty when the release came through
  bool offline = false;              // no answer came from the service
  std::optional<TWFailure> failure;
};

class ServerClient {
 public:
  ServerClient() = delete;

  // The paths whose calls are written to the facade's debug log. The device-code paths are not
  // among them and are never logged.
  static const std::set<std::string>& logged();

  // The transport every later call uses: the CA file of the settings (empty: the system's
  // authorities), the request time-out, and the clock that scales it. Until this is called the
  // build's settings and the system clock hold. Call it before the first request.
  static void configure(const AppSettings& settings, std::shared_ptr<const Clock> clock = systemClock());

  // POSTs the body to core.server() + path. Status 0 and no body, with no log line, when the
  // address is not a usable https address.
  static PostResult post(const TWManagerCore& core, const std::string& path, const std::string& body);
  // post(), then the facade's reading of the status and body.
  static TWAnswer ask(const TWManagerCore& core, const std::string& path, const std::string& body);
  // The whole release fetch: body, post, reading and checking the signed release text. Sends
  // nothing when no sign-in is stored.
  static ReleaseResult release(TWManagerCore& core);

  // Ends every request under way now, as a request that got no answer, instead of waiting for its
  // time-out (a process about to end). Requests sent later are not touched. Safe from any thread.
  static void cancelInFlight();
  // For a long transfer of its own (the manager's download): true once cancelInFlight() was
  // called after this was made. Safe from any thread.
  static std::function<bool()> cancelledFromNowOn();
};
