#include "core/encoding/Sha256.h"

#include <openssl/sha.h>

namespace brindle {

Sha256Digest Sha256(const void* bytes, std::size_t length) {
  Sha256Digest digest{};
  // SHA256 of a null pointer is only defined for an empty buffer; hash a real empty one.
  static const unsigned char kEmpty = 0;
  const auto* data = bytes != nullptr ? static_cast<const unsigned char*>(bytes) : &kEmpty;
  ::SHA256(data, bytes != nullptr ? length : 0, digest.data());
  return digest;
}

Sha256Digest Sha256(const std::string& text) { return Sha256(text.data(), text.size()); }

}  // namespace brindle
