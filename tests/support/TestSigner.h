// A throw-away Ed25519 signer for tests that need genuine signed texts.
// Include as "support/TestSigner.h".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

struct evp_pkey_st;

struct TestSigner {
  // Generates a fresh key pair. Copies share the key.
  TestSigner();

  std::array<unsigned char, 32> publicKey() const;
  // The public key as unpadded Base64url text.
  std::string publicKeyText() const;

  // The raw 64-byte Ed25519 signature over the bytes of the given text (for a signed text,
  // that is the Base64url payload text, not the JSON).
  std::vector<unsigned char> signature(const std::string& message) const;
  // A signed text: Base64url(payloadText) "." Base64url(signature over that Base64url text).
  std::string signText(const std::string& payloadText) const;
  // Same as signText; the name reads better when the payload is JSON.
  std::string sign(const std::string& payloadJson) const { return signText(payloadJson); }

 private:
  std::shared_ptr<evp_pkey_st> key_;
};

namespace brindle {
using ::TestSigner;
}
