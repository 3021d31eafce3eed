// The SHA-256 of a file while another thread is still writing it. The writer says how far the
// file is written; a thread of the digest's own reads that much back (from the page cache, as a
// rule) and hashes it, so the writer never waits for the hashing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class TrailingDigest {
 public:
  // `descriptor`: the file, open for reading, from its first byte; it stays the caller's and
  // must stay open until finish() or the destructor.
  explicit TrailingDigest(int descriptor);
  // Stops the hashing, unless finish() did; never waits for more than the block under way.
  ~TrailingDigest();
  TrailingDigest(const TrailingDigest&) = delete;
  TrailingDigest& operator=(const TrailingDigest&) = delete;

  // Writer: the file now holds `total` bytes, all written.
  void written(std::int64_t total);
  // Writer, after the last written(): the digest of the file's `total` bytes, 64 lower-case hex
  // digits, once the hashing has caught up; empty when the file could not be read back.
  std::string finish();

 private:
  void hash();
  bool stopped() const { return stopped_.load(std::memory_order_relaxed); }

  const int descriptor_;
  std::atomic<std::int64_t> written_{0};
  std::int64_t wakeAt_ = 0;  // the writer's own: the next total at which it wakes the hashing
  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;             // under mutex_
  std::atomic<bool> stopped_{false};  // set under mutex_, read while hashing too
  std::string digest_;                // the hashing thread's until it is joined
  std::thread thread_;
};
