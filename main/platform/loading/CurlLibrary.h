#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "main/platform/loading/SharedLibrary.h"

// The parts of libcurl the manager calls. The library, and the TLS, Kerberos and LDAP libraries it
// pulls in, are loaded for the requests that need them and unloaded once none runs.
struct CurlLibrary {
  static constexpr const char* kSoname = "libcurl.so.4";

  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_reset) easy_reset = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_url) url = nullptr;
  decltype(&::curl_url_set) url_set = nullptr;
  decltype(&::curl_url_get) url_get = nullptr;
  decltype(&::curl_url_cleanup) url_cleanup = nullptr;
  decltype(&::curl_free) free = nullptr;

  bool bind(const SharedLibrary& library, std::string* error);
  void unbind();

 private:
  decltype(&::curl_global_cleanup) global_cleanup_ = nullptr;
};

// The loaded library, held by the caller while it calls into it; null, with the reason in *error,
// when it cannot be loaded.
inline std::shared_ptr<const CurlLibrary> loadCurl(std::string* error = nullptr) {
  return loadOnDemand<CurlLibrary>(error);
}
