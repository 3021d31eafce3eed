/*
 * Maps account and release answers to one translated line each. Both functions test their
 * conditions in order and the first match wins, so moving a check changes what the user reads when
 * an answer fits several. Wording common to both comes from the small helpers above them.
 */
#include "core/screens/AnswerLines.h"

#include <cstdint>

#include "core/text/ManagerText.h"

namespace brindle {

namespace {

std::string InvalidCredentialLine() { return Tr("Your sign-in is no longer valid. Please sign in again."); }

std::string SignedOutLine() { return Tr("This computer is no longer signed in. Sign in again to get updates."); }

// Two separately translated sentences, joined by a space.
std::string NotRespondingLine() {
  return Tr("The Tarnwick server is not responding.") + " " + Tr("Try again in a few minutes.");
}

std::string UpdatesUnavailableLine() { return Tr("Updates are not available right now. Try again later."); }

}  // namespace

std::string ManagerAnswerLine(const LicenseAnswer& answer) {
  if (answer.httpStatus == 0) {
    return Tr("Could not reach the license server. Check the internet connection and try again.");
  }
  // Tested before the status, so a 429 that carries "invalid_key" asks for a new sign-in rather
  // than for patience.
  if (answer.error == "invalid_key") return InvalidCredentialLine();
  if (answer.httpStatus == 429 || answer.error == "rate_limited") {
    // Without a positive wait time there is no number to show.
    if (answer.retryAfter <= 0) return Tr("Too many tries. Try again in a few minutes.");
    // Any part of a minute counts as one; widened so a huge retry_after cannot overflow.
    const std::int64_t minutes = (static_cast<std::int64_t>(answer.retryAfter) + 59) / 60;
    // A wait of 60 gives 1 minute and 61 gives 2; the lowest possible is 1.
    return Tr("Too many tries. Try again in {minutes} min.", {{"minutes", std::to_string(minutes)}});
  }
  if (answer.error == "link_expired") return Tr("The download link ran out. Try again - a new link will be asked for.");
  if (answer.error == "release_unavailable" || answer.error == "not_configured") return UpdatesUnavailableLine();
  return NotRespondingLine();
}

// An answer that does carry a release matches none of the checks and would get the not-responding
// line, so handle it before calling.
std::string ManagerReleaseLine(const ReleaseAnswer& answer) {
  if (answer.offline) return Tr("No connection to the Tarnwick server. Check the internet connection.");
  if (answer.noRelease) return Tr("Tarnwick is up to date.");
  if (answer.error == "not_activated") return SignedOutLine();
  if (answer.error == "invalid_key") return InvalidCredentialLine();
  if (answer.error == "release_unavailable" || answer.error == "not_configured") return UpdatesUnavailableLine();
  // ReleaseAnswer has no wait time, so this line names no minutes.
  if (answer.status == 429) return Tr("Too many tries. Try again in a few minutes.");
  return NotRespondingLine();
}

}  // namespace brindle
