#include "main/platform/server/NetworkStart.h"

#include <QThreadPool>

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "main/platform/threads/SharedPool.h"

bool keepOpenSslUntilExit() { return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1; }

bool startNetworkLibraries() {
  // A static's first initialisation runs once; other threads arriving meanwhile wait for it.
  static const bool started = [] {
    // libcurl starts OpenSSL through libssl, reading its configuration: started so here first.
    if (OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_LOAD_CONFIG, nullptr) != 1) return false;
    // The first fetch of an algorithm loads OpenSSL's default provider: done here, so that the
    // digests that follow, on any thread, find it loaded.
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }();
  return started;
}

void startNetworkLibrariesMeanwhile() {
  // Slow work on the shared pool, which the application waits for as it ends. Nothing comes back
  // to the caller: whoever needs the libraries next calls startNetworkLibraries() and waits there.
  sharedPool().start([] { startNetworkLibraries(); });
}
