// One browser sign-in attempt and the loopback callback read for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TWSignIn {
  std::string verifier;  // the PKCE verifier; empty when no random bytes could be had
  std::string state;     // empty when no random bytes could be had (then nothing matches it)
  std::int32_t port = 0;
  std::optional<std::string> connectURL;  // the page the browser opens
};

struct TWCallback {
  bool stateMatches = false;
  std::string code;
  std::string error;
};
