// SHA-256 digests.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace brindle {

using Sha256Digest = std::array<unsigned char, 32>;

// A null pointer is hashed as empty input, whatever length comes with it.
Sha256Digest Sha256(const void* bytes, std::size_t length);
Sha256Digest Sha256(const std::string& text);

}  // namespace brindle
