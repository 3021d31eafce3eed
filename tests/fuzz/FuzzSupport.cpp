/*
 * Gives the fuzz targets their common tools: stopping on a failed property, turning raw bytes into
 * texts, and signing payloads with a fixed Ed25519 key. FuzzPublicKey and FuzzSign draw on the
 * same key, so what one signs can be checked with the other. OpenSSL failures abort, since a run
 * without a working signer would test nothing behind the signature.
 */
#include "FuzzSupport.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/encoding/Base64Url.h"

namespace fuzzing {
namespace {

// Any 32 bytes make an Ed25519 private key; these are only ever used here.
constexpr std::array<unsigned char, 32> kPrivateKey = {0x46, 0x75, 0x7a, 0x7a, 0x69, 0x6e, 0x67, 0x20, 0x6f, 0x6e, 0x6c,
                                                       0x79, 0x3a, 0x20, 0x6e, 0x6f, 0x74, 0x20, 0x61, 0x20, 0x72, 0x65,
                                                       0x6c, 0x65, 0x61, 0x73, 0x65, 0x20, 0x6b, 0x65, 0x79, 0x21};

// Made on first use and owned by the static pointer, so callers must not free it.
EVP_PKEY* Key() {
  static const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kPrivateKey.data(), kPrivateKey.size()), &EVP_PKEY_free);
  if (!key) std::abort();
  return key.get();
}

}  // namespace

void Fail(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, property);
  std::abort();
}

std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> Parts(const std::string& input, std::size_t count) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Stops one part short of the count, so the rest stays whole: "a\0b\0c" with count 2 gives "a"
  // and "b\0c". After a NUL at the very end, start equals the size and the last part is empty.
  while (parts.size() + 1 < count && start <= input.size()) {
    const std::size_t end = input.find('\0', start);
    if (end == std::string::npos) break;
    parts.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(start <= input.size() ? input.substr(start) : "");
  parts.resize(count);
  return parts;
}

// Undoes Parts only if no part before the last contains a NUL, since that would be cut again.
std::string JoinParts(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += '\0';
    joined += parts[i];
  }
  return joined;
}

brindle::LicensePublicKey FuzzPublicKey() {
  brindle::LicensePublicKey key;
  key.id = kFuzzKeyId;
  // Goes in as the room in the buffer and comes back as the bytes written.
  std::size_t length = key.publicKey.size();
  if (EVP_PKEY_get_raw_public_key(Key(), key.publicKey.data(), &length) != 1) std::abort();
  return key;
}

std::string FuzzSign(const std::string& payloadText) {
  const std::vector<unsigned char> payload(payloadText.begin(), payloadText.end());
  const std::string encoded = brindle::Base64UrlEncode(payload);
  std::vector<unsigned char> signature(64);
  std::size_t length = signature.size();
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest stays null because Ed25519 does its own hashing, and OpenSSL signs with it only in
  // one call over the whole text.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, Key()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(encoded.data()),
                     encoded.size()) != 1) {
    std::abort();
  }
  return encoded + "." + brindle::Base64UrlEncode(signature);
}

}  // namespace fuzzing
