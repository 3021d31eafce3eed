// Addresses: what UrlEncode writes UrlDecode reads back as the same bytes; the decoder never
// makes more bytes than it is given; origins and queries of any text are read safely.
#include <string>

#include "FuzzSupport.h"
#include "core/encoding/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);
  FUZZ_CHECK(brindle::UrlDecode(brindle::UrlEncode(input)) == input);
  FUZZ_CHECK(brindle::UrlDecode(input).size() <= input.size());

  const std::string origin = brindle::UrlOrigin(input);
  FUZZ_CHECK(origin.empty() || origin.starts_with("https://") || origin.starts_with("http://"));
  FUZZ_CHECK(origin.find('@') == std::string::npos);
  const std::string query = brindle::UrlQuery(input);
  FUZZ_CHECK(query.size() < input.size() || query.empty());
  FUZZ_CHECK(query.find('#') == std::string::npos);
  return 0;
}
