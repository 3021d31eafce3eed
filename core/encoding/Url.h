// Addresses: the percent encoding used in every query, and the origin and query of an address.
#pragma once

#include <string>

namespace brindle {

// Copies "A"-"Z", "a"-"z", "0"-"9", "-", ".", "_", "~"; every other byte becomes "%XX".
std::string UrlEncode(const std::string& text);
// "%XX" (either case) becomes its byte and "+" a space; a "%" without two hex digits stays.
std::string UrlDecode(const std::string& text);

// Lower-cased "https://host[:port]" or "http://host[:port]" with the scheme's default port
// dropped; empty for other schemes, an empty authority or one that holds a user part.
std::string UrlOrigin(const std::string& address);
// The text after the first "?" up to the first "#"; empty without "?".
std::string UrlQuery(const std::string& address);

}  // namespace brindle
