// Plug-in bundles for test trees, and the keys that sign them.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/release/SignedText.h"

namespace trees {

// A throw-away Ed25519 key pair for bundle signatures.
struct BundleKey {
  BundleKey();  // a fresh pair under the id "test-bundle"
  QString id;
  QByteArray privateKeyPem;
  brindle::LicensePublicKey publicKey;
};

inline constexpr char kTestTeam[] = "TESTTEAM01";

// A plug-in bundle at `path`: an Info.plist with the version (none when empty), an executable,
// a resource telling `label`, and a relative link inside the bundle.
void MakePluginBundle(const QString& path, const QString& version = "2.1.0", const QString& label = "build");
// The same, signed with the key for the team. False when signing failed.
bool MakeSignedPluginBundle(const QString& path, const BundleKey& key, const QString& team = kTestTeam,
                            const QString& version = "2.1.0", const QString& label = "build");
bool SignBundle(const QString& path, const BundleKey& key, const QString& team = kTestTeam);

}  // namespace trees
