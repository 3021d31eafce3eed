#include "core/encoding/Base64Url.h"

namespace brindle {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The six-bit value of one alphabet character, or -1 for any other byte.
int SextetOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::string Base64UrlEncode(const unsigned char* bytes, std::size_t length) {
  std::string out;
  if (length == 0) return out;
  out.reserve((4 * length + 2) / 3);
  std::size_t i = 0;
  for (; i + 3 <= length; i += 3) {
    const unsigned group = (unsigned{bytes[i]} << 16) | (unsigned{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += kAlphabet[(group >> 6) & 63];
    out += kAlphabet[group & 63];
  }
  const std::size_t rest = length - i;
  if (rest == 0) return out;
  unsigned group = unsigned{bytes[i]} << 16;
  if (rest == 2) group |= unsigned{bytes[i + 1]} << 8;
  out += kAlphabet[(group >> 18) & 63];
  out += kAlphabet[(group >> 12) & 63];
  if (rest == 2) out += kAlphabet[(group >> 6) & 63];
  return out;
}

std::string Base64UrlEncode(const std::vector<unsigned char>& bytes) {
  return Base64UrlEncode(bytes.data(), bytes.size());
}

bool Base64UrlDecode(const std::string& text, std::vector<unsigned char>& out) {
  out.clear();
  std::size_t length = text.size();
  while (length > 0 && text[length - 1] == '=') --length;
  if (length == 0) return true;
  // One character alone carries only six bits: no whole byte can come of it.
  if (length % 4 == 1) return false;
  out.reserve(length * 3 / 4);
  unsigned bits = 0;
  int waiting = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const int sextet = SextetOf(static_cast<unsigned char>(text[i]));
    if (sextet < 0) {
      out.clear();
      return false;
    }
    bits = ((bits << 6) | static_cast<unsigned>(sextet)) & 0xFFFu;
    waiting += 6;
    if (waiting >= 8) {
      waiting -= 8;
      out.push_back(static_cast<unsigned char>((bits >> waiting) & 0xFFu));
    }
  }
  // The two or four bits still waiting are padding and are not looked at.
  return true;
}

}  // namespace brindle
