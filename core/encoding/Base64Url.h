// URL-safe Base64 without padding (RFC 4648 section 5).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brindle {

std::string Base64UrlEncode(const unsigned char* bytes, std::size_t length);
std::string Base64UrlEncode(const std::vector<unsigned char>& bytes);

// Accepts trailing "=" (any number) and ignores leftover bits of the last character.
// On false the list is empty.
bool Base64UrlDecode(const std::string& text, std::vector<unsigned char>& out);

}  // namespace brindle
