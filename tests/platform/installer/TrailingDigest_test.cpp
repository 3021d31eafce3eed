/*
 * Checks a digest that is worked out from a file while the file is still being written. The test
 * writes through the same descriptor the TrailingDigest reads, reports the progress with written,
 * and finish returns the hash in hex. That is compared with the hash of the same bytes taken in
 * memory.
 */
#include "main/platform/installer/TrailingDigest.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"

namespace {

class TrailingDigestTest : public testing::Test {
 protected:
  void SetUp() override {
    descriptor = open((root.path() + "/file").toUtf8().constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(descriptor, 0);
  }
  // Runs before the members are destroyed, so the file is closed before its temporary folder goes.
  void TearDown() override { close(descriptor); }

  QTemporaryDir root;
  int descriptor = -1;
};

// The i / 251 term keeps the pattern from repeating every 256 bytes (byte 0 is 0, byte 256 is 1),
// so a block read twice or out of place changes the hash.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xff);
  return bytes;
}

std::string Sha256Hex(const std::string& bytes) {
  const auto digest = brindle::Sha256(bytes);
  return brindle::HexLower(digest.data(), digest.size());
}

// The digest covers every byte written, however the writes fall against the points where the
// hashing is woken, the last bytes included.
TEST_F(TrailingDigestTest, HashesEveryByteWrittenUpToTheEnd) {
  constexpr std::size_t kMiB = 1024 * 1024;
  struct Case {
    const char* label;
    std::size_t size;
    std::size_t piece;
  };
  // 16 KiB pieces land exactly on 1 MiB after 64 writes, while pieces of 16391 bytes never line up
  // with it and leave a last one of 14484.
  const Case cases[] = {
      {"nothing", 0, 1},
      {"one byte", 1, 1},
      {"exactly a wake-up's worth", kMiB, 16 * 1024},
      {"one byte past it", kMiB + 1, 16 * 1024},
      {"several in uneven pieces", 5 * kMiB + 333, 16 * 1024 + 7},
      {"in one piece", 3 * kMiB + 5, 3 * kMiB + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one file, so the bytes of the case before must go first.
    ASSERT_EQ(ftruncate(descriptor, 0), 0);
    const std::string bytes = Bytes(c.size);
    TrailingDigest digest(descriptor);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const std::size_t piece = std::min(c.piece, bytes.size() - done);
      ASSERT_EQ(pwrite(descriptor, bytes.data() + done, piece, static_cast<off_t>(done)), static_cast<ssize_t>(piece));
      done += piece;
      // Takes the total so far, not the piece's size, and only after those bytes are in the file.
      digest.written(static_cast<std::int64_t>(done));
    }
    EXPECT_EQ(digest.finish(), Sha256Hex(bytes));
  }
}

TEST_F(TrailingDigestTest, AFileShorterThanSaidHasNoDigestAndStoppingNeverWaits) {
  const std::string bytes = Bytes(1000);
  ASSERT_EQ(pwrite(descriptor, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  {
    TrailingDigest digest(descriptor);
    // Announces 2000 bytes where the file holds 1000, so the end is never reached and finish
    // answers with an empty string.
    digest.written(2000);
    EXPECT_EQ(digest.finish(), "");
  }
  // Dropped half way, as a failed transfer drops it: the hashing stops without an end.
  TrailingDigest dropped(descriptor);
  // No finish follows: the object is destroyed as the body ends, before TearDown closes its
  // descriptor.
  dropped.written(500);
}

}  // namespace
