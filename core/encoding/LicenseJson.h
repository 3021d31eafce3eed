// The core's one JSON value and its strict reader. Objects keep their members sorted by key
// bytes; a later duplicate key replaces the earlier value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brindle {

struct LicenseJson {
  enum Kind : std::int32_t { kNull = 0, kBoolean = 1, kNumber = 2, kString = 3, kArray = 4, kObject = 5 };

  std::int32_t kind = kNull;
  bool boolean = false;
  double number = 0;  // always finite
  std::string text;
  std::vector<LicenseJson> array;
  std::map<std::string, LicenseJson> object;  // std::string compares bytes as unsigned

  // True when this is the boolean true.
  bool IsTrue() const { return kind == kBoolean && boolean; }
  // True when this is an object holding exactly this key.
  bool Has(const std::string& key) const;
  // The member, or the shared null value when this is not an object or has no such member.
  const LicenseJson& operator[](const std::string& key) const;
  // The member's text when it is a string; else empty.
  std::string Text(const std::string& key) const;
  // The member rounded down when it is a number with |x| < 9e15; else the fallback.
  std::int64_t Integer(const std::string& key, std::int64_t fallback) const;
};

// Reads one JSON value (at most 262144 bytes, at most 25 levels deep). On false the out-value
// is null.
bool ParseLicenseJson(const std::string& text, LicenseJson& out);

// The text as a JSON string literal, quotes included.
std::string LicenseJsonQuote(const std::string& text);

}  // namespace brindle
