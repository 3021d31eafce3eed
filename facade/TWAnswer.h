// One answer of the account service as the application layer sees it.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/LicenseAnswer.h"

// How the service answered the sign-out of this computer: 0 freed, 1 refused, 2 not confirmed.
using TWReleaseOutcome = std::int32_t;

struct TWAnswer {
  std::int32_t httpStatus = 0;  // 0 when no answer came
  bool ok = false;
  std::string error;
  std::string line;  // the line shown to the user for this answer
  std::string deviceCode;
  std::string userCode;
  // The device page to open; empty unless it is an https address.
  std::string verificationUriComplete;
  std::int32_t interval = 0;   // poll gap in seconds, at least 1 when read from an answer
  std::int32_t expiresIn = 0;  // seconds, at least 1 when read from an answer
  TWReleaseOutcome releaseOutcome = 0;
  std::string message;

  // The core's reading, handed back to the facade by the calls that take an answer.
  brindle::LicenseAnswer record;
};
