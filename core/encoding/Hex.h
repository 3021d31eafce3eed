// Hexadecimal text: lower-case writer, case-blind reader.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brindle {

// The value of one hex digit of either case, or -1 when the character is none.
int HexDigitValue(char c);

std::string HexLower(const unsigned char* bytes, std::size_t length);

// An odd length or a non-hex character gives false and an empty list.
bool HexDecode(const std::string& text, std::vector<unsigned char>& out);

}  // namespace brindle
