/*
 * Pins the line a user reads for an answer of the license server and for the result of asking for
 * a release. Both tests fill an answer, ask for its line and compare the full text. Where status
 * and error disagree, the tables show which one wins; an answer that fits no known case falls back
 * to the "not responding" line.
 */
#include "core/screens/AnswerLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

const char kNotResponding[] = "The Tarnwick server is not responding. Try again in a few minutes.";
const char kFewMinutes[] = "Too many tries. Try again in a few minutes.";

TEST(AnswerLine, ByStatusAndError) {
  struct Case {
    std::int32_t status;
    const char* error;
    std::int32_t retryAfter;
    const char* line;
  };
  // Status 0 and 401 decide without the error text. Waiting times are seconds rounded up to
  // minutes: 60 gives 1 and 61 gives 2. The largest value is 35791394 minutes and 7 seconds, so it
  // gives 35791395; adding 59 to it in 32 bits before dividing would overflow.
  const std::vector<Case> cases = {
      {0, "invalid_key", 0, "Could not reach the license server. Check the internet connection and try again."},
      {401, "invalid_key", 0, "Your sign-in is no longer valid. Please sign in again."},
      {429, "", 61, "Too many tries. Try again in 2 min."},
      {429, "", 60, "Too many tries. Try again in 1 min."},
      {429, "", 1, "Too many tries. Try again in 1 min."},
      {429, "", 0, kFewMinutes},
      {429, "", -5, kFewMinutes},
      {429, "", std::numeric_limits<std::int32_t>::max(), "Too many tries. Try again in 35791395 min."},
      {503, "rate_limited", 0, kFewMinutes},
      {503, "release_unavailable", 0, "Updates are not available right now. Try again later."},
      {400, "not_configured", 0, "Updates are not available right now. Try again later."},
      {500, "teapot", 0, kNotResponding},
      {200, "", 0, kNotResponding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    LicenseAnswer answer;
    answer.httpStatus = c.status;
    answer.error = c.error;
    answer.retryAfter = c.retryAfter;
    // Set in each row so that a line which lets the server's message through fails the comparison.
    answer.message = "Server's own words, never shown.";
    EXPECT_EQ(ManagerAnswerLine(answer), c.line);
  }
  // The English table writes this line's dash as an en dash.
  LicenseAnswer expired;
  expired.httpStatus = 400;
  expired.error = "link_expired";
  EXPECT_EQ(ManagerAnswerLine(expired), Tr("The download link ran out. Try again - a new link will be asked for."));
  // The check above compares two texts that both come from the program, so this one makes sure the
  // line really speaks of a new link.
  EXPECT_NE(ManagerAnswerLine(expired).find("new link"), std::string::npos);
}

TEST(ReleaseLine, ByAnswer) {
  struct Case {
    const char* name;
    ReleaseAnswer answer;
    const char* line;
  };
  auto failed = [](std::int32_t status, const std::string& error) {
    ReleaseAnswer answer;
    answer.status = status;
    answer.error = error;
    answer.message = "x";
    return answer;
  };
  ReleaseAnswer offline;
  offline.offline = true;
  ReleaseAnswer none;
  none.status = 404;
  // The error left in this answer would give the sign-in line by itself. Having no release must
  // win over it and read as being up to date.
  none.noRelease = true;
  none.error = "invalid_key";
  // The "busy" row carries an error word that has no line of its own, so the 429 status alone has
  // to lead to the waiting line.
  const std::vector<Case> cases = {
      {"offline", offline, "No connection to the Tarnwick server. Check the internet connection."},
      {"no release", none, "Tarnwick is up to date."},
      {"signed out", failed(403, "not_activated"),
       "This computer is no longer signed in. Sign in again to get updates."},
      {"invalid key", failed(401, "invalid_key"), "Your sign-in is no longer valid. Please sign in again."},
      {"unavailable", failed(503, "release_unavailable"), "Updates are not available right now. Try again later."},
      {"busy", failed(429, "slow"), kFewMinutes},
      {"broken", failed(500, ""), kNotResponding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ManagerReleaseLine(c.answer), c.line);
  }
}

}  // namespace
}  // namespace brindle
