// What the installer is told when it is made: where its private folders go, which certificate
// authority a test build trusts, and whose bundle signatures it accepts.
#pragma once

#include <QString>

#include <vector>

#include "main/platform/installer/BundleSignature.h"

struct InstallerSettings {
  // The folder that holds every "Tarnwick-…" temporary folder; the per-user base when empty.
  QString temporaryBase;
  // Test builds only: a PEM file of the one certificate authority the local test service uses.
  // Empty: the system's authorities.
  QString caFile;
  // The keys a plug-in bundle's signature may be made with.
  std::vector<BundleSignerKey> signerKeys;

  // The build's keys and the system's authorities.
  static InstallerSettings production();
};
