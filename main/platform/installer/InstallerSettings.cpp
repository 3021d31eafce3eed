/*
 * Builds the installer's settings from the application's, converting texts to QString; the
 * unpacking limits keep their defaults.
 */
#include "main/platform/installer/InstallerSettings.h"

InstallerSettings InstallerSettings::from(const AppSettings& settings) {
  InstallerSettings installer;
  installer.tempBase = QString::fromStdString(settings.tempBase);
  installer.caFile = QString::fromStdString(settings.caFile);
  installer.teamID = QString::fromStdString(settings.teamID);
  installer.signerKeys = settings.bundleSignerKeys;
  return installer;
}
