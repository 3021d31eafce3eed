#include "core/account/RequestHeaders.h"

#include "core/text/ManagerText.h"

namespace brindle {

std::string ManagerUserAgent() { return "Tarnwick"; }

std::string ManagerAcceptLanguage() {
  const std::string code = ManagerLanguage();
  if (code.empty() || code == "en") return "en";
  const std::string tag = ManagerLanguageTag(code);
  const std::string base = code.substr(0, code.find('-'));
  std::string value = tag;
  if (base != tag) value += ", " + base + ";q=0.9";
  return value + ", en;q=0.5";
}

}  // namespace brindle
