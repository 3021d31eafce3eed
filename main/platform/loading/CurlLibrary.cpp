#include "main/platform/loading/CurlLibrary.h"

#include <openssl/crypto.h>

namespace {

// Requests run TLS on pool threads, and OpenSSL frees its shared state from an exit handler
// unless told otherwise, while a pool thread may still be ending then and reach that state from
// its own thread-exit handler. Told before main runs, OpenSSL keeps its state until the process
// is gone. (A program that opens libcrypto on its first call starts it this way as it opens it.)
[[maybe_unused]] const bool kCryptoKeptUntilExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

}  // namespace

bool CurlLibrary::bind(const SharedLibrary& library, std::string* error) {
  // libcurl starts OpenSSL through libssl, reading its configuration: libcrypto is started so
  // first, keeping its state as above (in a program that opens libcrypto on its first call, this
  // is that call).
  if (OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr) != 1) {
    if (error) *error = "libcrypto could not start";
    return false;
  }
  decltype(&::curl_global_init) global_init = nullptr;
  const bool resolved = library.resolve("curl_global_init", &global_init, error) &&
                        library.resolve("curl_global_cleanup", &global_cleanup_, error) &&
                        library.resolve("curl_easy_init", &easy_init, error) &&
                        library.resolve("curl_easy_cleanup", &easy_cleanup, error) &&
                        library.resolve("curl_easy_reset", &easy_reset, error) &&
                        library.resolve("curl_easy_setopt", &easy_setopt, error) &&
                        library.resolve("curl_easy_perform", &easy_perform, error) &&
                        library.resolve("curl_easy_getinfo", &easy_getinfo, error) &&
                        library.resolve("curl_easy_strerror", &easy_strerror, error) &&
                        library.resolve("curl_slist_append", &slist_append, error) &&
                        library.resolve("curl_slist_free_all", &slist_free_all, error) &&
                        library.resolve("curl_url", &url, error) && library.resolve("curl_url_set", &url_set, error) &&
                        library.resolve("curl_url_get", &url_get, error) &&
                        library.resolve("curl_url_cleanup", &url_cleanup, error) &&
                        library.resolve("curl_free", &free, error);
  if (!resolved) return false;
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    if (error) *error = "libcurl could not start";
    return false;
  }
  return true;
}

void CurlLibrary::unbind() { global_cleanup_(); }
