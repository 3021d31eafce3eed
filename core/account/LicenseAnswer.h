// One answer of the account service, read from its HTTP status and body.
#pragma once

#include <cstdint>
#include <string>

namespace brindle {

struct LicenseAnswer {
  std::int32_t httpStatus = 0;  // 0 when no answer came
  bool ok = false;              // a 2xx status and an empty error
  std::string error;
  std::string message;
  std::string key;
  bool switched = false;  // the answer carries a replacement key
  std::string deviceCode;
  std::string userCode;
  std::string verificationUriComplete;
  std::int32_t interval = 5;  // device-code poll gap in seconds, 1 to 60
  std::int32_t expiresIn = 900;
  std::int32_t retryAfter = 0;
  bool accountSaid = false;  // the answer has an "account" member, of any kind
  std::string accountId;
  std::string accountEmail;
  bool accountPrivateRelay = false;
  std::string switchId;
};

// Status 0 means no answer reached the program. Never fails: an offline or unreadable answer
// is recorded in message (and error "bad_answer") with ok false.
LicenseAnswer ReadLicenseAnswer(std::int32_t httpStatus, const std::string& body);

}  // namespace brindle
