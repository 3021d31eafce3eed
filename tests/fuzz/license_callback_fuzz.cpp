// The browser's callback request line. Read as it came, the reader answers a callback only for
// the path "/cb" and an empty record otherwise. Cut at NUL bytes into state, code and error,
// the input is also encoded into a request line that must read back as the same three texts.
#include <string>

#include "FuzzSupport.h"
#include "core/account/BrowserSignIn.h"
#include "core/encoding/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);
  const brindle::LicenseCallback read = brindle::ReadLicenseCallback(input);
  if (!read.isCallback) FUZZ_CHECK(read.state.empty() && read.code.empty() && read.error.empty());
  if (read.isCallback) FUZZ_CHECK(input.find("/cb") != std::string::npos);

  const auto parts = fuzzing::Parts(input, 3);
  const std::string line = "GET /cb?state=" + brindle::UrlEncode(parts[0]) + "&code=" + brindle::UrlEncode(parts[1]) +
                           "&error=" + brindle::UrlEncode(parts[2]) + "&state=other HTTP/1.1";
  const brindle::LicenseCallback callback = brindle::ReadLicenseCallback(line);
  FUZZ_CHECK(callback.isCallback);
  FUZZ_CHECK(callback.state == parts[0] && callback.code == parts[1] && callback.error == parts[2]);
  return 0;
}
