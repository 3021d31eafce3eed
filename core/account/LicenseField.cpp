#include "core/account/LicenseField.h"

#include <charconv>

#include "core/encoding/LicenseJson.h"

namespace brindle {

std::string Field(const std::string& name, const std::string& text) {
  return LicenseJsonQuote(name) + ":" + LicenseJsonQuote(text);
}

std::string Field(const std::string& name, std::int64_t number) {
  // to_chars ignores the process locale, which Qt may have changed.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return LicenseJsonQuote(name) + ":" + std::string(digits, end);
}

std::string LicenseJsonObject(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string out = "{";
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) out += ",";
    out += Field(pairs[i].first, pairs[i].second);
  }
  return out + "}";
}

}  // namespace brindle
