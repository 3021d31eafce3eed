#include "main/platform/installer/TrailingDigest.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "core/encoding/Hex.h"

namespace {

// The hashing is woken each time this much more is written (and at the end): a wake-up for every
// small block libcurl hands over would cost the writer more than the hashing saves it.
constexpr std::int64_t kWakeStep = 1024 * 1024;
// Read back in blocks that stay in the core's own cache while they are hashed.
constexpr std::size_t kReadBlock = 128 * 1024;

}  // namespace

TrailingDigest::TrailingDigest(int descriptor) : descriptor_(descriptor), thread_([this] { hash(); }) {}

TrailingDigest::~TrailingDigest() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopped_.store(true, std::memory_order_relaxed);
  }
  wake_.notify_one();
  thread_.join();
}

void TrailingDigest::written(std::int64_t total) {
  written_.store(total, std::memory_order_release);
  if (total < wakeAt_) return;
  wakeAt_ = total + kWakeStep;
  // Taking the lock orders the new total before the check of a hashing thread about to sleep.
  { const std::lock_guard<std::mutex> lock(mutex_); }
  wake_.notify_one();
}

std::string TrailingDigest::finish() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
  }
  wake_.notify_one();
  thread_.join();
  return digest_;
}

void TrailingDigest::hash() {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return;
  std::vector<unsigned char> block(kReadBlock);
  std::int64_t hashed = 0;
  for (;;) {
    bool last = false;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopped() || finished_ || written_.load(std::memory_order_acquire) > hashed; });
      if (stopped()) return;
      last = finished_;
    }
    const std::int64_t available = written_.load(std::memory_order_acquire);
    while (hashed < available && !stopped()) {
      const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(available - hashed, kReadBlock));
      const ssize_t read = pread(descriptor_, block.data(), wanted, hashed);
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) return;  // the file is shorter than written: no digest
      EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(read));
      hashed += read;
    }
    if (!last || hashed < available) continue;
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), bytes, &length) == 1) digest_ = brindle::HexLower(bytes, length);
    return;
  }
}
