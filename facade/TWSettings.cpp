#include "facade/TWSettings.h"

#include <algorithm>

#include "BuildSettings.h"
#include "core/encoding/Base64Url.h"
#include "facade/Platform.h"

brindle::LicensePublicKey TWReleaseKey(const std::string& id, const std::string& base64url) {
  brindle::LicensePublicKey key;
  key.id = id;
  std::vector<unsigned char> bytes;
  brindle::Base64UrlDecode(base64url, bytes);
  std::copy_n(bytes.begin(), std::min(bytes.size(), key.publicKey.size()), key.publicKey.begin());
  return key;
}

TWSettings TWProductionSettings() {
  TWSettings settings;
  settings.releaseKeys = {TWReleaseKey("r1", TW_SETTING_RELEASE_KEY)};
  settings.server = TW_SETTING_ACCOUNT_SERVER;
  settings.downloadPrefix = TW_SETTING_DOWNLOAD_PREFIX;
  settings.supportAddress = TW_SETTING_SUPPORT_ADDRESS;
  settings.bundleId = TW_SETTING_BUNDLE_ID;
  settings.platform = TW_SETTING_PLATFORM;
  settings.version = TW_SETTING_VERSION;
  settings.supportFolder = TWPlatformSupportFolder();
  return settings;
}
