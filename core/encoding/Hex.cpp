/*
 * Writes bytes as hex text and reads such text back, two digits a byte with the high half first.
 */
#include "core/encoding/Hex.h"

namespace brindle {
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string HexLower(const unsigned char* bytes, std::size_t length) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * length);
  for (std::size_t i = 0; i < length; ++i) {
    // The byte 0x2F gives "2f".
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
  }
  return out;
}

bool HexDecode(const std::string& text, std::vector<unsigned char>& out) {
  out.clear();
  // The loop reads two characters a step, so an odd length would leave the last digit without a
  // partner. Empty text passes and gives an empty list.
  if (text.size() % 2 != 0) return false;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigitValue(text[i]);
    const int low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) {
      // Bytes already decoded are dropped, so a failure leaves no partial result.
      out.clear();
      return false;
    }
    out.push_back(static_cast<unsigned char>((high << 4) | low));
  }
  return true;
}

}  // namespace brindle
