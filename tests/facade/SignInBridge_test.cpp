/*
 * Checks the sign-in calls of TWManagerCore: making an attempt with its connect address, matching
 * the browser's callback, judging an answer, and storing or dropping the key. Answers are built
 * from a status and a body and handed straight to the core. The key lives in "license.json" and
 * the reason shown at start in "sign_in_reason", so the storing and refresh tests prepare these
 * files, make a call, then check the returned number and what is left on disk. GoogleTest builds
 * the fixture anew for each test, giving each its own core.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/account/BrowserSignIn.h"
#include "core/account/LicenseFile.h"
#include "core/text/ManagerText.h"
#include "facade/TWManagerCore.h"
#include "facade/TWSignInAttempt.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;
using facadetest::LicenseText;

class SignInBridgeTest : public ::testing::Test {
 protected:
  // The language is set by a free function and not on the core, so it would outlast a fixture; the
  // address checks below rely on "lang=en".
  void SetUp() override { brindle::SetManagerLanguage("en"); }

  TWAnswer Answer(std::int32_t status, const std::string& body) const { return core.answerWithStatus(status, body); }

  brindle::LicenseFile Stored() const {
    brindle::LicenseFile record;
    // The result is not checked here: refused text leaves the key empty, so the caller's
    // comparison with an expected key fails instead.
    brindle::ReadLicenseFile(dir.read("license.json"), record);
    return record;
  }

  // Must stay declared before the core, whose initializer calls dir.settings(); members are built
  // in this order and destroyed in reverse.
  FacadeFolder dir;
  TWManagerCore core{dir.settings("uuid")};
};

TEST_F(SignInBridgeTest, NewSignInMakesAFreshAttemptAndItsConnectAddress) {
  const TWSignIn signIn = core.newSignInWithPort(50000);
  // PKCE allows no verifier shorter than 43 characters.
  EXPECT_EQ(signIn.verifier.size(), 43u);
  EXPECT_EQ(signIn.state.size(), 32u);
  EXPECT_EQ(signIn.port, 50000);
  ASSERT_TRUE(signIn.connectURL.has_value());
  const std::string& url = *signIn.connectURL;
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(url.rfind("https://account.test/account/connect?", 0), 0u) << url;
  EXPECT_NE(url.find("redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb"), std::string::npos) << url;
  EXPECT_NE(url.find("state=" + signIn.state), std::string::npos);
  EXPECT_NE(url.find("code_challenge=" + brindle::PkceChallenge(signIn.verifier)), std::string::npos);
  EXPECT_NE(url.find("machine_id=" + core.machineId()), std::string::npos);
  EXPECT_NE(url.find("app_version=2.3.4"), std::string::npos);
  EXPECT_EQ(url.substr(url.size() - 8), "&lang=en");

  // The same port again must still give a new verifier and state, or a callback to an old attempt
  // would match the new one.
  const TWSignIn another = core.newSignInWithPort(50000);
  EXPECT_NE(another.verifier, signIn.verifier);
  EXPECT_NE(another.state, signIn.state);

  const TWSignIn switching = core.newSwitchSignInWithPort(50001);
  ASSERT_TRUE(switching.connectURL.has_value());
  // The last 17 characters are the 8 of "&lang=en" and the 9 of "&switch=1".
  EXPECT_EQ(switching.connectURL->substr(switching.connectURL->size() - 17), "&lang=en&switch=1");
  EXPECT_NE(switching.connectURL->find("state=" + switching.state), std::string::npos);

  // Without a given port the core picks one from the dynamic range, 49152 to 65535.
  const TWSignIn chosen = core.newSignIn();
  EXPECT_GE(chosen.port, 49152);
  EXPECT_LE(chosen.port, 65535);
}

TEST_F(SignInBridgeTest, CallbackMatchesOnlyItsOwnAttempt) {
  TWSignIn signIn;
  signIn.state = "S";
  // The order of the parameters does not matter, but the state must be equal to the letter: "s"
  // does not match "S". The code is reported even when the state differs, so a caller has to look
  // at stateMatches before using it.
  const struct {
    const char* url;
    bool matches;
    const char* code;
    const char* error;
  } cases[] = {
      {"http://127.0.0.1:50000/cb?code=c&state=S", true, "c", ""},
      {"http://127.0.0.1:50000/cb?state=S&code=c", true, "c", ""},
      {"http://127.0.0.1:50000/cb?error=access_denied&state=S", true, "", "access_denied"},
      {"http://127.0.0.1:50000/cb?code=c&state=", false, "c", ""},
      {"http://127.0.0.1:50000/cb?code=c&state=T", false, "c", ""},
      {"http://127.0.0.1:50000/cb?code=c&state=s", false, "c", ""},
      {"http://127.0.0.1:50000/cb?code=c", false, "c", ""},
      {"http://127.0.0.1:50000/cb", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const TWCallback callback = core.callbackFromURL(c.url, &signIn);
    EXPECT_EQ(callback.stateMatches, c.matches);
    EXPECT_EQ(callback.code, c.code);
    EXPECT_EQ(callback.error, c.error);
  }
  EXPECT_FALSE(core.callbackFromURL("http://127.0.0.1:50000/cb?code=c&state=S", nullptr).stateMatches);
  // Both states are empty here and so compare equal; an attempt that was never filled in must
  // still match nothing.
  const TWSignIn empty;
  EXPECT_FALSE(core.callbackFromURL("http://127.0.0.1:50000/cb?code=c&state=", &empty).stateMatches);
}

TEST_F(SignInBridgeTest, OnlyASuccessCarryingAKeySignsIn) {
  const TWAnswer signedIn = Answer(200, R"({"key":"k","account":{"account_id":"a","email":"e@x"}})");
  const TWAnswer keyless = Answer(200, R"({"account":{"email":"e@x"}})");
  EXPECT_EQ(core.decideSignIn(signedIn), 0);
  // A 200 without a key gets the same 3 as a refused grant: the status alone does not sign anyone
  // in.
  EXPECT_EQ(core.decideSignIn(keyless), 3);
  EXPECT_EQ(core.decideSignIn(Answer(400, R"({"error":"invalid_grant"})")), 3);
  EXPECT_EQ(core.decidePoll(signedIn), 2);
  EXPECT_EQ(core.decidePoll(keyless, 0), 5);
  // The two waiting errors arrive with status 400 as well, so the error text and not the status
  // tells them from a final failure.
  EXPECT_EQ(core.decidePoll(Answer(400, R"({"error":"authorization_pending"})"), 0), 0);
  EXPECT_EQ(core.decidePoll(Answer(400, R"({"error":"slow_down"})"), 0), 1);
  const TWAnswer busy = Answer(503, "");
  EXPECT_TRUE(core.pollAnswerIsServerError(busy));
  // The second argument sets how long server errors are borne: with 3 a 503 gives 0, like a
  // pending answer, and with 4 it gives 5, like the keyless one.
  EXPECT_EQ(core.decidePoll(busy, 3), 0);
  EXPECT_EQ(core.decidePoll(busy, 4), 5);
  EXPECT_FALSE(core.pollAnswerIsServerError(signedIn));
}

TEST_F(SignInBridgeTest, StoringASignInClearsTheReasonShownBefore) {
  dir.write("sign_in_reason", "computer_signed_out\n");
  EXPECT_EQ(core.signInReasonAtStart(), 2);
  // This answer must be stored for the checks below to mean anything, hence ASSERT.
  ASSERT_TRUE(core.storeAnswer(Answer(200, R"({"key":"k-1","account":{"account_id":"a1","email":"one@x"}})")));
  EXPECT_EQ(Stored().key, "k-1");
  EXPECT_EQ(core.accountEmail(), "one@x");
  EXPECT_FALSE(dir.exists("sign_in_reason"));
  EXPECT_EQ(core.signInReasonAtStart(), 0);

  // A given key takes the place of the answer's.
  ASSERT_TRUE(core.storeAnswer(Answer(200, R"({"key":"k-2"})"), std::string("k-given")));
  EXPECT_EQ(Stored().key, "k-given");
}

TEST_F(SignInBridgeTest, ReasonAtStart) {
  // White space after the reason is ignored, and a missing line end is accepted. A stored key
  // hides the reason, and an unknown word counts as none.
  const struct {
    const char* reason;  // nullptr: no file
    bool signedIn;
    std::int32_t expected;
  } cases[] = {
      {"sign_in_expired\n", false, 1},    {"computer_signed_out \r\n", false, 2}, {"switched_accounts", false, 3},
      {"computer_signed_out\n", true, 0}, {"something_else\n", false, 0},         {nullptr, false, 0},
  };
  // All rows share one folder, so both files are written or removed for each row; otherwise a key
  // from the signed-in row would hide the reasons after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason == nullptr ? "<none>" : c.reason);
    ::unlink((dir / "sign_in_reason").c_str());
    if (c.reason != nullptr) dir.write("sign_in_reason", c.reason);
    if (c.signedIn) {
      dir.write("license.json", LicenseText("k"));
    } else {
      ::unlink((dir / "license.json").c_str());
    }
    EXPECT_EQ(core.signInReasonAtStart(), c.expected);
  }
}

TEST_F(SignInBridgeTest, RefreshOutcomesOnTheFiles) {
  const std::string stored = LicenseText("k-1", "a1", "one@x");
  struct Case {
    const char* name;
    std::int32_t status;
    const char* body;
    bool session;
    std::int32_t action;
    const char* key;     // the stored key afterwards; nullptr: no "license.json"
    const char* reason;  // "sign_in_reason" afterwards
  };
  // Only the 404 and 401 refusals drop the key; no answer and a server error keep it. The web
  // session changes the 404 action from 3 to 2 and leaves no reason file, which read() reports as
  // "<missing>".
  const Case cases[] = {
      {"not activated", 404, R"({"error":"not_activated"})", false, 3, nullptr, "computer_signed_out\n"},
      {"not activated, web session", 404, R"({"error":"not_activated"})", true, 2, nullptr, "<missing>"},
      {"invalid key", 401, R"({"error":"invalid_key"})", false, 4, nullptr, "computer_signed_out\n"},
      {"no answer", 0, "", false, 1, "k-1", "sign_in_expired\n"},
      {"server error", 500, "", false, 1, "k-1", "sign_in_expired\n"},
      {"confirmed", 200, R"({"ok":true})", false, 0, "k-1", "sign_in_expired\n"},
      {"replacement key", 200, R"({"switched":true,"key":"k-2"})", false, 0, "k-2", "sign_in_expired\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("license.json", stored);
    dir.write("sign_in_reason", "sign_in_expired\n");
    // Planted so that the rows which lose the key can show that the pending switch goes with it.
    dir.write("switch.json", R"({"switch_id":"s"})");
    EXPECT_EQ(core.applyRefresh(Answer(c.status, c.body), c.session), c.action);
    if (c.key == nullptr) {
      EXPECT_FALSE(dir.exists("license.json"));
      EXPECT_FALSE(dir.exists("switch.json"));
    } else {
      EXPECT_EQ(Stored().key, c.key);
    }
    // A confirmed refresh leaves an older reason in place, unlike storeAnswer, which removes the
    // file.
    EXPECT_EQ(dir.read("sign_in_reason"), c.reason);
  }
  // A failed refresh leaves the file byte for byte.
  dir.write("license.json", stored);
  // Status 0 stands for no answer. Comparing the whole text also catches a rewrite that keeps the
  // same key.
  core.applyRefresh(Answer(0, ""), false);
  EXPECT_EQ(dir.read("license.json"), stored);
}

TEST_F(SignInBridgeTest, LateConfirmationDoesNotSignAComputerBackIn) {
  // The refresh was sent for k-1; the user signed out before its answer came.
  const TWAnswer late = Answer(200, R"({"switched":true,"key":"k-2","account":{"account_id":"a","email":"e@x"}})");
  // The action is 0 as for any confirmed refresh, although nothing was stored, so 0 does not prove
  // that a key is there.
  EXPECT_EQ(core.applyRefresh(late, false), 0);
  EXPECT_FALSE(core.hasKey());
  EXPECT_FALSE(dir.exists("license.json"));

  // Nor does a late refusal leave a reason behind, or drop the kept computer id.
  brindle::LicenseFile idOnly;
  // A record with no key can still hold the computer id, so "license.json" may exist while nobody
  // is signed in.
  idOnly.machine_fallback_id = "fallback";
  const std::string keyless = brindle::WriteLicenseFile(idOnly);
  dir.write("license.json", keyless);
  // The actions are the same 3 and 4 as with a stored key; only the effect on the files differs.
  EXPECT_EQ(core.applyRefresh(Answer(404, R"({"error":"not_activated"})"), false), 3);
  EXPECT_EQ(core.applyRefresh(Answer(401, R"({"error":"invalid_key"})"), false), 4);
  EXPECT_FALSE(dir.exists("sign_in_reason"));
  EXPECT_EQ(dir.read("license.json"), keyless);
}

TEST_F(SignInBridgeTest, AttemptAcceptsOnlyTheRunningNumber) {
  TWSignInAttempt attempt;
  EXPECT_FALSE(attempt.running());
  // Zero must not pass for a running number before the first begin().
  EXPECT_FALSE(attempt.accepts(0));
  const std::int32_t first = attempt.begin();
  const std::int32_t second = attempt.begin();
  EXPECT_TRUE(attempt.running());
  // The second begin() replaced the first number, so a late result of the first is refused
  // although an attempt is running.
  EXPECT_FALSE(attempt.accepts(first));
  EXPECT_TRUE(attempt.accepts(second));
  attempt.cancel();
  EXPECT_FALSE(attempt.accepts(second));
  const std::int32_t third = attempt.begin();
  attempt.finish();
  EXPECT_FALSE(attempt.running());
  EXPECT_FALSE(attempt.accepts(third));
}

TEST_F(SignInBridgeTest, AccountPageAndWebView) {
  EXPECT_EQ(core.accountURL(), "https://account.test/account?lang=en");
  EXPECT_EQ(core.navigationFor("https://account.test/account", 50000, true), 0);
  EXPECT_EQ(core.navigationFor("http://127.0.0.1:50000/cb?code=c&state=S", 50000, true), 1);
  EXPECT_TRUE(TWManagerCore::isAccountSessionCookie("__Host-tarnwick_session"));
  // The cookie name is compared with case, so a lower-case "h" is enough to refuse it.
  EXPECT_FALSE(TWManagerCore::isAccountSessionCookie("__host-tarnwick_session"));
}

}  // namespace
