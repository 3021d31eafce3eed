#include "support/TestSigner.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "core/encoding/Base64Url.h"

namespace {

// Test set-up failures are fatal: a signer without a key would make every test meaningless.
void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("TestSigner: ") + what);
}

}  // namespace

TestSigner::TestSigner() {
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
  Require(context != nullptr, "no key context");
  EVP_PKEY* key = nullptr;
  const bool made = EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &key) == 1;
  EVP_PKEY_CTX_free(context);
  Require(made && key != nullptr, "key generation failed");
  key_.reset(key, EVP_PKEY_free);
}

std::array<unsigned char, 32> TestSigner::publicKey() const {
  std::array<unsigned char, 32> out{};
  std::size_t length = out.size();
  Require(EVP_PKEY_get_raw_public_key(key_.get(), out.data(), &length) == 1 && length == out.size(),
          "public key unavailable");
  return out;
}

std::string TestSigner::publicKeyText() const {
  const std::array<unsigned char, 32> key = publicKey();
  return brindle::Base64UrlEncode(key.data(), key.size());
}

std::vector<unsigned char> TestSigner::signature(const std::string& message) const {
  std::vector<unsigned char> out(64);
  std::size_t length = out.size();
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  Require(context != nullptr, "no digest context");
  const bool signedOk = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_.get()) == 1 &&
                        EVP_DigestSign(context, out.data(), &length,
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
  EVP_MD_CTX_free(context);
  Require(signedOk && length == 64, "signing failed");
  return out;
}

std::string TestSigner::signText(const std::string& payloadText) const {
  const std::string payload =
      brindle::Base64UrlEncode(reinterpret_cast<const unsigned char*>(payloadText.data()), payloadText.size());
  return payload + "." + brindle::Base64UrlEncode(signature(payload));
}
