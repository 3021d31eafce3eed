#include "core/account/RequestBodies.h"

#include "core/account/LicenseField.h"

namespace brindle {

std::string LicenseActivateBody(const std::string& key, const std::string& machineId, const std::string& platform,
                                const std::string& appVersion) {
  return LicenseJsonObject(
      {{"key", key}, {"machine_id", machineId}, {"platform", platform}, {"app_version", appVersion}});
}

std::string LicenseDeactivateBody(const std::string& key, const std::string& machineId) {
  return LicenseJsonObject({{"key", key}, {"machine_id", machineId}});
}

std::string LicenseTokenBody(const std::string& code, const std::string& codeVerifier, const std::string& machineId,
                             const std::string& platform) {
  return LicenseJsonObject(
      {{"code", code}, {"code_verifier", codeVerifier}, {"machine_id", machineId}, {"platform", platform}});
}

std::string LicenseDeviceStartBody(const std::string& machineId, const std::string& platform,
                                   const std::string& appVersion) {
  return LicenseJsonObject({{"machine_id", machineId}, {"platform", platform}, {"app_version", appVersion}});
}

std::string LicenseDevicePollBody(const std::string& deviceCode) {
  return LicenseJsonObject({{"device_code", deviceCode}});
}

std::string LicenseSwitchBody(const std::string& key, const std::string& machineId, const std::string& switchId) {
  return LicenseJsonObject({{"key", key}, {"machine_id", machineId}, {"switch_id", switchId}});
}

namespace {

// Puts the members before the body's closing "}". Only bodies made above are extended, so a
// body too short or not ending in "}" is not one of ours and is left alone.
std::string AppendMembers(const std::string& body, const std::string& members) {
  if (body.size() < 2 || body.back() != '}') return body;
  return body.substr(0, body.size() - 1) + "," + members + "}";
}

}  // namespace

std::string LicenseTokenBodySwitching(const std::string& body, const std::string& previousKey) {
  if (previousKey.empty()) return body;
  return AppendMembers(body, "\"switch_from\":{" + Field("key", previousKey) + "}");
}

std::string LicenseWithComputerName(const std::string& body, const std::string& computerName) {
  if (computerName.empty()) return body;
  return AppendMembers(body, Field("computer_name", computerName));
}

}  // namespace brindle
