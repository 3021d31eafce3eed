/*
 * Percent-encodes and decodes text byte by byte, and cuts the origin or the query out of an
 * address by plain string search. The functions share no state and report no errors: an address
 * that cannot be used gives an empty string, and a malformed escape passes through as it stands. A
 * query comes back still encoded, so its parts must be split before they are decoded.
 */
#include "core/encoding/Url.h"

#include <cstddef>

#include "core/encoding/Ascii.h"
#include "core/encoding/Hex.h"

namespace brindle {

namespace {

bool KeptByUrlEncode(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return c == '-' || c == '.' || c == '_' || c == '~';
}

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::string UrlEncode(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Without the cast a byte above 0x7F could be negative, and the shift below would index
    // outside the digits.
    const auto byte = static_cast<unsigned char>(c);
    if (KeptByUrlEncode(byte)) {
      out += c;
      continue;
    }
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
  }
  return out;
}

std::string UrlDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both digits must lie inside the text: in "a%4" i + 2 equals the size 3, so the "%" is
    // copied.
    if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
      continue;
    }
    out += c == '+' ? ' ' : c;
  }
  return out;
}

std::string UrlOrigin(const std::string& address) {
  const std::string lower = LowerAscii(address);
  std::string scheme;
  std::string defaultPort;
  if (lower.rfind("https://", 0) == 0) {
    scheme = "https";
    defaultPort = ":443";
  } else if (lower.rfind("http://", 0) == 0) {
    scheme = "http";
    defaultPort = ":80";
  } else {
    return "";
  }
  const std::size_t start = scheme.size() + 3;
  const std::size_t end = lower.find_first_of("/?#", start);
  std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (authority.empty() || authority.find('@') != std::string::npos) return "";
  // The strict size test keeps an authority of just ":443" from becoming empty. Under https
  // "host:443" becomes "host", while "host:80" stays.
  if (authority.size() > defaultPort.size() && EndsWith(authority, defaultPort)) {
    authority.resize(authority.size() - defaultPort.size());
  }
  return scheme + "://" + authority;
}

std::string UrlQuery(const std::string& address) {
  const std::size_t question = address.find('?');
  if (question == std::string::npos) return "";
  const std::size_t hash = address.find('#', question + 1);
  return address.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
}

}  // namespace brindle
