/*
 * Fills the settings from the build's TW_SETTING constants and from folders looked up at run time,
 * then derives from them the narrower record the facade takes and the path of the defaults file.
 * The two folders found through Qt pass TWEntryPlaceOf before they are stored. Derived values are
 * built anew on each call, so a settings object changed later does not reach a record already
 * handed out.
 */
#include "main/platform/settings/AppSettings.h"

#include <QDir>
#include <QStandardPaths>

#include "BuildSettings.h"
#include "facade/PlacePath.h"
#include "facade/Platform.h"

namespace {

// $XDG_CONFIG_HOME (when absolute) or ~/.config, then "Tarnwick"; empty without a home.
std::string userConfigFolder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Returning empty here makes defaultsFile() empty too, so a missing home never becomes a path
  // relative to the working directory.
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) return {};
  return TWEntryPlaceOf(base.toStdString() + "/Tarnwick");
}

std::string systemTempBase() {
  const QString base = QDir::tempPath();
  return TWEntryPlaceOf(QDir::isAbsolutePath(base) ? base.toStdString() : std::string("/tmp"));
}

}  // namespace

AppSettings AppSettings::fromBuild() {
  // caFile, both timings and the two identity overrides are not set below and keep the header's
  // defaults.
  AppSettings settings;
  settings.server = TW_SETTING_ACCOUNT_SERVER;
  settings.releaseKeys = {TWReleaseKey("r1", TW_SETTING_RELEASE_KEY)};
  settings.downloadPrefix = TW_SETTING_DOWNLOAD_PREFIX;
  settings.accountHost = TW_SETTING_ACCOUNT_HOST;
  settings.supportAddress = TW_SETTING_SUPPORT_ADDRESS;
  settings.bundleId = TW_SETTING_BUNDLE_ID;
  settings.platform = TW_SETTING_PLATFORM;
  settings.version = TW_SETTING_VERSION;
  settings.teamID = TW_SETTING_TEAM_ID;
  settings.bundleSignerKeys = {TWReleaseKey("b1", TW_SETTING_BUNDLE_SIGNER_KEY)};
  settings.supportFolder = TWPlatformSupportFolder();
  settings.tempBase = systemTempBase();
  settings.configFolder = userConfigFolder();
  return settings;
}

TWSettings AppSettings::facade() const {
  TWSettings record;
  record.releaseKeys = releaseKeys;
  record.server = server;
  record.downloadPrefix = downloadPrefix;
  record.supportAddress = supportAddress;
  record.bundleId = bundleId;
  record.platform = platform;
  record.version = version;
  record.supportFolder = supportFolder;
  record.sourceId = sourceId;
  record.computerName = computerName;
  return record;
}

std::string AppSettings::defaultsFile() const {
  // With either part empty the join would name a wrong file, such as "/x.json" at the root; with
  // "/home/u/.config/Tarnwick" and "x" it gives "/home/u/.config/Tarnwick/x.json".
  if (configFolder.empty() || bundleId.empty()) return {};
  return configFolder + "/" + bundleId + ".json";
}
