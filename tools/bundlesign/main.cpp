// bundlesign: makes signing keys and signs plug-in bundles with the signed file list the
// installer checks.
//
//   bundlesign new-key KEY.pem            writes a fresh Ed25519 private key (owner only) and
//                                         prints its public key as unpadded Base64url
//   bundlesign sign KEY.pem KEY-ID TEAM BUNDLE...
//                                         signs each bundle as it is now for the team
//   bundlesign verify PUBLIC-KEY KEY-ID BUNDLE...
//                                         prints each bundle's team when its signature holds
#include <QByteArray>
#include <QFile>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>
#include <cstdio>
#include <memory>
#include <string>

#include "core/encoding/Base64Url.h"
#include "facade/TWSettings.h"
#include "main/platform/installer/BundleSignature.h"

namespace {

// Returns 2, so a script can tell a wrong command line from a run that failed, which gives 1.
int Usage() {
  std::fprintf(stderr,
               "usage: bundlesign new-key KEY.pem\n"
               "       bundlesign sign KEY.pem KEY-ID TEAM BUNDLE...\n"
               "       bundlesign verify PUBLIC-KEY KEY-ID BUNDLE...\n");
  return 2;
}

int NewKey(const char* path) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                          &EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
  // With no cipher and no passphrase the PEM text is unencrypted, so the file's permissions are
  // all that protects the key.
  if (!key || !out || PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    std::fprintf(stderr, "bundlesign: cannot make a key\n");
    return 1;
  }
  char* pem = nullptr;
  // Sets pem to the BIO's own buffer, with no copy and no terminating zero: out must outlive the
  // write below, and length alone marks the end.
  const long length = BIO_get_mem_data(out.get(), &pem);
  QFile file(QString::fromLocal8Bit(path));
  // NewOnly makes the open fail when the path exists, so an earlier key is not overwritten. The
  // permissions are narrowed before the write, so the key's bytes go only into a file already
  // limited to its owner.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || file.write(pem, length) != length) {
    std::fprintf(stderr, "bundlesign: cannot write %s (it must not exist yet)\n", path);
    return 1;
  }
  unsigned char publicKey[32];
  // Goes in as the buffer's room and comes back as the bytes written; an Ed25519 public key has
  // 32, which print as 43 characters.
  size_t size = sizeof publicKey;
  EVP_PKEY_get_raw_public_key(key.get(), publicKey, &size);
  std::printf("%s\n", brindle::Base64UrlEncode(publicKey, size).c_str());
  return 0;
}

// The arguments start after the command word: key file, key id, team, then bundles. For "sign
// k.pem id team a b" count is 5 and the loop takes 3 and 4.
int Sign(int count, char** arguments) {
  QFile key(QString::fromLocal8Bit(arguments[0]));
  if (!key.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bundlesign: cannot read %s\n", arguments[0]);
    return 1;
  }
  const QByteArray pem = key.readAll();
  int failed = 0;
  for (int i = 3; i < count; ++i) {
    QString why;
    if (!BundleSignature::sign(QString::fromLocal8Bit(arguments[i]), pem, QString::fromLocal8Bit(arguments[1]),
                               QString::fromLocal8Bit(arguments[2]), &why)) {
      std::fprintf(stderr, "bundlesign: %s: %s\n", arguments[i], why.toLocal8Bit().constData());
      // A bundle that fails is counted and the rest are still signed; one failure is enough for
      // exit status 1.
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

int Verify(int count, char** arguments) {
  // The command line gives the key before its id, while this call takes the id first.
  const std::vector<brindle::LicensePublicKey> keys{TWReleaseKey(arguments[1], arguments[0])};
  int failed = 0;
  for (int i = 2; i < count; ++i) {
    const auto team = BundleSignature::signedTeam(QString::fromLocal8Bit(arguments[i]), keys);
    if (team) {
      std::printf("%s: %s\n", arguments[i], team->toLocal8Bit().constData());
    } else {
      std::fprintf(stderr, "bundlesign: %s: the signature does not hold\n", arguments[i]);
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a command the string is empty, matches nothing below and ends in the usage text.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "new-key" && argc == 3) return NewKey(argv[2]);
  // Six is the program, the command, key, id, team and at least one bundle; verify takes no team,
  // so five will do.
  if (command == "sign" && argc >= 6) return Sign(argc - 2, argv + 2);
  if (command == "verify" && argc >= 5) return Verify(argc - 2, argv + 2);
  return Usage();
}
