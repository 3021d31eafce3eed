/*
 * Pins the JSON text of the license requests, from single fields up to whole bodies. Field and
 * LicenseJsonObject quote and join the members, and the body tests fix which members each request
 * has and in what order. Two extenders then add optional members to a finished body by working on
 * its text, so they depend on the body ending in a closing brace.
 */
#include "core/account/RequestBodies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/account/LicenseField.h"

namespace brindle {
namespace {

// Both names and text values are escaped, while integers are written without quotes. The smallest
// 64-bit value is included because its magnitude does not fit the signed type, so negating it
// before printing would overflow.
TEST(LicenseField, WritesTextAndPlainDecimal) {
  EXPECT_EQ(Field("a", "b"), R"("a":"b")");
  EXPECT_EQ(Field("a", ""), R"("a":"")");
  EXPECT_EQ(Field("q\"", "line\nfeed"), R"("q\"":"line\nfeed")");
  EXPECT_EQ(Field("n", std::int64_t{0}), R"("n":0)");
  EXPECT_EQ(Field("n", std::int64_t{-42}), R"("n":-42)");
  EXPECT_EQ(Field("n", std::numeric_limits<std::int64_t>::min()), R"("n":-9223372036854775808)");
  EXPECT_EQ(Field("n", std::numeric_limits<std::int64_t>::max()), R"("n":9223372036854775807)");

  EXPECT_EQ(LicenseJsonObject({}), "{}");
  EXPECT_EQ(LicenseJsonObject({{"b", "1"}, {"a", "2"}}), R"({"b":"1","a":"2"})");  // order kept
}

TEST(RequestBodies, AreCompactWithFixedMemberOrder) {
  struct Case {
    const char* name;
    std::string body;
    std::string expected;
  };
  // An empty value is still sent as "" and its member is not dropped. The quote in a"}b must be
  // escaped, or it would end the string early and let the brace close the object.
  const std::vector<Case> cases = {
      {"activate", LicenseActivateBody("K", "M", "mac", "1.2.3"),
       R"({"key":"K","machine_id":"M","platform":"mac","app_version":"1.2.3"})"},
      {"deactivate", LicenseDeactivateBody("K", "M"), R"({"key":"K","machine_id":"M"})"},
      {"token", LicenseTokenBody("C", "V", "M", "mac"),
       R"({"code":"C","code_verifier":"V","machine_id":"M","platform":"mac"})"},
      {"device start", LicenseDeviceStartBody("M", "mac", "1.2.3"),
       R"({"machine_id":"M","platform":"mac","app_version":"1.2.3"})"},
      {"device poll", LicenseDevicePollBody("D"), R"({"device_code":"D"})"},
      {"device poll, empty code", LicenseDevicePollBody(""), R"({"device_code":""})"},
      {"switch", LicenseSwitchBody("K", "M", "S"), R"({"key":"K","machine_id":"M","switch_id":"S"})"},
      {"empty values stay strings", LicenseDeactivateBody("", ""), R"({"key":"","machine_id":""})"},
      {"values are quoted", LicenseDevicePollBody("a\"}b"), R"({"device_code":"a\"}b"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.body, c.expected);
  }
}

TEST(RequestBodies, ExtendersAppendBeforeTheClosingBrace) {
  const std::string token = LicenseTokenBody("C", "V", "M", "mac");
  // The body without its last brace, which is the point where an extender inserts its member.
  const std::string tokenOpen = token.substr(0, token.size() - 1);
  struct Case {
    const char* name;
    std::string body;
    std::string expected;
  };
  // An empty extra value returns the body unchanged, with no empty member added. Calls can be
  // chained because each result ends in a brace again. A body that is empty, lacks the final brace
  // or is nothing but a brace also comes back as it was, since a comma could not be placed
  // correctly there.
  const std::vector<Case> cases = {
      {"switching", LicenseTokenBodySwitching(token, "OLD"), tokenOpen + R"(,"switch_from":{"key":"OLD"}})"},
      {"switching, no previous key", LicenseTokenBodySwitching(token, ""), token},
      {"computer name", LicenseWithComputerName(token, "Ann's Mac"), tokenOpen + R"(,"computer_name":"Ann's Mac"})"},
      {"computer name, empty", LicenseWithComputerName(token, ""), token},
      {"both, in the facade's order", LicenseWithComputerName(LicenseTokenBodySwitching(token, "OLD"), "Mac"),
       tokenOpen + R"(,"switch_from":{"key":"OLD"},"computer_name":"Mac"})"},
      {"not ending in a brace", LicenseWithComputerName("{\"a\":\"b\"", "Mac"), "{\"a\":\"b\""},
      {"a lone brace", LicenseWithComputerName("}", "Mac"), "}"},
      {"empty body", LicenseTokenBodySwitching("", "OLD"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.body, c.expected);
  }
}

}  // namespace
}  // namespace brindle
