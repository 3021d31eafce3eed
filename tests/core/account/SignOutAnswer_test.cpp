/*
 * Pins down how a license server's answer to a sign-out becomes an outcome, and which sentence and
 * signed-out flag follow from it. The answers are built in memory by one helper, so no network is
 * involved. A table drives ClassifyRelease, and a second test reads the lines from
 * LicenseAnswerSentence and DecidePluginSignOut.
 */
#include "core/account/SignOutAnswer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/account/LicenseAnswer.h"

namespace brindle {
namespace {

// Derives ok from the other two values: a 2xx status counts only while error is empty, so 200 with
// "nope" gives ok = false.
LicenseAnswer AnswerWithMessage(std::int32_t status, const std::string& error, const std::string& message = "") {
  LicenseAnswer answer;
  answer.httpStatus = status;
  answer.error = error;
  answer.message = message;
  answer.ok = status >= 200 && status <= 299 && error.empty();
  return answer;
}

TEST(SignOutOutcome, ClassifiesEveryKindOfAnswer) {
  struct Case {
    std::int32_t status;
    const char* error;
    ReleaseOutcome outcome;
  };
  // Status and code are weighed together. A 5xx or 429 stays unconfirmed even with a code, so 500
  // "invalid_key" frees nothing. With 404 the same code means freed, with 401 refused.
  const std::vector<Case> cases = {
      {0, "", kReleaseNotConfirmed},
      {-1, "", kReleaseNotConfirmed},
      {429, "rate_limited", kReleaseNotConfirmed},
      {503, "", kReleaseNotConfirmed},
      {500, "invalid_key", kReleaseNotConfirmed},
      {200, "", kReleaseFreed},
      {204, "", kReleaseFreed},
      {200, "nope", kReleaseRefused},
      {200, "bad_answer", kReleaseNotConfirmed},
      {400, "bad_answer", kReleaseNotConfirmed},
      {404, "not_activated", kReleaseFreed},
      {404, "invalid_key", kReleaseFreed},
      {401, "invalid_key", kReleaseRefused},
      {404, "gone", kReleaseRefused},
      {403, "", kReleaseNotConfirmed},
      {302, "", kReleaseNotConfirmed},
      {409, "conflict", kReleaseRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    EXPECT_EQ(ClassifyRelease(AnswerWithMessage(c.status, c.error)), c.outcome);
  }
}

TEST(SignOutOutcome, PluginLines) {
  EXPECT_EQ(LicenseAnswerSentence(AnswerWithMessage(409, "conflict")), "The license server refused (409, conflict).");
  EXPECT_EQ(LicenseAnswerSentence(AnswerWithMessage(403, "")), "The license server refused (403).");
  EXPECT_EQ(LicenseAnswerSentence(AnswerWithMessage(403, "x", "Go away.")), "Go away.");
  EXPECT_EQ(LicenseAnswerSentence(AnswerWithMessage(0, "")),
            "Could not reach the license server. Check the internet connection and try again.");

  // A computer the server no longer knows has no place left to free, so this 404 counts as signed
  // out. The fixed line replaces the server's own message.
  const PluginSignOut freed = DecidePluginSignOut(AnswerWithMessage(404, "not_activated", "Unknown computer."));
  EXPECT_TRUE(freed.signedOut);
  EXPECT_EQ(freed.line, "Signed out of this computer.");

  const PluginSignOut refused = DecidePluginSignOut(AnswerWithMessage(409, "conflict"));
  EXPECT_FALSE(refused.signedOut);
  EXPECT_EQ(refused.line, "The license server refused (409, conflict).");

  // A 502 leaves the result open, so the user stays signed in and can repeat the attempt.
  const PluginSignOut unconfirmed = DecidePluginSignOut(AnswerWithMessage(502, ""));
  EXPECT_FALSE(unconfirmed.signedOut);
  EXPECT_EQ(unconfirmed.line,
            "We could not confirm that this computer's place was freed. You are still signed in - try again.");
}

}  // namespace
}  // namespace brindle
