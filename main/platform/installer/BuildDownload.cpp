#include "main/platform/installer/BuildDownload.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "core/encoding/Hex.h"
#include "main/platform/server/NetworkStart.h"

namespace {

// Without data for this long the transfer counts as dropped.
constexpr long kIdleSeconds = 60;
constexpr long kConnectSeconds = 30;
// The body of an answer that is not the build is read and dropped up to this many bytes.
constexpr std::int64_t kMaxDiscardedBytes = 1024 * 1024;

struct Receiver {
  CURL* curl = nullptr;
  std::FILE* file = nullptr;
  EVP_MD_CTX* digest = nullptr;
  std::int64_t maxBytes = 0;
  std::int64_t bytes = 0;
  std::int64_t discarded = 0;
  bool tooLarge = false;
  bool writeFailed = false;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* receiver = static_cast<Receiver*>(user);
  const size_t length = size * count;
  long status = 0;
  curl_easy_getinfo(receiver->curl, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) {
    receiver->discarded += static_cast<std::int64_t>(length);
    return receiver->discarded > kMaxDiscardedBytes ? 0 : length;
  }
  receiver->bytes += static_cast<std::int64_t>(length);
  if (receiver->bytes > receiver->maxBytes) {
    receiver->tooLarge = true;
    return 0;
  }
  if (std::fwrite(data, 1, length, receiver->file) != length) {
    receiver->writeFailed = true;
    return 0;
  }
  EVP_DigestUpdate(receiver->digest, data, length);
  return length;
}

}  // namespace

BuildDownload::Result BuildDownload::run() const {
  Result result;
  if (!startNetworkLibraries()) {
    result.error = "the network libraries did not start";
    return result;
  }
  const QByteArray path = QFile::encodeName(destination);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!curl || !digest) {
    result.error = "out of memory";
    return result;
  }
  const auto removeFile = [&] { std::remove(path.constData()); };

  std::string address = url;
  for (int hop = 0;; ++hop) {
    if (!allowed || !allowed(address)) {
      removeFile();  // what an earlier redirect's answer left
      result.outcome = Outcome::refused;
      result.error = "address refused: " + address;
      return result;
    }
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.constData(), "wb"), &std::fclose);
    if (!file) {
      result.error = "cannot write the download";
      return result;
    }
    EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr);
    Receiver receiver{curl.get(), file.get(), digest.get(), maxBytes};

    CURL* handle = curl.get();
    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kIdleSeconds);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiver);
    if (!caFile.isEmpty()) curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    const bool closed = std::fclose(file.release()) == 0;
    // Only the build itself is held to its size; a longer error page still answers with its status.
    const bool exceeded = receiver.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    if (exceeded && result.status == 200) {
      removeFile();
      result.outcome = Outcome::tooLarge;
      result.error = "more bytes than the build's size";
      return result;
    }
    if ((code != CURLE_OK && !exceeded) || receiver.writeFailed || !closed) {
      removeFile();
      result.outcome = Outcome::transferFailed;
      result.error = receiver.writeFailed || !closed ? "cannot write the download" : curl_easy_strerror(code);
      return result;
    }

    char* redirect = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect);
    if (result.status >= 300 && result.status < 400 && redirect != nullptr) {
      if (hop >= maxRedirects) {
        removeFile();
        result.outcome = Outcome::refused;
        result.error = "too many redirects";
        return result;
      }
      address = redirect;
      continue;
    }

    result.outcome = Outcome::answered;
    if (result.status != 200) {
      removeFile();
      return result;
    }
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(digest.get(), bytes, &length);
    result.sha256 = brindle::HexLower(bytes, length);
    result.bytes = receiver.bytes;
    return result;
  }
}
