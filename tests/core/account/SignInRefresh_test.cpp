/*
 * Tests what a periodic license refresh does to the stored sign-in. DecideRefresh turns the server
 * answer into an action, and ApplyRefresh carries that action out on the record, keeping,
 * replacing or forgetting the credential. The same answer and action also choose the failure line
 * shown to the user. A separate check on times decides whether a refresh is due at all.
 */
#include "core/account/SignInRefresh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include "support/Answers.h"

namespace brindle {
namespace {

using testing::Answer;

// Fills both key forms, the account and the data that is not tied to it, so a test can tell which
// of them an action touched.
LicenseFile SignedIn() {
  LicenseFile record;
  record.key = "old";
  record.key_protected = "sealed";
  record.machine_fallback_id = "f";
  record.releases_seen.push_back(LicenseReleaseSeen{});
  record.account_id = "A";
  record.account_email = "a@example.com";
  record.account_private_relay = true;
  return record;
}

TEST(RefreshDecision, ByAnswer) {
  struct Case {
    std::int32_t status;
    const char* error;
    bool session;
    RefreshAction action;
  };
  // A 200 confirms the sign-in only if it carries no error. The session flag matters for
  // "not_activated", where it makes the sign-out quiet; "invalid_key" gives the same action either
  // way. Failures that say nothing about the key, such as status 0 or 503, leave the record alone,
  // so an outage does not sign anyone out.
  const std::vector<Case> cases = {
      {200, "", false, kRefreshKeep},
      {200, "rate_limited", false, kRefreshNothing},
      {404, "not_activated", false, kRefreshNotActivated},
      {404, "not_activated", true, kRefreshSignOutQuietly},
      {401, "invalid_key", false, kRefreshInvalidKey},
      {401, "invalid_key", true, kRefreshInvalidKey},
      {0, "", false, kRefreshNothing},
      {503, "", false, kRefreshNothing},
      {400, "unknown", false, kRefreshNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    EXPECT_EQ(DecideRefresh(Answer(c.status, c.error), c.session), c.action);
  }
}

TEST(RefreshApply, KeepsOrRotatesTheCredential) {
  // Confirmed without a switch: the credential stays, even if the answer names another key.
  LicenseFile record = SignedIn();
  // The answer's key counts only when switched is set, which it is not here, while the account
  // details are taken regardless.
  LicenseAnswer confirmed = Answer(200, "", "unasked");
  confirmed.accountSaid = true;
  confirmed.accountId = "A";
  confirmed.accountEmail = "new@example.com";
  ApplyRefresh(record, confirmed, kRefreshKeep);
  EXPECT_EQ(record.key, "old");
  EXPECT_EQ(record.key_protected, "sealed");
  EXPECT_EQ(record.account_email, "new@example.com");

  // Switched to a new key with no account object: the old account goes with the old key.
  record = SignedIn();
  LicenseAnswer rotated = Answer(200, "", "new");
  rotated.switched = true;
  ApplyRefresh(record, rotated, kRefreshKeep);
  EXPECT_EQ(record.key, "new");
  // The protected form held the old key and would be written in place of the new one, so it has to
  // go as well.
  EXPECT_EQ(record.key_protected, "");
  EXPECT_EQ(record.account_id, "");
  EXPECT_EQ(record.account_email, "");
  EXPECT_FALSE(record.account_private_relay);

  // Switched to the same key: the account stays.
  record = SignedIn();
  // The key is compared with the stored one, so the switched flag alone is not enough to drop the
  // account.
  LicenseAnswer same = Answer(200, "", "old");
  same.switched = true;
  ApplyRefresh(record, same, kRefreshKeep);
  EXPECT_EQ(record.key, "old");
  EXPECT_EQ(record.account_id, "A");

  // Switched without a key keeps the stored one.
  record = SignedIn();
  // Taking the empty key at its word would sign the user out on a successful answer.
  LicenseAnswer empty = Answer(200, "");
  empty.switched = true;
  ApplyRefresh(record, empty, kRefreshKeep);
  EXPECT_EQ(record.key, "old");
}

TEST(RefreshApply, SignOutActionsForgetTheCredentialOnly) {
  // The action alone decides, since the same answer is passed for all three. The fallback id and
  // the releases seen describe the computer rather than the account, so they outlive a sign-out.
  for (RefreshAction action : {kRefreshSignOutQuietly, kRefreshNotActivated, kRefreshInvalidKey}) {
    SCOPED_TRACE(action);
    LicenseFile record = SignedIn();
    ApplyRefresh(record, Answer(404, "not_activated"), action);
    EXPECT_EQ(record.key, "");
    EXPECT_EQ(record.key_protected, "");
    EXPECT_EQ(record.account_id, "");
    EXPECT_EQ(record.account_email, "");
    EXPECT_FALSE(record.account_private_relay);
    EXPECT_EQ(record.machine_fallback_id, "f");
    EXPECT_EQ(record.releases_seen.size(), 1u);
  }
  LicenseFile record = SignedIn();
  ApplyRefresh(record, Answer(0, ""), kRefreshNothing);
  EXPECT_EQ(record.key, "old");
  EXPECT_EQ(record.account_id, "A");
}

TEST(RefreshFailureLine, NamesBusyOrUnreachableOnly) {
  const std::string notResponding = "The Tarnwick server is not responding. Try again in a few minutes.";
  // When the refresh led to a real result there is nothing to excuse, so the line is empty.
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(200, ""), kRefreshKeep), "");
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(404, "not_activated"), kRefreshNotActivated), "");
  // Even a 400 with an unrelated error gets the general line, so its code is not shown to the
  // user.
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(400, "link_expired"), kRefreshNothing), notResponding);
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(503, "release_unavailable"), kRefreshNothing), notResponding);
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(0, ""), kRefreshNothing),
            "Could not reach the license server. Check the internet connection and try again.");
  LicenseAnswer limited = Answer(400, "rate_limited");
  // A wait of 90 seconds is shown as 2 minutes; cutting it to 1 would invite a retry that comes
  // too early.
  limited.retryAfter = 90;
  EXPECT_EQ(ManagerRefreshFailureLine(limited, kRefreshNothing), "Too many tries. Try again in 2 min.");
  // Status 429 alone is enough for the busy line, whatever the error says. With no wait time set,
  // the text stays vague.
  EXPECT_EQ(ManagerRefreshFailureLine(Answer(429, "busy"), kRefreshNothing),
            "Too many tries. Try again in a few minutes.");
}

TEST(RefreshDue, ByLastTimeAndGap) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t last, now, gap;
    bool due;
  };
  // A last time of zero or below means due at once: -3 and 5 are only 8 apart, under the gap of
  // 10, yet it is due. So does a last time in the future, as after the clock was set back.
  // Otherwise the elapsed time must reach the gap, so 110 is due after 100 and 105 is not. The
  // kMax rows need now - last compared with gap, because 1 + kMax would overflow.
  const std::vector<Case> cases = {
      {0, 5, 10, true},     {-3, 5, 10, true},   {100, 50, 10, true},    {100, 105, 10, false},
      {100, 110, 10, true}, {100, 100, 0, true}, {1, kMax, kMax, false}, {1, kMax, kMax - 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + " " + std::to_string(c.now) + " " + std::to_string(c.gap));
    EXPECT_EQ(ManagerRefreshDue(c.last, c.now, c.gap), c.due);
  }
}

}  // namespace
}  // namespace brindle
