// Server answers as the answer reader would give them, for decision tests.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/LicenseAnswer.h"

namespace brindle::testing {

// An answer with the given HTTP status, error word and key; "ok" when the status is 2xx and no
// error is named.
LicenseAnswer Answer(std::int32_t status, const std::string& error, const std::string& key = "");

}  // namespace brindle::testing
