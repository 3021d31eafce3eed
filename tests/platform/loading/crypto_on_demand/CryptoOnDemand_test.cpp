// A program linked with the on-demand objects: libcrypto is not loaded with it, opens on the first
// call, and every call answers as the library itself.
#include <gtest/gtest.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <dlfcn.h>

#include <string>

namespace {

bool libcryptoLoaded() {
  void* handle = dlopen("libcrypto.so.3", RTLD_LAZY | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

std::string hex(const unsigned char* bytes, size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

constexpr char kAbcDigest[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(CryptoOnDemand, LibcryptoOpensOnTheFirstCallAndAnswersAsItself) {
  ASSERT_FALSE(libcryptoLoaded()) << "libcrypto was loaded with the program";
  // Keeping the state until exit is how the library is started when it opens: asking opens nothing.
  EXPECT_EQ(OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr), 1);
  EXPECT_FALSE(libcryptoLoaded());

  unsigned char digest[SHA256_DIGEST_LENGTH];
  ASSERT_NE(SHA256(reinterpret_cast<const unsigned char*>("abc"), 3, digest), nullptr);
  EXPECT_TRUE(libcryptoLoaded());
  EXPECT_EQ(hex(digest, sizeof digest), kAbcDigest);

  EVP_MD_CTX* context = EVP_MD_CTX_new();
  ASSERT_NE(context, nullptr);
  unsigned char streamed[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EXPECT_EQ(EVP_DigestInit_ex(context, EVP_sha256(), nullptr), 1);
  EXPECT_EQ(EVP_DigestUpdate(context, "a", 1), 1);
  EXPECT_EQ(EVP_DigestUpdate(context, "bc", 2), 1);
  EXPECT_EQ(EVP_DigestFinal_ex(context, streamed, &length), 1);
  EVP_MD_CTX_free(context);
  EXPECT_EQ(hex(streamed, length), kAbcDigest);
}

}  // namespace
