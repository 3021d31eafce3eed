/*
 * Writes small plug-in bundles to disk and signs them with a key pair generated on the spot.
 * MakePluginBundle lays out the files, SignBundle hands the folder to BundleSignature, and
 * MakeSignedPluginBundle runs them in that order, because a signature has to come after the
 * contents it covers.
 */
#include "support/trees/PluginBundles.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <unistd.h>
#include <memory>

#include "main/platform/installer/BundleSignature.h"
#include "support/trees/PlistFiles.h"

namespace trees {
namespace {

// Permissions are set on the finished file, so the process's umask does not narrow them. A file
// that cannot be opened is passed over without a word.
void Write(const QString& path, const QByteArray& contents, QFile::Permissions permissions) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(contents);
  file.close();
  file.setPermissions(permissions);
}

}  // namespace

BundleKey::BundleKey() : id("test-bundle") {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                          &EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(out.get(), &bytes);
  // The memory belongs to the BIO, so it is copied here before the BIO is freed.
  privateKeyPem = QByteArray(bytes, length);
  publicKey.id = id.toStdString();
  // Goes in as the room available and comes back as the key's length, 32 bytes for Ed25519.
  size_t size = publicKey.publicKey.size();
  EVP_PKEY_get_raw_public_key(key.get(), publicKey.publicKey.data(), &size);
}

void MakePluginBundle(const QString& path, const QString& version, const QString& label) {
  QDir().mkpath(path + "/Contents/MacOS");
  QDir().mkpath(path + "/Contents/Resources");
  PlistEntries info{{"CFBundleIdentifier", "app.tarnwick.plugin"}, {"CFBundleExecutable", "Tarnwick"}};
  if (!version.isEmpty()) info.emplace_back("CFBundleShortVersionString", version);
  WritePlist(path + "/Contents/Info.plist", info);
  const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
  Write(path + "/Contents/MacOS/Tarnwick", "#!/bin/sh\necho " + label.toUtf8() + "\n",
        readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  Write(path + "/Contents/Resources/label.txt", label.toUtf8() + "\n", readable);
  // symlink does not replace an existing name, so a second call on the same path needs the old
  // link gone.
  QFile::remove(path + "/Contents/Resources/current");
  // The target is relative, so the link still resolves after the bundle is moved.
  symlink("label.txt", QFile::encodeName(path + "/Contents/Resources/current").constData());
}

bool SignBundle(const QString& path, const BundleKey& key, const QString& team) {
  return BundleSignature::sign(path, key.privateKeyPem, key.id, team);
}

bool MakeSignedPluginBundle(const QString& path, const BundleKey& key, const QString& team, const QString& version,
                            const QString& label) {
  MakePluginBundle(path, version, label);
  return SignBundle(path, key, team);
}

}  // namespace trees
