/*
 * Checks that the Accept-Language value follows the chosen interface language, with English as the
 * last resort, and that the user agent is a fixed name.
 */
#include "core/account/RequestHeaders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

TEST(RequestHeaderValues, AcceptLanguageFollowsTheInterfaceLanguage) {
  // A tag with a region or script is followed by its bare language at 0.9, then English at 0.5.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en", "en"},
      {"fr", "fr, en;q=0.5"},
      {"de", "de, en;q=0.5"},
      {"pt", "pt-BR, pt;q=0.9, en;q=0.5"},
      {"zh-hans", "zh-Hans, zh;q=0.9, en;q=0.5"},
      {"zh-hant", "zh-Hant, zh;q=0.9, en;q=0.5"},
      {"xx", "en"},  // an unknown language falls back to English
  };
  for (const auto& [code, value] : cases) {
    SCOPED_TRACE(code);
    SetManagerLanguage(code);
    EXPECT_EQ(ManagerAcceptLanguage(), value);
  }
  // The language is shared by the whole process, so it is put back for later tests.
  SetManagerLanguage("en");
  EXPECT_EQ(ManagerUserAgent(), "Tarnwick");
}

}  // namespace
}  // namespace brindle
