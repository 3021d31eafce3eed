#include "core/account/BrowserSignIn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

class LanguageScope {
 public:
  explicit LanguageScope(const std::string& code) { SetManagerLanguage(code); }
  ~LanguageScope() { SetManagerLanguage("en"); }
};

TEST(Pkce, MatchesTheRfc7636Example) {
  // RFC 7636, Appendix B.
  const unsigned char bytes[] = {116, 24,  223, 180, 151, 153, 224, 37,  79, 250, 96, 125, 216, 173, 187, 186,
                                 22,  212, 37,  77,  105, 214, 191, 240, 91, 88,  5,  88,  83,  132, 141, 121};
  const std::string verifier = PkceVerifier(bytes, sizeof bytes);
  EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
  EXPECT_EQ(PkceChallenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Pkce, ChallengeIsAlways43Characters) {
  EXPECT_EQ(PkceChallenge("").size(), 43u);
  EXPECT_EQ(PkceChallenge(std::string(200, 'x')).size(), 43u);
}

TEST(ConnectUrl, IsExactAndEncodesEveryValue) {
  LanguageScope language("de");
  const std::string expected =
      "https://tarnwick.app/account/connect?redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb"
      "&state=s%2Bt%2F%3D&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"
      "&code_challenge_method=S256&machine_id=ab12&platform=mac&app_version=1.2%20beta&lang=de";
  const std::string url = ManagerConnectUrl(
      "https://tarnwick.app", 50000, "s+t/=", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM", "ab12", "mac", "1.2 beta");
  EXPECT_EQ(url, expected);
  // Trailing slashes of the service address do not matter.
  EXPECT_EQ(ManagerConnectUrl("https://tarnwick.app//", 50000, "s+t/=", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM",
                              "ab12", "mac", "1.2 beta"),
            expected);
  EXPECT_EQ(LicenseConnectUrl("https://tarnwick.app", 50000, "s+t/=", "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM",
                              "ab12", "mac", "1.2 beta") +
                "&lang=de",
            expected);
  EXPECT_EQ(ManagerAccountUrl("https://tarnwick.app/"), "https://tarnwick.app/account?lang=de");
}

TEST(ServerAddress, BaseAndHttpsRule) {
  EXPECT_EQ(LicenseServerBase("https://a.b//"), "https://a.b");
  EXPECT_EQ(LicenseServerBase("/"), "");
  EXPECT_EQ(LicenseServerBase("https://a.b/x"), "https://a.b/x");

  EXPECT_TRUE(LicenseServerAllowed("https://a", false));
  EXPECT_TRUE(LicenseServerAllowed("HTTPS://A.B", true));
  EXPECT_FALSE(LicenseServerAllowed("https://", false));
  EXPECT_FALSE(LicenseServerAllowed("http://tarnwick.app", true));
  EXPECT_FALSE(LicenseServerAllowed("", true));
  EXPECT_FALSE(ManagerTestServerAllowed("https://127.0.0.1:8443"));
}

TEST(CallbackPort, StaysInTheDynamicRange) {
  const std::vector<std::pair<std::uint32_t, std::int32_t>> cases = {
      {0, 49152}, {1, 49153}, {16384, 49152}, {16383, 65535}, {65535, 65535}, {0xFFFFFFFFu, 65535}};
  for (const auto& [n, port] : cases) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ManagerCallbackPort(n), port);
  }
}

struct CallbackCase {
  const char* text;
  bool isCallback;
  const char* state;
  const char* code;
  const char* error;
};

TEST(Callback, ReadsOnlyAGetOfTheCallbackPath) {
  const std::vector<CallbackCase> cases = {
      {"GET /cb?state=a&code=b HTTP/1.1", true, "a", "b", ""},
      {"GET /cb?code=b&state=a", true, "a", "b", ""},
      {"/cb?state=a&code=b", true, "a", "b", ""},
      {"/cb", true, "", "", ""},
      {"/cb?", true, "", "", ""},
      // Wrong method, a space without a method, another path.
      {"POST /cb?state=a HTTP/1.1", false, "", "", ""},
      {"get /cb?state=a HTTP/1.1", false, "", "", ""},
      {"/cb?state=a HTTP/1.1", false, "", "", ""},
      {"/cb/?state=a", false, "", "", ""},
      {"/CB?state=a", false, "", "", ""},
      {"GET /other?state=a HTTP/1.1", false, "", "", ""},
      {"", false, "", "", ""},
      // A repeated name cannot replace the first one.
      {"/cb?state=a&state=b", true, "a", "", ""},
      {"/cb?st%61te=a&state=b", true, "a", "", ""},
      {"/cb?code=1&code=2&error=x&error=y", true, "", "1", "x"},
      // Percent and plus decoding of names and values.
      {"/cb?state=a%20b+c", true, "a b c", "", ""},
      {"/cb?state=%zz%4", true, "%zz%4", "", ""},
      {"/cb?code&error=x", true, "", "", "x"},
      {"/cb?&&state=s&", true, "s", "", ""},
      {"/cb?state=a=b#frag", true, "a=b#frag", "", ""},
      {"/cb?error=access_denied&state=S", true, "S", "", "access_denied"},
  };
  for (const CallbackCase& c : cases) {
    SCOPED_TRACE(c.text);
    const LicenseCallback callback = ReadLicenseCallback(c.text);
    EXPECT_EQ(callback.isCallback, c.isCallback);
    EXPECT_EQ(callback.state, c.state);
    EXPECT_EQ(callback.code, c.code);
    EXPECT_EQ(callback.error, c.error);
  }
}

}  // namespace
}  // namespace brindle
