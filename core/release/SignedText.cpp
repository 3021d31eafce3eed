/*
 * Takes signed text apart, reads its JSON payload and checks the Ed25519 signature through
 * OpenSSL. The payload names the key by id, so it has to be parsed before the signature can be
 * checked; until then its fields serve only to reject the text or pick a key. The signature is
 * checked against the encoded payload text, not the decoded bytes.
 */
#include "core/release/SignedText.h"

#include <openssl/evp.h>

#include "core/encoding/Base64Url.h"

namespace brindle {
namespace {

constexpr std::size_t kSignatureBytes = 64;

bool Ed25519Verify(const std::array<unsigned char, 32>& publicKey, const std::vector<unsigned char>& signature,
                   const std::string& message) {
  EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size());
  if (key == nullptr) return false;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  bool valid = false;
  // Ed25519 does its own hashing, so OpenSSL wants a null digest here and the whole message in a
  // single EVP_DigestVerify call.
  if (context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1) {
    // Compared with 1 because OpenSSL may report an error as a negative number, which would
    // convert to true.
    valid = EVP_DigestVerify(context, signature.data(), signature.size(),
                             reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
  }
  // Also reached with a null context, which EVP_MD_CTX_free accepts.
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  return valid;
}

// The result points into keys, so the list must outlive it unchanged. An empty id matches nothing,
// and the first of two equal ids wins.
const LicensePublicKey* FindPublicKey(const std::vector<LicensePublicKey>& keys, const std::string& id) {
  if (id.empty()) return nullptr;
  for (const LicensePublicKey& key : keys) {
    if (key.id == id) return &key;
  }
  return nullptr;
}

}  // namespace

// The outputs are filled as the checks proceed and may hold partial data after false, so use them
// only after true.
bool SplitPermit(const std::string& text, std::string& payloadText, std::vector<unsigned char>& payloadBytes,
                 std::vector<unsigned char>& signature) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == 0 || point + 1 == text.size()) return false;
  // Exactly one point with text on both sides passes: "a.b.c", ".b" and "a." all fail.
  if (text.find('.', point + 1) != std::string::npos) return false;
  payloadText = text.substr(0, point);
  // The signature covers the payload text as sent; padding would give a second spelling of it.
  if (payloadText.find('=') != std::string::npos) return false;
  if (!Base64UrlDecode(payloadText, payloadBytes) || payloadBytes.empty()) return false;
  return Base64UrlDecode(text.substr(point + 1), signature) && signature.size() == kSignatureBytes;
}

SignedTextVerdict VerifySignedText(const std::string& text, const std::vector<LicensePublicKey>& keys,
                                   const std::string& expectedType, LicenseJson& payload) {
  // Cleared first, so each early return below leaves the caller a null payload.
  payload = LicenseJson();
  std::string payloadText;
  std::vector<unsigned char> payloadBytes;
  std::vector<unsigned char> signature;
  if (!SplitPermit(text, payloadText, payloadBytes, signature)) return kSignedTextMalformed;

  LicenseJson read;
  if (!ParseLicenseJson(std::string(payloadBytes.begin(), payloadBytes.end()), read) ||
      read.kind != LicenseJson::kObject) {
    return kSignedTextMalformed;
  }
  // A payload that is not accepted is not handed out, so nobody can act on it by mistake.
  if (read["v"].kind != LicenseJson::kNumber || read.Integer("v", 0) != 1) return kSignedTextMalformed;
  if (read.Text("typ") != expectedType) return kSignedTextWrongType;
  const LicensePublicKey* key = FindPublicKey(keys, read.Text("kid"));
  if (key == nullptr) return kSignedTextUnknownKey;
  // Pass payloadText, not payloadBytes: the signature was made over the encoded form.
  if (!Ed25519Verify(key->publicKey, signature, payloadText)) return kSignedTextBadSignature;

  payload = std::move(read);
  return kSignedTextAccept;
}

std::string SignedTextVerdictName(std::int32_t verdict) {
  switch (verdict) {
    case kSignedTextAccept: return "accept";
    case kSignedTextWrongType: return "reject: wrong type";
    case kSignedTextUnknownKey: return "reject: unknown key id";
    case kSignedTextBadSignature: return "reject: bad signature";
    default: return "reject: malformed";
  }
}

}  // namespace brindle
