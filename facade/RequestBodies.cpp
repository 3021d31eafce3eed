// The bodies posted to the account and release service, and the reading of their answers.
#include "core/account/RequestBodies.h"
#include "core/account/SignInDecisions.h"
#include "core/account/SignOutAnswer.h"
#include "core/release/ReleaseRequest.h"
#include "core/screens/AnswerLines.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

namespace {

constexpr const char* kReleaseChannel = "stable";

}  // namespace

std::optional<std::string> TWManagerCore::tokenBodyWithCode(const std::string& code,
                                                            const std::string& verifier) const {
  const std::string body = brindle::LicenseTokenBody(code, verifier, machineIdValue(), settings_.platform);
  return brindle::LicenseWithComputerName(body, sentComputerName_);
}

std::optional<std::string> TWManagerCore::switchTokenBodyWithCode(const std::string& code,
                                                                  const std::string& verifier) const {
  const std::string body = brindle::LicenseTokenBody(code, verifier, machineIdValue(), settings_.platform);
  return brindle::LicenseWithComputerName(brindle::LicenseTokenBodySwitching(body, readFile().key), sentComputerName_);
}

std::optional<std::string> TWManagerCore::refreshBody() const {
  const std::string key = readFile().key;
  if (key.empty()) return std::nullopt;
  const std::string body = brindle::LicenseActivateBody(key, machineIdValue(), settings_.platform, appVersion());
  return brindle::LicenseWithComputerName(body, sentComputerName_);
}

std::optional<std::string> TWManagerCore::deactivateBody() const {
  const std::string key = readFile().key;
  if (key.empty()) return std::nullopt;
  return brindle::LicenseDeactivateBody(key, machineIdValue());
}

std::optional<std::string> TWManagerCore::deviceStartBody() const {
  return brindle::LicenseDeviceStartBody(machineIdValue(), settings_.platform, appVersion());
}

std::optional<std::string> TWManagerCore::devicePollBodyWithCode(const std::string& deviceCode) const {
  return brindle::LicenseDevicePollBody(deviceCode);
}

std::optional<std::string> TWManagerCore::releaseBody() const {
  const std::string key = readFile().key;
  if (key.empty()) return std::nullopt;
  return brindle::ReleaseRequestBody(key, machineIdValue(), settings_.platform, appVersion(), kReleaseChannel);
}

TWAnswer TWManagerCore::answerWithStatus(std::int32_t status, const std::optional<std::string>& body) const {
  const brindle::LicenseAnswer record = brindle::ReadLicenseAnswer(status, body.value_or(""));
  TWAnswer answer;
  answer.httpStatus = record.httpStatus;
  answer.ok = record.ok;
  answer.error = TWText(record.error);
  answer.line = TWText(brindle::ManagerAnswerLine(record));
  answer.deviceCode = TWText(record.deviceCode);
  answer.userCode = TWText(record.userCode);
  // The core gives an https address or nothing: the desktop opener never gets anything else.
  answer.verificationUriComplete = TWText(brindle::ManagerDeviceVerificationUrl(record.verificationUriComplete));
  answer.interval = record.interval < 1 ? 5 : record.interval;
  answer.expiresIn = record.expiresIn < 1 ? 900 : record.expiresIn;
  answer.releaseOutcome = brindle::ClassifyRelease(record);
  answer.message = TWText(record.message);
  answer.record = record;
  return answer;
}
