// The release service's answer: the first two bytes give the HTTP status, the rest is the body.
// At most one of release, no release and offline is set; a failed request carries a message.
#include <string>

#include "FuzzSupport.h"
#include "core/release/ReleaseRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::int32_t status = ((data[0] << 8) | data[1]) % 700;
  const brindle::ReleaseAnswer answer = brindle::ReadReleaseAnswer(status, fuzzing::Text(data + 2, size - 2));
  FUZZ_CHECK(answer.status == status);
  FUZZ_CHECK(int{answer.hasRelease} + int{answer.noRelease} + int{answer.offline} <= 1);
  FUZZ_CHECK(!answer.hasRelease || !answer.text.empty());
  if (!answer.hasRelease && !answer.noRelease && !answer.offline) FUZZ_CHECK(!answer.message.empty());
  return 0;
}
