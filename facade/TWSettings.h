// The settings the facade fixes when it is made: the release keys, the service, the support
// folder and the computer's identity. Production takes them from the build; tests pass their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/release/SignedText.h"

struct TWSettings {
  std::vector<brindle::LicensePublicKey> releaseKeys;  // release manifests are checked against these
  std::string server;                                  // account and release service base address
  // Where plug-in downloads may come from. For the record only: the core's download rule
  // compiles in the build's prefix, so a test record cannot widen it.
  std::string downloadPrefix;
  std::string supportAddress;  // support e-mail address
  std::string bundleId;
  std::string platform;  // the platform word sent to the service ("mac")
  std::string version;   // the manager's own version; "1.0.0" when empty
  std::string supportFolder;
  // When set, used instead of reading the system (tests); an empty source id means the
  // system gave none, so the stored fallback id is used.
  std::optional<std::string> sourceId;
  std::optional<std::string> computerName;
  // Tests only: sees every debug log line. Production sets none, and the lines are discarded.
  std::function<void(const std::string& line)> debugLogObserver;
};

// A release key from its id and its Base64url text. At most 32 decoded bytes are taken; bytes
// the text does not supply stay zero (such a key verifies nothing).
brindle::LicensePublicKey TWReleaseKey(const std::string& id, const std::string& base64url);

// The production settings: the build's constants, the user's support folder, and the system's
// computer identity read when the facade is made. Nothing here reads the environment or a file
// that could point the program at another service or key.
TWSettings TWProductionSettings();
