#include "support/FacadeFolder.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "BuildSettings.h"
#include "core/account/LicenseFile.h"

namespace facadetest {

FacadeFolder::FacadeFolder() : folder_(root_ / "Tarnwick") {}

TWSettings FacadeFolder::settings(const std::string& sourceId) const {
  TWSettings settings;
  settings.releaseKeys = {TWReleaseKey("r1", signer.publicKeyText())};
  settings.server = "https://account.test/";
  settings.downloadPrefix = TW_SETTING_DOWNLOAD_PREFIX;
  settings.supportAddress = "support@account.test";
  settings.bundleId = "test.tarnwick.manager";
  settings.platform = "mac";
  settings.version = "2.3.4";
  settings.supportFolder = folder_;
  settings.sourceId = sourceId;
  settings.computerName = "Test Mac";
  return settings;
}

std::string FacadeFolder::read(const std::string& name) const {
  std::ifstream in(*this / name, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FacadeFolder::exists(const std::string& name) const {
  struct stat info {};
  return ::lstat((*this / name).c_str(), &info) == 0;
}

void FacadeFolder::write(const std::string& name, const std::string& contents) const {
  realtrees::WriteFile(*this / name, contents, 0600);
}

std::string LicenseText(const std::string& key, const std::string& accountId, const std::string& email) {
  brindle::LicenseFile record;
  record.key = key;
  record.account_id = accountId;
  record.account_email = email;
  return brindle::WriteLicenseFile(record);
}

}  // namespace facadetest
