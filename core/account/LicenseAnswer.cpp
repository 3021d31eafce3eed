#include "core/account/LicenseAnswer.h"

#include <algorithm>
#include <limits>

#include "core/encoding/LicenseJson.h"

namespace brindle {

namespace {

// Numbers beyond 32 bits have no meaning here; they saturate instead of wrapping.
std::int32_t To32(std::int64_t n) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

LicenseAnswer ReadLicenseAnswer(std::int32_t httpStatus, const std::string& body) {
  LicenseAnswer answer;
  answer.httpStatus = httpStatus;
  if (httpStatus == 0) {
    answer.message = "Could not reach the license server. Check the internet connection and try again.";
    return answer;
  }
  LicenseJson json;
  if (!ParseLicenseJson(body, json) || json.kind != LicenseJson::kObject) {
    answer.error = "bad_answer";
    answer.message =
        "The license server answered something unexpected (" + std::to_string(httpStatus) + "). Try again later.";
    return answer;
  }
  answer.error = json.Text("error");
  answer.message = json.Text("message");
  answer.key = json.Text("key");
  answer.switched = json["switched"].IsTrue();
  answer.deviceCode = json.Text("device_code");
  answer.userCode = json.Text("user_code");
  answer.verificationUriComplete = json.Text("verification_uri_complete");
  // The fallback 5 already lies inside the clamp.
  answer.interval = static_cast<std::int32_t>(std::clamp<std::int64_t>(json.Integer("interval", 5), 1, 60));
  answer.expiresIn = To32(json.Integer("expires_in", 900));
  answer.retryAfter = To32(json.Integer("retry_after", 0));
  if (json.Has("account")) {
    const LicenseJson& account = json["account"];
    answer.accountSaid = true;
    answer.accountId = account.Text("account_id");
    answer.accountEmail = account.Text("email");
    answer.accountPrivateRelay = account["private_relay"].IsTrue();
  }
  answer.switchId = json.Text("switch_id");
  answer.ok = httpStatus >= 200 && httpStatus <= 299 && answer.error.empty();
  return answer;
}

}  // namespace brindle
