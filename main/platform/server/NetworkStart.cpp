#include "main/platform/server/NetworkStart.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

bool keepOpenSslUntilExit() { return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1; }

bool startNetworkLibraries() {
  // A static's first initialisation runs once; other threads arriving meanwhile wait for it.
  static const bool started = [] {
    // libcurl starts OpenSSL through libssl, reading its configuration: started so here first.
    if (OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr) != 1) return false;
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }();
  return started;
}
