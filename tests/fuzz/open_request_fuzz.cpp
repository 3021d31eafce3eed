// Requests from outside: the open-request file (accepted requests written again read back
// equal), the launch arguments (the input cut at NUL bytes) and the open address (an address
// made by ManagerOpenUrl reads back as its screen and Illustrator).
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/screens/OpenRequest.h"

namespace {

void CheckLaunch(const brindle::ManagerLaunch& launch) {
  FUZZ_CHECK(launch.screen.empty() || brindle::ManagerScreenKnown(launch.screen) || launch.screen == "show");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);

  brindle::ManagerOpenRequest request;
  if (brindle::ParseManagerOpenRequest(input, request)) {
    // The writer refuses a path holding a carriage return (the reader keeps one inside a line).
    const std::string written = brindle::ManagerOpenRequestText(request.app, request.time);
    FUZZ_CHECK(written.empty() == (request.app.find('\r') != std::string::npos));
    brindle::ManagerOpenRequest again;
    if (!written.empty()) {
      FUZZ_CHECK(brindle::ParseManagerOpenRequest(written, again));
      FUZZ_CHECK(again.app == request.app && again.time == request.time);
    }
  }

  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start <= input.size() && arguments.size() < 16) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    arguments.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  CheckLaunch(brindle::ParseManagerLaunchArguments(arguments));
  CheckLaunch(brindle::ParseManagerOpenUrl(input));

  const auto parts = fuzzing::Parts(input, 2);
  if (brindle::ManagerScreenKnown(parts[0])) {
    const brindle::ManagerLaunch launch = brindle::ParseManagerOpenUrl(brindle::ManagerOpenUrl(parts[0], parts[1]));
    FUZZ_CHECK(launch.screen == parts[0] && launch.illustrator == parts[1]);
  }
  return 0;
}
