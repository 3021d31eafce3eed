// The compact JSON bodies posted to the account service.
#pragma once

#include <string>

namespace brindle {

// "/v1/refresh"
std::string LicenseActivateBody(const std::string& key, const std::string& machineId, const std::string& platform,
                                const std::string& appVersion);
// "/v1/deactivate"
std::string LicenseDeactivateBody(const std::string& key, const std::string& machineId);
// "/v1/token"
std::string LicenseTokenBody(const std::string& code, const std::string& codeVerifier, const std::string& machineId,
                             const std::string& platform);
// "/v1/device/start"
std::string LicenseDeviceStartBody(const std::string& machineId, const std::string& platform,
                                   const std::string& appVersion);
// "/v1/device/poll"
std::string LicenseDevicePollBody(const std::string& deviceCode);
// "/v1/switch/confirm" and "/v1/switch/abort"
std::string LicenseSwitchBody(const std::string& key, const std::string& machineId, const std::string& switchId);

// Adds "switch_from":{"key":previousKey} to a token body. An empty key, or a body that does
// not end in "}", is given back unchanged.
std::string LicenseTokenBodySwitching(const std::string& body, const std::string& previousKey);
// Adds "computer_name". An empty name, or a body that does not end in "}", is given back unchanged.
std::string LicenseWithComputerName(const std::string& body, const std::string& computerName);

}  // namespace brindle
