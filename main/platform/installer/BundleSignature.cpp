/*
 * Describes a bundle folder as a sorted text list, signs that list together with a team name using
 * Ed25519, and later checks both against the disk. Signing and checking build the list through the
 * same listing method, so a change to its line format makes existing signatures stop matching. The
 * signature file lies under the bundle's own path and is left out of the list. Checking verifies
 * the stored bytes first, then reads the team from them and compares the list with a fresh one.
 */
#include "main/platform/installer/BundleSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "core/encoding/Base64Url.h"
#include "core/encoding/PrivateFiles.h"
#include "core/install/InstallScript.h"
#include "facade/TWManagerCore.h"

namespace fs = std::filesystem;

const QString BundleSignature::file = QString::fromLatin1(brindle::kBundleSignatureFile);

namespace {

// Must match the start of the file exactly; it stands before the signed body, as do the key and
// signature lines.
const QByteArray kHeader = "tarnwick-bundle-signature 1\n";
// Far above the list of any real bundle.
constexpr qint64 kMaxSignatureBytes = 32 * 1024 * 1024;

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Returns false so that a bool method can return it directly; callers with an optional result call
// it and then return nullopt.
bool Fail(QString* why, const QString& reason) {
  if (why != nullptr) *why = reason;
  return false;
}

// Tabs separate the list's fields and line feeds end its lines, so a name holding one could make
// two different bundles read as the same list.
bool PlainText(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

// Whether a link at `relative` (inside the bundle) pointing at `target` stays inside the bundle
// when its target is read as written.
bool TargetStaysInside(const fs::path& relative, const std::string& target) {
  if (target.empty() || target.front() == '/') return false;
  // Starts at the link's own folder. For a link at a/b/link the parts are a and b: the target
  // ../../c passes, while ../../../c finds no part left to drop and is refused.
  std::vector<std::string> parts;
  for (const auto& part : relative.parent_path()) parts.push_back(part.string());
  for (const auto& part : fs::path(target)) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
      continue;
    }
    parts.push_back(name);
  }
  return true;
}

// The same question asked of the file system, links along the way followed.
bool ResolvesInside(const fs::path& root, const fs::path& link) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(link, error);
  if (error) return false;
  // Compares whole path components, so a root /x/App does not count as holding /x/App2. The
  // resolved path is inside when every component of the root was matched.
  const auto [rootEnd, resolvedAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  return rootEnd == root.end();
}

bool Verifies(const brindle::LicensePublicKey& key, const std::vector<unsigned char>& signature,
              const QByteArray& body) {
  PKey publicKey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.publicKey.data(), key.publicKey.size()),
                 &EVP_PKEY_free);
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 takes no separate digest, hence the null digest type and the single call over the
  // whole body. A key or context that could not be made ends in false here.
  return publicKey && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(body.constData()),
                          static_cast<size_t>(body.size())) == 1;
}

// The team stands under the signature with the list, so neither can be changed or exchanged alone.
QByteArray SignedBody(const QString& team, const QByteArray& list) { return "team " + team.toUtf8() + "\n" + list; }

}  // namespace

std::optional<QByteArray> BundleSignature::listing(const QString& bundle, QString* why) {
  const fs::path root(QFile::encodeName(bundle).toStdString());
  struct stat rootInfo {};
  // lstat does not follow links, so a bundle path that is itself a link is refused.
  if (lstat(root.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode)) {
    Fail(why, "not a folder: " + bundle);
    return std::nullopt;
  }
  std::error_code error;
  // ResolvesInside compares resolved paths, so the root must be resolved too; otherwise a link in
  // a folder above the bundle would make inner links seem to leave it.
  const fs::path canonicalRoot = fs::canonical(root, error);
  if (error) {
    Fail(why, "cannot resolve " + bundle);
    return std::nullopt;
  }

  std::vector<std::pair<std::string, std::string>> lines;
  // Links to folders are not entered; each is listed as a link, and its target's contents are not
  // listed through it.
  fs::recursive_directory_iterator walk(root, fs::directory_options::none, error);
  for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
    const fs::path path = walk->path();
    const std::string relative = path.lexically_relative(root).generic_string();
    // The signature cannot cover itself. Only this file is skipped; a folder that holds it is
    // still listed.
    if (relative == file.toStdString()) continue;
    const QString shown = QString::fromStdString(relative);
    if (!PlainText(relative)) {
      Fail(why, "a name holds a tab or a line break: " + shown);
      return std::nullopt;
    }
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
      Fail(why, "cannot read " + shown);
      return std::nullopt;
    }
    // Holds the permission bits with set-user-ID, set-group-ID and sticky, such as 0755, so a
    // changed mode alone makes the list differ.
    const std::string mode = QString::asprintf("%04o", info.st_mode & 07777).toStdString();
    std::string line;
    if (S_ISDIR(info.st_mode)) {
      line = "d\t" + mode + "\t" + relative;
    } else if (S_ISREG(info.st_mode)) {
      const auto digest = TWManagerCore::sha256OfFile(path.string());
      if (!digest) {
        Fail(why, "cannot read " + shown);
        return std::nullopt;
      }
      line = "f\t" + mode + "\t" + *digest + "\t" + relative;
    } else if (S_ISLNK(info.st_mode)) {
      const std::string target = fs::read_symlink(path, error).string();
      // Both tests must pass: the first reads the target as text, the second follows other links
      // on the way, which can lead elsewhere than the text suggests.
      if (error || !PlainText(target) || !TargetStaysInside(fs::path(relative), target) ||
          !ResolvesInside(canonicalRoot, path)) {
        Fail(why, "a link leaves the bundle: " + shown);
        return std::nullopt;
      }
      line = "l\t" + target + "\t" + relative;
    } else {
      Fail(why, "neither file, folder nor link: " + shown);
      return std::nullopt;
    }
    lines.emplace_back(relative, line);
  }
  // A failed step also ends the loop, so without this test a partial list would be returned as a
  // complete one.
  if (error) {
    Fail(why, "cannot list " + bundle);
    return std::nullopt;
  }
  // The order of a directory walk is unspecified; sorting by relative path gives the same list for
  // the same contents on each run.
  std::sort(lines.begin(), lines.end());
  QByteArray list;
  for (const auto& [relative, line] : lines) list += QByteArray::fromStdString(line) + "\n";
  return list;
}

bool BundleSignature::sign(const QString& bundle, const QByteArray& privateKeyPem, const QString& keyId,
                           const QString& team, QString* why) {
  // A line break in either word would end its line early and shift what signedContents reads next.
  if (team.isEmpty() || team.contains(QRegularExpression("\\s")) || keyId.isEmpty() ||
      keyId.contains(QRegularExpression("\\s")))
    return Fail(why, "the team and the key id must be words");
  std::unique_ptr<BIO, decltype(&BIO_free)> input(
      BIO_new_mem_buf(privateKeyPem.constData(), static_cast<int>(privateKeyPem.size())), &BIO_free);
  PKey key(input ? PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return Fail(why, "not an Ed25519 private key");

  const QString signatureFile = bundle + "/" + file;
  // Has to come before the listing: a folder made afterwards would be missing from the signed
  // list, and the later check would find it as a difference.
  if (!QDir().mkpath(QFileInfo(signatureFile).path())) return Fail(why, "cannot make the signature folder");
  // Once the old signature is removed, a failure below leaves the bundle without one.
  QFile::remove(signatureFile);
  const auto list = listing(bundle, why);
  if (!list) return false;
  const QByteArray body = SignedBody(team, *list);

  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char signature[64];
  // Goes in as the buffer's size and comes back as the length of the signature written.
  size_t length = sizeof signature;
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(body.constData()),
                     static_cast<size_t>(body.size())) != 1)
    return Fail(why, "signing failed");

  // Part of the bundle, which every user of the computer reads once it is installed.
  const QByteArray text = kHeader + "key " + keyId.toUtf8() + "\n" + "signature " +
                          QByteArray::fromStdString(brindle::Base64UrlEncode(signature, length)) + "\n" + body;
  if (!brindle::WriteReadableFileAtomically(QFile::encodeName(signatureFile).toStdString(), text.toStdString()))
    return Fail(why, "cannot write " + signatureFile);
  return true;
}

// Runs the complete check, hashing every listed file again, so it costs as much as signedContents.
std::optional<QString> BundleSignature::signedTeam(const QString& bundle,
                                                   const std::vector<brindle::LicensePublicKey>& keys) {
  const std::optional<Signed> contents = signedContents(bundle, keys);
  if (!contents) return std::nullopt;
  return contents->team;
}

std::optional<BundleSignature::Signed> BundleSignature::signedContents(
    const QString& bundle, const std::vector<brindle::LicensePublicKey>& keys) {
  QFile in(bundle + "/" + file);
  if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxSignatureBytes) return std::nullopt;
  // The read has its own bound, so a file that grows after the size test is still not read without
  // limit.
  const QByteArray text = in.read(kMaxSignatureBytes + 1);
  if (!text.startsWith(kHeader)) return std::nullopt;

  // "key <id>\n" "signature <base64url>\n" then the signed body, byte for byte.
  const qsizetype keyEnd = text.indexOf('\n', kHeader.size());
  // A missing first line feed must be caught here, since -1 + 1 would start the search again at
  // the beginning.
  const qsizetype signatureEnd = keyEnd < 0 ? -1 : text.indexOf('\n', keyEnd + 1);
  if (signatureEnd < 0) return std::nullopt;
  const QByteArray keyLine = text.mid(kHeader.size(), keyEnd - kHeader.size());
  const QByteArray signatureLine = text.mid(keyEnd + 1, signatureEnd - keyEnd - 1);
  const QByteArray body = text.mid(signatureEnd + 1);
  if (!keyLine.startsWith("key ") || !signatureLine.startsWith("signature ")) return std::nullopt;

  const std::string keyId = keyLine.mid(4).toStdString();
  std::vector<unsigned char> signature;
  if (!brindle::Base64UrlDecode(signatureLine.mid(10).toStdString(), signature) || signature.size() != 64)
    return std::nullopt;
  // The id in the file only selects among the caller's keys; an unknown id or an empty key list
  // verifies nothing.
  const bool verified = std::any_of(keys.begin(), keys.end(), [&](const brindle::LicensePublicKey& key) {
    return key.id == keyId && Verifies(key, signature, body);
  });
  if (!verified) return std::nullopt;

  const qsizetype teamEnd = body.indexOf('\n');
  if (!body.startsWith("team ") || teamEnd < 0) return std::nullopt;
  // Skips the five characters of "team ". For "team ABC\n" the line feed is at 8, so 8 - 5 takes
  // the three letters.
  const QString team = QString::fromUtf8(body.mid(5, teamEnd - 5));
  const QByteArray list = body.mid(teamEnd + 1);
  // The signature vouches only for the stored list. The bundle as it is now must give the same
  // bytes, so an added, missing or altered entry is refused.
  const auto now = listing(bundle);
  if (!now || *now != list) return std::nullopt;
  return Signed{team, list};
}
