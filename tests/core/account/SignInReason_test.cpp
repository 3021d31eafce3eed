/*
 * Covers why the user sees the sign-in screen and what that screen says. A reason comes either
 * from a refresh result or, at start, from a short code kept in a file, and it is turned into a
 * line of text for the screen. Unknown input falls back to no reason and an empty line. The last
 * test covers the notes that depend on the browser.
 */
#include "core/account/SignInReason.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/screens/SignInScreenText.h"

namespace brindle {
namespace {

TEST(SignInReasonCodes, RoundTripAndLines) {
  struct Case {
    SignInReason reason;
    const char* code;
    std::string line;
  };
  // Values outside the known range, 4 and -1, give empty text.
  const std::vector<Case> cases = {
      {kSignInReasonNone, "", ""},
      {kSignInReasonExpired, "sign_in_expired", "Your sign-in on this computer expired."},
      {kSignInReasonSignedOut, "computer_signed_out", "This computer was signed out in your Tarnwick account."},
      {kSignInReasonSwitched, "switched_accounts",
       std::string("You switched accounts on ") + TW_SETTING_ACCOUNT_HOST + "."},
      {4, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(SignInReasonCode(c.reason), c.code);
    EXPECT_EQ(SignInStripLine(c.reason), c.line);
    // Several reasons share the empty code, so it cannot be turned back into the one it came from.
    if (*c.code != '\0') {
      EXPECT_EQ(SignInReasonFromCode(c.code), c.reason);
    }
  }
  // Codes must match exactly; a different case or a trailing space already means no reason.
  EXPECT_EQ(SignInReasonFromCode(""), kSignInReasonNone);
  EXPECT_EQ(SignInReasonFromCode("COMPUTER_SIGNED_OUT"), kSignInReasonNone);
  EXPECT_EQ(SignInReasonFromCode("sign_in_expired "), kSignInReasonNone);
}

TEST(SignInReasonCodes, AfterARefresh) {
  // Only a refresh that takes the sign-in away for a cause worth telling gives a reason. The quiet
  // sign-out stays silent although it also ends the sign-in.
  EXPECT_EQ(SignInReasonOf(kRefreshKeep), kSignInReasonNone);
  EXPECT_EQ(SignInReasonOf(kRefreshNothing), kSignInReasonNone);
  EXPECT_EQ(SignInReasonOf(kRefreshSignOutQuietly), kSignInReasonNone);
  EXPECT_EQ(SignInReasonOf(kRefreshNotActivated), kSignInReasonSignedOut);
  EXPECT_EQ(SignInReasonOf(kRefreshInvalidKey), kSignInReasonSignedOut);
}

TEST(SignInReasonCodes, AtStartReadsTheStoredFile) {
  struct Case {
    const char* stored;
    bool signedIn;
    SignInReason reason;
  };
  // Line ends and spaces after the code are dropped, so "\r\n \n" does no harm, but a leading
  // space or a trailing tab makes the code unknown. A user who is signed in gets no reason,
  // whatever the file still holds.
  const std::vector<Case> cases = {
      {"computer_signed_out\n", false, kSignInReasonSignedOut},
      {"computer_signed_out\r\n \n", false, kSignInReasonSignedOut},
      {"sign_in_expired", false, kSignInReasonExpired},
      {" computer_signed_out", false, kSignInReasonNone},
      {"COMPUTER_SIGNED_OUT", false, kSignInReasonNone},
      {"computer_signed_out\t", false, kSignInReasonNone},
      {"", false, kSignInReasonNone},
      {"computer_signed_out\n", true, kSignInReasonNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(SignInReasonAtStart(c.stored, c.signedIn), c.reason);
  }
}

TEST(SignInScreen, BrowserNotes) {
  // The escapes are the UTF-8 bytes of curly quotes and a dash. A hex escape runs on over any hex
  // digits after it, so the text right behind one must not begin with 0-9 or a-f.
  const std::string edgeHint =
      "If Edge shows its own welcome screen, choose \xE2\x80\x9CStart without your data\xE2\x80\x9D \xE2\x80\x94 the "
      "Tarnwick page opens next.";
  struct Case {
    const char* browser;
    const char* opensIn;
    std::string edgeHint;
  };
  // Edge is recognised in any case, while the label repeats the name as given. With no browser
  // name there is no label at all.
  const std::vector<Case> cases = {
      {"Microsoft Edge", "Opens in Microsoft Edge", edgeHint},
      {"EDGE", "Opens in EDGE", edgeHint},
      {"Safari", "Opens in Safari", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.browser);
    const SignInBrowserNotes notes = MakeSignInBrowserNotes(c.browser);
    EXPECT_EQ(notes.opensIn, c.opensIn);
    EXPECT_EQ(notes.edgeHint, c.edgeHint);
  }
  EXPECT_EQ(SignInPrimaryLabel(), "Sign in");
}

}  // namespace
}  // namespace brindle
