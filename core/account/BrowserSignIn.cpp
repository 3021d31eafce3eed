#include "core/account/BrowserSignIn.h"

#include <cstddef>
#include <set>

#include "core/encoding/Base64Url.h"
#include "core/encoding/Sha256.h"
#include "core/encoding/Url.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

const char kCallbackBase[] = "http://127.0.0.1:";
const char kCallbackPath[] = "/cb";

}  // namespace

std::string LicenseServerBase(const std::string& address) {
  std::string base = address;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

bool LicenseServerAllowed(const std::string& address, bool /*flag*/) {
  if (address.size() < 9) return false;
  std::string scheme = address.substr(0, 8);
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return scheme == "https://";
}

bool ManagerTestServerAllowed(const std::string& /*address*/) { return false; }

std::string PkceVerifier(const unsigned char* bytes, std::size_t count) {
  if (bytes == nullptr) return "";
  return Base64UrlEncode(bytes, count);
}

std::string PkceChallenge(const std::string& verifier) {
  const Sha256Digest digest = Sha256(verifier);
  return Base64UrlEncode(digest.data(), digest.size());
}

std::string LicenseConnectUrl(const std::string& server, std::int32_t port, const std::string& state,
                              const std::string& challenge, const std::string& machineId, const std::string& platform,
                              const std::string& appVersion) {
  const std::string redirect = kCallbackBase + std::to_string(port) + kCallbackPath;
  return LicenseServerBase(server) + "/account/connect?redirect_uri=" + UrlEncode(redirect) +
         "&state=" + UrlEncode(state) + "&code_challenge=" + UrlEncode(challenge) +
         "&code_challenge_method=S256&machine_id=" + UrlEncode(machineId) + "&platform=" + UrlEncode(platform) +
         "&app_version=" + UrlEncode(appVersion);
}

std::string ManagerConnectUrl(const std::string& server, std::int32_t port, const std::string& state,
                              const std::string& challenge, const std::string& machineId, const std::string& platform,
                              const std::string& appVersion) {
  // Language codes are plain letters and "-", so they go in unencoded.
  return LicenseConnectUrl(server, port, state, challenge, machineId, platform, appVersion) +
         "&lang=" + ManagerLanguage();
}

std::string ManagerAccountUrl(const std::string& server) {
  return LicenseServerBase(server) + "/account?lang=" + ManagerLanguage();
}

std::int32_t ManagerCallbackPort(std::uint32_t n) { return static_cast<std::int32_t>(49152 + n % 16384); }

LicenseCallback ReadLicenseCallback(const std::string& text) {
  std::string target = text;
  if (target.rfind("GET ", 0) == 0) {
    target.erase(0, 4);
    const std::size_t space = target.find(' ');
    if (space != std::string::npos) target.resize(space);
  } else if (target.find(' ') != std::string::npos) {
    return {};
  }

  const std::size_t question = target.find('?');
  if (target.substr(0, question) != kCallbackPath) return {};

  LicenseCallback callback;
  callback.isCallback = true;
  if (question == std::string::npos) return callback;

  const std::string query = target.substr(question + 1);
  std::set<std::string> seen;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;

    const std::size_t equals = piece.find('=');
    const std::string name = UrlDecode(piece.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : UrlDecode(piece.substr(equals + 1));
    // A repeated name cannot override what came first.
    if (!seen.insert(name).second) continue;
    if (name == "state") callback.state = value;
    if (name == "code") callback.code = value;
    if (name == "error") callback.error = value;
  }
  return callback;
}

}  // namespace brindle
