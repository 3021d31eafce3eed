/*
 * Tests the decisions made during sign-in, apart from any network or window. A counter tells the
 * running attempt from older ones, DecideSignIn and DecidePoll turn a server answer into the next
 * step, and StoreLicenseAnswer writes the result into the stored record. DecidePoll keeps no count
 * of its own: the caller passes in how many server errors came in a row. The remaining tests cover
 * the line shown when polling stops and the address opened for device sign-in.
 */
#include "core/account/SignInDecisions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/ManagerText.h"
#include "support/Answers.h"

namespace brindle {
namespace {

using testing::Answer;

// Attempts are numbered from 1, so 0 is refused before the first one begins. A second Begin
// replaces the first without a Cancel. Numbers go on rising after Cancel, from 2 to 3, so a late
// answer to a cancelled attempt cannot match a newer one.
TEST(SignInAttemptCounter, OnlyTheRunningAttemptIsAccepted) {
  SignInAttempt attempt;
  EXPECT_FALSE(attempt.Accepts(0));
  EXPECT_EQ(attempt.Begin(), 1);
  EXPECT_EQ(attempt.Begin(), 2);
  EXPECT_FALSE(attempt.Accepts(1));
  EXPECT_TRUE(attempt.Accepts(2));
  attempt.Cancel();
  EXPECT_FALSE(attempt.Accepts(2));
  EXPECT_EQ(attempt.Begin(), 3);
  attempt.Finish();
  EXPECT_FALSE(attempt.Accepts(3));
  EXPECT_FALSE(attempt.running_);
}

TEST(SignInDecision, OnlyAnOkAnswerWithACredentialSignsIn) {
  EXPECT_EQ(DecideSignIn(Answer(200, "", "K")), kSignInStore);
  // An error text outweighs both the 200 status and the key.
  EXPECT_EQ(DecideSignIn(Answer(200, "invalid_grant", "K")), kSignInFailed);
  EXPECT_EQ(DecideSignIn(Answer(0, "")), kSignInFailed);
  EXPECT_EQ(DecideSignIn(Answer(400, "expired_token")), kSignInFailed);
  // A success without a credential would show "signed in" while nothing is stored.
  EXPECT_EQ(DecideSignIn(Answer(200, "")), kSignInFailed);
}

TEST(PollDecision, ByAnswer) {
  struct Case {
    std::int32_t status;
    const char* error;
    const char* key;
    PollDecision decision;
  };
  // The error text separates the 400 answers: two of them keep the polling alive, the others end
  // it. Status 0 without an error keeps waiting, so one lost connection does not end the sign-in,
  // while a 404 without an error stops it.
  const std::vector<Case> cases = {
      {200, "", "K", kPollStore},
      {200, "", "", kPollStop},
      {400, "authorization_pending", "", kPollWait},
      {400, "slow_down", "", kPollSlowDown},
      {400, "expired_token", "", kPollStop},
      {400, "access_denied", "", kPollStop},
      {0, "", "", kPollWait},
      {404, "", "", kPollStop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    EXPECT_EQ(DecidePoll(Answer(c.status, c.error, c.key)), c.decision);
    // Leaving out the count must mean the same as passing zero.
    EXPECT_EQ(DecidePoll(Answer(c.status, c.error, c.key), 0), c.decision);
  }
}

TEST(PollDecision, FourthServerErrorInARowStops) {
  // Counts the way the caller does: a server error adds one, any other answer starts again.
  struct Step {
    LicenseAnswer answer;
    PollDecision decision;
  };
  // The first three answers bring the count to 3, including a 200 whose error is "bad_answer". The
  // pending answer sets it back to 0, and the four 500s then count 1, 2, 3, 4, with only the last
  // one stopping.
  const std::vector<Step> steps = {
      {Answer(502, ""), kPollWait},           {Answer(503, "maintenance"), kPollWait},
      {Answer(200, "bad_answer"), kPollWait}, {Answer(400, "authorization_pending"), kPollWait},  // resets the count
      {Answer(500, ""), kPollWait},           {Answer(500, ""), kPollWait},
      {Answer(500, ""), kPollWait},           {Answer(500, ""), kPollStop},
  };
  std::int32_t inARow = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // The count is updated before the decision, so it includes the current answer. Deciding first
    // would let a fifth error through before stopping.
    inARow = PollAnswerIsServerError(steps[i].answer) ? inARow + 1 : 0;
    EXPECT_EQ(DecidePoll(steps[i].answer, inARow), steps[i].decision);
  }
  // A non-server answer is decided by itself, whatever the count says.
  EXPECT_EQ(DecidePoll(Answer(404, "authorization_pending"), 4), kPollWait);
  EXPECT_EQ(DecidePoll(Answer(404, ""), 4), kPollStop);
  // Neither status 0 nor 429 counts as a server error, so neither adds to the run.
  EXPECT_FALSE(PollAnswerIsServerError(Answer(0, "")));
  EXPECT_FALSE(PollAnswerIsServerError(Answer(429, "")));
}

TEST(PollDecision, StopLine) {
  // Only a refusal gets its own wording here; an expired code gets the general line.
  EXPECT_EQ(PollStopLine(Answer(400, "access_denied")), "Sign-in declined. Nothing was connected.");
  EXPECT_EQ(PollStopLine(Answer(400, "expired_token")), "Sign-in did not finish. Try again.");
}

TEST(DeviceVerificationUrl, AddsTheLanguageToHttpsAddressesOnly) {
  SetManagerLanguage("de");
  // The language is joined with "&" when the address already has a query and with "?" when it has
  // none, and an existing lang is left alone. The scheme is compared without regard to case.
  // Anything but https, or https with no host, gives an empty string, so an address from the
  // server cannot open a local file or run a script.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://tarnwick.app/device?user_code=AB", "https://tarnwick.app/device?user_code=AB&lang=de"},
      {"https://tarnwick.app/device", "https://tarnwick.app/device?lang=de"},
      {"HTTPS://tarnwick.app/d", "HTTPS://tarnwick.app/d?lang=de"},
      {"https://tarnwick.app/device?user_code=AB&lang=fr", "https://tarnwick.app/device?user_code=AB&lang=fr"},
      {"https://tarnwick.app/device?lang=fr", "https://tarnwick.app/device?lang=fr"},
      {"", ""},
      {"https://", ""},
      {"http://tarnwick.app/device?user_code=AB", ""},
      {"file:///Applications/Calculator.app", ""},
      {"javascript:alert(1)", ""},
  };
  for (const auto& [address, expected] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(ManagerDeviceVerificationUrl(address), expected);
  }
  // Restores the shared language, which would otherwise stay German for the tests that follow.
  SetManagerLanguage("en");
}

TEST(StoreAnswer, NewCredentialAndAccountIdentity) {
  LicenseFile stored;
  stored.key = "old";
  stored.key_protected = "sealed";
  stored.machine_fallback_id = "f";
  stored.account_id = "A";
  stored.account_email = "a@example.com";

  // A new credential without an account object drops the old account.
  LicenseFile record = stored;
  // The credential is passed beside the answer, and comparing it with the stored key decides
  // whether the account belongs to someone else.
  StoreLicenseAnswer(record, "new", Answer(200, ""));
  EXPECT_EQ(record.key, "new");
  // The writer prefers the protected form when both are set, so a leftover one would put the old
  // credential back on disk in place of the new key.
  EXPECT_EQ(record.key_protected, "");
  EXPECT_EQ(record.account_id, "");
  EXPECT_EQ(record.account_email, "");
  EXPECT_EQ(record.machine_fallback_id, "f");

  // The same credential keeps it.
  record = stored;
  StoreLicenseAnswer(record, "old", Answer(200, ""));
  EXPECT_EQ(record.key, "old");
  // The protected form is cleared even when the key itself has not changed.
  EXPECT_EQ(record.key_protected, "");
  EXPECT_EQ(record.account_email, "a@example.com");

  // An account object replaces it.
  record = stored;
  LicenseAnswer withAccount = Answer(200, "", "new");
  withAccount.accountSaid = true;
  withAccount.accountId = "B";
  withAccount.accountEmail = "b@example.com";
  StoreLicenseAnswer(record, "new", withAccount);
  EXPECT_EQ(record.account_id, "B");
  EXPECT_EQ(record.account_email, "b@example.com");

  // An empty key leaves the credential alone but still takes the account.
  record = stored;
  // With no new key to store, the protected form has to stay, as it still belongs to the stored
  // credential.
  StoreLicenseAnswer(record, "", withAccount);
  EXPECT_EQ(record.key, "old");
  EXPECT_EQ(record.key_protected, "sealed");
  EXPECT_EQ(record.account_id, "B");
}

}  // namespace
}  // namespace brindle
