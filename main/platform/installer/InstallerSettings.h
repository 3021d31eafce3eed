// What the installer is told when it is made: where its private folders go, which certificate
// authority a test build trusts, and whose bundle signatures it accepts.
#pragma once

#include <QString>

#include <vector>

#include "core/release/SignedText.h"
#include "main/platform/installer/Unpacking.h"
#include "main/platform/settings/AppSettings.h"

struct InstallerSettings {
  // Where the per-user temporary folder "tarnwick-<uid>" is made (the system's temporary folder).
  QString tempBase;
  // Test builds only: a PEM file of the one certificate authority the local test service uses.
  // Empty: the system's authorities.
  QString caFile;
  // The maker's 10-character signing team, and the keys a plug-in bundle's signed file list may
  // be signed with.
  QString teamID;
  std::vector<brindle::LicensePublicKey> signerKeys;
  // What a build may unpack to at most.
  UnpackLimits unpackLimits;

  static InstallerSettings from(const AppSettings& settings);
};
