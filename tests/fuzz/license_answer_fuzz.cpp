// The account service's answers: the first two bytes give the HTTP status, the rest is the
// body. The reader never fails; what it records keeps its rules.
#include <string>

#include "FuzzSupport.h"
#include "core/account/LicenseAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::int32_t status = ((data[0] << 8) | data[1]) % 700;
  const brindle::LicenseAnswer answer = brindle::ReadLicenseAnswer(status, fuzzing::Text(data + 2, size - 2));
  FUZZ_CHECK(answer.httpStatus == status);
  FUZZ_CHECK(!answer.ok || (status >= 200 && status < 300 && answer.error.empty()));
  FUZZ_CHECK(answer.interval >= 1 && answer.interval <= 60);
  return 0;
}
