/*
 * Pins the failure table and the mappings that feed it. The table gives a code, a step and an
 * action text for each failure number, and a number without a row reads as the first row. The
 * mapping tests then go the other way, from a sign-in answer, a release answer or a sign-out
 * outcome to the failure number shown to the user.
 */
#include "core/screens/ManagerFailure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/account/LicenseAnswer.h"
#include "core/release/ReleaseRequest.h"
#include "support/Answers.h"

namespace brindle {
namespace {

TEST(FailureTable, FixedNumbersCodesAndSteps) {
  // The numbers have gaps at 2, 3, 7, 8, 21 and 22, and the loop at the end of this test uses
  // those gaps as unknown numbers.
  const std::vector<ManagerFailure> expected = {0,  1,  4,  5,  6,  9,  10, 11, 12, 13,
                                                14, 15, 16, 17, 18, 19, 20, 23, 24, 25};
  EXPECT_EQ(AllManagerFailures(), expected);
  // Equal addresses show that both calls return the same list, not a fresh one per call.
  EXPECT_EQ(&AllManagerFailures(), &AllManagerFailures());

  std::set<std::string> codes;
  for (ManagerFailure failure : AllManagerFailures()) {
    SCOPED_TRACE(failure);
    // With a start position of 0, rfind can match only at index 0, so this is a starts-with test.
    EXPECT_EQ(ManagerErrorCode(failure).rfind("TW-", 0), 0u);
    EXPECT_FALSE(ManagerErrorStep(failure).empty());
    EXPECT_FALSE(ManagerErrorAction(failure).empty());
    codes.insert(ManagerErrorCode(failure));
  }
  // The set drops duplicates, so a size of 20 proves that no two failures share a code.
  EXPECT_EQ(codes.size(), expected.size());

  EXPECT_EQ(ManagerErrorCode(kFailureSignInServer), "TW-SIGNIN-SERVER");
  EXPECT_EQ(ManagerErrorCode(kFailureSignInTimeout), "TW-SIGNIN-TIMEOUT");
  EXPECT_EQ(ManagerErrorCode(kFailureInstallSig), "TW-INSTALL-SIG");
  EXPECT_EQ(ManagerErrorCode(kFailureSwitchSave), "TW-SWITCH-SAVE");
  EXPECT_EQ(ManagerErrorStep(kFailureUpdateSig), "Update Manager");
  EXPECT_EQ(ManagerErrorStep(kFailureReleaseNet), "Check for updates");
  EXPECT_EQ(ManagerErrorAction(kFailureInstallLocked), "Close Illustrator and try again.");
  EXPECT_EQ(ManagerErrorAction(kFailureSignInExpired), "Sign in again.");

  // Numbers that name no row read as the first row.
  for (ManagerFailure unknown : {2, 3, 7, 8, 21, 22, 26, -1, -2147483647 - 1}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(ManagerErrorCode(unknown), "TW-SIGNIN-NET");
    EXPECT_EQ(ManagerErrorStep(unknown), "Sign in");
    EXPECT_EQ(ManagerErrorAction(unknown), "Check the internet connection and try again.");
  }
}

TEST(FailureMapping, SignInAnswers) {
  struct Case {
    std::int32_t status;
    const char* error;
    const char* key;
    ManagerFailure failure;
  };
  // The error name is weighed before the status: 503 with invalid_grant is an expired sign-in,
  // while 503 with maintenance is a server failure.
  const std::vector<Case> cases = {
      {400, "invalid_grant", "", kFailureSignInExpired},
      {0, "expired_token", "", kFailureSignInExpired},
      {503, "invalid_grant", "", kFailureSignInExpired},
      {0, "", "", kFailureSignInNet},
      {503, "maintenance", "", kFailureSignInServer},
      {429, "", "", kFailureSignInServer},
      {200, "bad_answer", "", kFailureSignInServer},
      {403, "forbidden", "", kFailureSignInRefused},
      {400, "", "", kFailureSignInRefused},
      // A success that carries no credential is the service's fault.
      {200, "", "", kFailureSignInServer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    EXPECT_EQ(FailureOfSignIn(testing::Answer(c.status, c.error, c.key)), c.failure);
  }
}

TEST(FailureMapping, ReleaseAnswersAndSignOut) {
  ReleaseAnswer answer;
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseNet);
  answer.status = 500;
  // Being offline outweighs the status, so the 500 counts only once the flag is cleared.
  answer.offline = true;
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseNet);
  answer.offline = false;
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseServer);
  answer.status = 401;
  answer.error = "invalid_key";
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseSignIn);
  answer.error = "not_activated";
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseSignIn);
  // The status is still 401 here; the error name alone moves the result from sign-in to server.
  answer.error = "forbidden";
  EXPECT_EQ(FailureOfRelease(answer), kFailureReleaseServer);

  // Only a refusal has its own failure; even the freed outcome falls to unconfirmed.
  EXPECT_EQ(FailureOfSignOut(kReleaseFreed), kFailureSignOutUnconfirmed);
  EXPECT_EQ(FailureOfSignOut(kReleaseRefused), kFailureSignOutRefused);
  EXPECT_EQ(FailureOfSignOut(kReleaseNotConfirmed), kFailureSignOutUnconfirmed);
}

}  // namespace
}  // namespace brindle
