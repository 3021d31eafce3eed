#include "main/platform/installer/BuildDownload.h"

#include <QFile>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "main/platform/installer/TrailingDigest.h"
#include "main/platform/server/CloseOnExecSockets.h"
#include "main/platform/server/NetworkStart.h"

namespace {

// Without data for this long the transfer counts as dropped.
constexpr long kIdleSeconds = 60;
constexpr long kConnectSeconds = 30;
// What libcurl hands over at once: its default of 16 KB makes 65,000 calls (and file writes) a
// gigabyte, which a fast connection and a busy machine feel; the curl program reads 100 KB at once.
constexpr long kReceiveBuffer = 512 * 1024;
// The body of an answer that is not the build is read and dropped up to this many bytes.
constexpr std::int64_t kMaxDiscardedBytes = 1024 * 1024;

// The download's file, closed when it goes unless closed before.
class OpenFile {
 public:
  explicit OpenFile(const QByteArray& path)
      : descriptor_(open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor() const { return descriptor_; }
  // Whether everything written reached the file.
  bool close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

bool WriteAll(int descriptor, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t written = write(descriptor, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

// The bytes are written on libcurl's thread and hashed beside it, read back from the file.
struct Receiver {
  CURL* curl = nullptr;
  int file = -1;
  TrailingDigest* digest = nullptr;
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
  if (!WriteAll(receiver->file, data, length)) {
    receiver->writeFailed = true;
    return 0;
  }
  receiver->digest->written(receiver->bytes);
  return length;
}

int StopWhenAsked(void* stopped, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return (*static_cast<const std::function<bool()>*>(stopped))() ? 1 : 0;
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
  if (!curl) {
    result.error = "out of memory";
    return result;
  }
  const auto removeFile = [&] { std::remove(path.constData()); };

  const auto ends = std::chrono::steady_clock::now() + deadline;
  std::string address = url;
  for (int hop = 0;; ++hop) {
    if (!allowed || !allowed(address)) {
      removeFile();  // what an earlier redirect's answer left
      result.outcome = Outcome::refused;
      result.error = "address refused: " + address;
      return result;
    }
    OpenFile file(path);
    if (file.descriptor() < 0) {
      result.error = "cannot write the download";
      return result;
    }
    std::optional<TrailingDigest> digest(std::in_place, file.descriptor());
    Receiver receiver{curl.get(), file.descriptor(), &*digest, maxBytes};

    CURL* handle = curl.get();
    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    OpenSocketsCloseOnExec(handle);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kIdleSeconds);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiver);
    if (!caFile.isEmpty()) curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
    if (stopped) {
      curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &StopWhenAsked);
      curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopped);
      curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }
    if (deadline.count() > 0) {
      // What is left of the whole download's time; a redirect's hop gets no fresh deadline.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(ends - std::chrono::steady_clock::now());
      curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, left.count())));
    }

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    const std::string sha256 = code == CURLE_OK && result.status == 200 ? digest->finish() : std::string();
    digest.reset();
    const bool closed = file.close();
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
    if (sha256.empty()) {
      removeFile();
      result.outcome = Outcome::transferFailed;
      result.error = "cannot read the download back";
      return result;
    }
    result.sha256 = sha256;
    result.bytes = receiver.bytes;
    return result;
  }
}
