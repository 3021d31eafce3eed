// Browser sign-in: the PKCE verifier and challenge (RFC 7636, S256), the address the browser
// opens on the account service, and the reading of the loopback callback "/cb".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brindle {

// The address with every trailing "/" removed.
std::string LicenseServerBase(const std::string& address);
// Only https service addresses are allowed; the flag does not change that.
bool LicenseServerAllowed(const std::string& address, bool flag);
// No test server is accepted.
bool ManagerTestServerAllowed(const std::string& address);

// Base64url of the random bytes (43 characters for 32 bytes).
std::string PkceVerifier(const unsigned char* bytes, std::size_t count);
// Base64url of the SHA-256 of the verifier's characters.
std::string PkceChallenge(const std::string& verifier);

// "{server}/account/connect?redirect_uri=...&state=...&code_challenge=...
//  &code_challenge_method=S256&machine_id=...&platform=...&app_version=..."
std::string LicenseConnectUrl(const std::string& server, std::int32_t port, const std::string& state,
                              const std::string& challenge, const std::string& machineId, const std::string& platform,
                              const std::string& appVersion);
// The same with "&lang=" and the interface language.
std::string ManagerConnectUrl(const std::string& server, std::int32_t port, const std::string& state,
                              const std::string& challenge, const std::string& machineId, const std::string& platform,
                              const std::string& appVersion);
// "{server}/account?lang=" and the interface language.
std::string ManagerAccountUrl(const std::string& server);

// A loopback port from 49152 to 65535 made from a random number.
std::int32_t ManagerCallbackPort(std::uint32_t n);

struct LicenseCallback {
  bool isCallback = false;  // the request's path was exactly "/cb"
  std::string state;
  std::string code;
  std::string error;
};

// Reads a request line ("GET /cb?... HTTP/1.1") or a bare request target ("/cb?...").
// Anything else gives the empty record; the first occurrence of a query name wins.
LicenseCallback ReadLicenseCallback(const std::string& text);

}  // namespace brindle
