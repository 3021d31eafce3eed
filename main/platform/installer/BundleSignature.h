// The plug-in bundle's signature: a list of every item of the bundle (path, kind, mode, and the
// SHA-256 of a file or the target of a link) with the signer's team, signed with Ed25519 over
// the exact bytes of the list. It lives inside the bundle at `BundleSignature::file`.
//
// The signature holds when the list verifies with one of the trusted keys and equals the list
// made from the bundle as it is now: one changed byte, mode, an extra or missing item, a link
// that leaves the bundle, or an item that is neither file, folder nor link breaks it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "core/release/SignedText.h"

class BundleSignature {
 public:
  // Relative to the bundle.
  static const QString file;

  // The team the bundle was signed for, when the signature holds with one of the keys.
  static std::optional<QString> signedTeam(const QString& bundle, const std::vector<brindle::LicensePublicKey>& keys);
  // The team and the signed list, when the signature holds with one of the keys.
  struct Signed {
    QString team;
    QByteArray list;
  };
  static std::optional<Signed> signedContents(const QString& bundle,
                                              const std::vector<brindle::LicensePublicKey>& keys);

  // Signs the bundle as it is for the team with an Ed25519 private key (PEM) under the key id,
  // writing the signature file. False, with `why` set, when the bundle cannot be listed (a link
  // leaves it, an item of another kind, a name with a tab or line break) or the key is unusable.
  static bool sign(const QString& bundle, const QByteArray& privateKeyPem, const QString& keyId, const QString& team,
                   QString* why = nullptr);

  // The list of the bundle as it is now (the signature file left out), one line an item, sorted
  // by path; absent when the bundle cannot be listed.
  static std::optional<QByteArray> listing(const QString& bundle, QString* why = nullptr);
};
