#include "core/account/LicenseAnswer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace brindle {
namespace {

TEST(LicenseAnswerRead, NoAnswerAndUnreadableAnswers) {
  const LicenseAnswer offline = ReadLicenseAnswer(0, R"({"key":"k","error":"x"})");
  EXPECT_EQ(offline.httpStatus, 0);
  EXPECT_FALSE(offline.ok);
  EXPECT_EQ(offline.error, "");
  EXPECT_EQ(offline.key, "");  // the body is not read at all
  EXPECT_EQ(offline.message, "Could not reach the license server. Check the internet connection and try again.");
  EXPECT_EQ(offline.interval, 5);
  EXPECT_EQ(offline.expiresIn, 900);

  struct Case {
    std::int32_t status;
    const char* body;
    const char* message;
  };
  const std::vector<Case> cases = {
      {503, "<html>busy</html>", "The license server answered something unexpected (503). Try again later."},
      {200, R"(["key","k"])", "The license server answered something unexpected (200). Try again later."},
      {200, "", "The license server answered something unexpected (200). Try again later."},
      {-1, "null", "The license server answered something unexpected (-1). Try again later."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const LicenseAnswer answer = ReadLicenseAnswer(c.status, c.body);
    EXPECT_EQ(answer.httpStatus, c.status);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "bad_answer");
    EXPECT_EQ(answer.message, c.message);
  }
}

TEST(LicenseAnswerRead, ReadsEveryMember) {
  const LicenseAnswer a = ReadLicenseAnswer(
      201, R"({"message":"hi","key":"K","switched":true,"device_code":"D","user_code":"U",)"
           R"("verification_uri_complete":"https://x/device?c=U","interval":7,"expires_in":600,"retry_after":30,)"
           R"("account":{"account_id":"A","email":"e@x","private_relay":true},"switch_id":"S","unknown":[1]})");
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.httpStatus, 201);
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.message, "hi");
  EXPECT_EQ(a.key, "K");
  EXPECT_TRUE(a.switched);
  EXPECT_EQ(a.deviceCode, "D");
  EXPECT_EQ(a.userCode, "U");
  EXPECT_EQ(a.verificationUriComplete, "https://x/device?c=U");
  EXPECT_EQ(a.interval, 7);
  EXPECT_EQ(a.expiresIn, 600);
  EXPECT_EQ(a.retryAfter, 30);
  EXPECT_TRUE(a.accountSaid);
  EXPECT_EQ(a.accountId, "A");
  EXPECT_EQ(a.accountEmail, "e@x");
  EXPECT_TRUE(a.accountPrivateRelay);
  EXPECT_EQ(a.switchId, "S");

  // Members of the wrong kind read as empty or false.
  const LicenseAnswer odd = ReadLicenseAnswer(200, R"({"key":1,"switched":"true","message":null,"switch_id":{}})");
  EXPECT_EQ(odd.key, "");
  EXPECT_FALSE(odd.switched);
  EXPECT_EQ(odd.message, "");
  EXPECT_EQ(odd.switchId, "");
}

TEST(LicenseAnswerRead, OkNeedsA2xxStatusAndNoError) {
  struct Case {
    std::int32_t status;
    const char* body;
    bool ok;
  };
  const std::vector<Case> cases = {
      {200, "{}", true},
      {299, "{}", true},
      {200, R"({"error":""})", true},
      {200, R"({"error":"invalid_grant"})", false},
      {199, "{}", false},
      {300, "{}", false},
      {404, R"({"error":"nope","message":"m","retry_after":9})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    EXPECT_EQ(ReadLicenseAnswer(c.status, c.body).ok, c.ok);
  }
  // A refusal keeps what it says, for the decisions that follow.
  const LicenseAnswer refused = ReadLicenseAnswer(404, R"({"error":"nope","message":"m","retry_after":9})");
  EXPECT_EQ(refused.error, "nope");
  EXPECT_EQ(refused.message, "m");
  EXPECT_EQ(refused.retryAfter, 9);
}

TEST(LicenseAnswerRead, NumbersAreRoundedDownAndClamped) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* body;
    std::int32_t interval;
    std::int32_t expiresIn;
    std::int32_t retryAfter;
  };
  const std::vector<Case> cases = {
      {"{}", 5, 900, 0},
      {R"({"interval":0.5,"expires_in":0,"retry_after":2.7})", 1, 0, 2},
      {R"({"interval":61.9,"expires_in":-30,"retry_after":-0.5})", 60, -30, -1},
      {R"({"interval":"5","expires_in":"600","retry_after":"3"})", 5, 900, 0},
      {R"({"interval":-4,"expires_in":null,"retry_after":true})", 1, 900, 0},
      {R"({"interval":30.99,"expires_in":899.9,"retry_after":0.99})", 30, 899, 0},
      // Beyond the integer range a number is not read at all; beyond 32 bits it saturates.
      {R"({"interval":1e300,"expires_in":9e15,"retry_after":-1e20})", 5, 900, 0},
      {R"({"interval":1e12,"expires_in":1e12,"retry_after":-1e12})", 60, kMax, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const LicenseAnswer a = ReadLicenseAnswer(200, c.body);
    EXPECT_EQ(a.interval, c.interval);
    EXPECT_EQ(a.expiresIn, c.expiresIn);
    EXPECT_EQ(a.retryAfter, c.retryAfter);
  }
}

TEST(LicenseAnswerRead, AccountMemberOfAnyKindIsSaid) {
  struct Case {
    const char* body;
    bool said;
    const char* id;
    const char* email;
    bool relay;
  };
  const std::vector<Case> cases = {
      {"{}", false, "", "", false},
      {R"({"account":null})", true, "", "", false},
      {R"({"account":"A"})", true, "", "", false},
      {R"({"account":{"email":"x"}})", true, "", "x", false},
      {R"({"account":{"account_id":"A","private_relay":"true"}})", true, "A", "", false},
      {R"({"account_id":"A","email":"x"})", false, "", "", false},  // only inside "account"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const LicenseAnswer a = ReadLicenseAnswer(200, c.body);
    EXPECT_EQ(a.accountSaid, c.said);
    EXPECT_EQ(a.accountId, c.id);
    EXPECT_EQ(a.accountEmail, c.email);
    EXPECT_EQ(a.accountPrivateRelay, c.relay);
  }
}

}  // namespace
}  // namespace brindle
