// libcrypto opened the first time the program calls it instead of when the program is loaded:
// loading it and relocating its tables costs a start-up more than a hundred page faults, and a
// launch shows its window before anything is hashed or verified.
//
// The applications are linked with these objects ahead of every library and with --as-needed,
// so each call of the functions below lands here and libcrypto is not among the libraries the
// program needs at load. Each forwards to libcrypto's own function, looked up once. The library
// is started with OPENSSL_INIT_NO_ATEXIT the moment it is opened, before any other call, so its
// state stays until the process is gone (request threads may still end while the program exits).
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> opened{false};

[[noreturn]] void cannotLoad(const char* what) {
  const char* why = dlerror();
  std::fprintf(stderr, "Tarnwick Manager cannot load %s: %s\n", what, why != nullptr ? why : "not found");
  std::abort();
}

void* library() {
  static void* const loaded = [] {
    void* handle = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) cannotLoad("libcrypto.so.3");
    auto start = reinterpret_cast<decltype(&::OPENSSL_init_crypto)>(dlsym(handle, "OPENSSL_init_crypto"));
    if (start == nullptr) cannotLoad("OPENSSL_init_crypto");
    start(OPENSSL_INIT_NO_ATEXIT, nullptr);
    opened = true;
    return handle;
  }();
  return loaded;
}

template <typename Function>
Function resolve(const char* name) {
  auto function = reinterpret_cast<Function>(dlsym(library(), name));
  if (function == nullptr) cannotLoad(name);
  return function;
}

}  // namespace

// The library's own function, found on the first call.
#define TW_LIBCRYPTO(name) \
  static const auto real = resolve<decltype(&::name)>(#name); \
  return real

extern "C" {

// Asking only to keep the state until exit opens nothing: the library is started so when it opens.
int OPENSSL_init_crypto(uint64_t options, const OPENSSL_INIT_SETTINGS* settings) {
  if (options == OPENSSL_INIT_NO_ATEXIT && !opened) return 1;
  TW_LIBCRYPTO(OPENSSL_init_crypto)(options, settings);
}

unsigned char* SHA256(const unsigned char* data, size_t length, unsigned char* digest) {
  TW_LIBCRYPTO(SHA256)(data, length, digest);
}

const EVP_MD* EVP_sha256(void) { TW_LIBCRYPTO(EVP_sha256)(); }

EVP_MD_CTX* EVP_MD_CTX_new(void) { TW_LIBCRYPTO(EVP_MD_CTX_new)(); }

void EVP_MD_CTX_free(EVP_MD_CTX* context) { TW_LIBCRYPTO(EVP_MD_CTX_free)(context); }

int EVP_DigestInit_ex(EVP_MD_CTX* context, const EVP_MD* type, ENGINE* engine) {
  TW_LIBCRYPTO(EVP_DigestInit_ex)(context, type, engine);
}

int EVP_DigestUpdate(EVP_MD_CTX* context, const void* data, size_t length) {
  TW_LIBCRYPTO(EVP_DigestUpdate)(context, data, length);
}

int EVP_DigestFinal_ex(EVP_MD_CTX* context, unsigned char* digest, unsigned int* length) {
  TW_LIBCRYPTO(EVP_DigestFinal_ex)(context, digest, length);
}

int EVP_DigestSignInit(EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* type, ENGINE* engine,
                       EVP_PKEY* key) {
  TW_LIBCRYPTO(EVP_DigestSignInit)(context, keyContext, type, engine, key);
}

int EVP_DigestSign(EVP_MD_CTX* context, unsigned char* signature, size_t* signatureLength, const unsigned char* data,
                   size_t length) {
  TW_LIBCRYPTO(EVP_DigestSign)(context, signature, signatureLength, data, length);
}

int EVP_DigestVerifyInit(EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* type, ENGINE* engine,
                         EVP_PKEY* key) {
  TW_LIBCRYPTO(EVP_DigestVerifyInit)(context, keyContext, type, engine, key);
}

int EVP_DigestVerify(EVP_MD_CTX* context, const unsigned char* signature, size_t signatureLength,
                     const unsigned char* data, size_t length) {
  TW_LIBCRYPTO(EVP_DigestVerify)(context, signature, signatureLength, data, length);
}

EVP_PKEY* EVP_PKEY_new_raw_public_key(int type, ENGINE* engine, const unsigned char* key, size_t length) {
  TW_LIBCRYPTO(EVP_PKEY_new_raw_public_key)(type, engine, key, length);
}

int EVP_PKEY_get_id(const EVP_PKEY* key) { TW_LIBCRYPTO(EVP_PKEY_get_id)(key); }

void EVP_PKEY_free(EVP_PKEY* key) { TW_LIBCRYPTO(EVP_PKEY_free)(key); }

BIO* BIO_new_mem_buf(const void* data, int length) { TW_LIBCRYPTO(BIO_new_mem_buf)(data, length); }

int BIO_free(BIO* bio) { TW_LIBCRYPTO(BIO_free)(bio); }

EVP_PKEY* PEM_read_bio_PrivateKey(BIO* bio, EVP_PKEY** key, pem_password_cb* password, void* argument) {
  TW_LIBCRYPTO(PEM_read_bio_PrivateKey)(bio, key, password, argument);
}

}  // extern "C"
