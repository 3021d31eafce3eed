/*
 * Compares the exact JSON request bodies the facade core builds, then checks how a status and a
 * response body are turned into a TWAnswer. Each test gets its own folder, a core made on that
 * folder's settings, and the machine id the core reports, from which the expected bodies are put
 * together. The body tests write or remove license.json under a living core, so they also pin that
 * the stored key is looked up on each call. The answer tests hand their status and body straight
 * to answerWithStatus.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/ManagerText.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;
using facadetest::LicenseText;

class FacadeBodiesTest : public ::testing::Test {
 protected:
  // The order of these members matters: core is built from dir's settings and machine is read from
  // core, and members are initialised from top to bottom.
  FacadeFolder dir;
  TWManagerCore core{dir.settings("uuid")};
  const std::string machine = core.machineId();
};

TEST_F(FacadeBodiesTest, WithoutASignInOnlyTheSignInBodiesAreMade) {
  EXPECT_FALSE(core.refreshBody().has_value());
  EXPECT_FALSE(core.deactivateBody().has_value());
  EXPECT_FALSE(core.releaseBody().has_value());
  EXPECT_EQ(core.deviceStartBody(), R"({"machine_id":")" + machine + R"(","platform":"mac","app_version":"2.3.4"})");
  EXPECT_EQ(core.devicePollBodyWithCode("dev-1"), R"({"device_code":"dev-1"})");
  const std::string token = R"({"code":"c1","code_verifier":"v1","machine_id":")" + machine + R"(","platform":"mac"})";
  EXPECT_EQ(core.tokenBodyWithCode("c1", "v1"), token);
  // With no stored key there is nothing to switch from, so the body is the same as the plain token
  // body; a stored key adds switch_from.
  EXPECT_EQ(core.switchTokenBodyWithCode("c1", "v1"), token);
}

TEST_F(FacadeBodiesTest, BodiesCarryTheStoredKeyExactly) {
  dir.write("license.json", LicenseText("k-1"));
  // The whole text is compared, so the order of the fields counts as well as their values.
  EXPECT_EQ(core.refreshBody(),
            R"({"key":"k-1","machine_id":")" + machine + R"(","platform":"mac","app_version":"2.3.4"})");
  EXPECT_EQ(core.deactivateBody(), R"({"key":"k-1","machine_id":")" + machine + R"("})");
  EXPECT_EQ(core.releaseBody(), R"({"key":"k-1","machine_id":")" + machine +
                                    R"(","platform":"mac","app_version":"2.3.4","channel":"stable"})");
  EXPECT_EQ(core.switchTokenBodyWithCode("c1", "v1"), R"({"code":"c1","code_verifier":"v1","machine_id":")" + machine +
                                                          R"(","platform":"mac","switch_from":{"key":"k-1"}})");
  // A sign-out elsewhere is seen at once: nothing is cached.
  ::unlink((dir / "license.json").c_str());
  EXPECT_FALSE(core.refreshBody().has_value());
}

TEST_F(FacadeBodiesTest, OutsideTextsAreQuotedNotSpliced) {
  // Spliced in as it is, the first quote in this code would end the string and add a second
  // machine_id to the body.
  EXPECT_EQ(core.devicePollBodyWithCode(R"(x","machine_id":"evil)"), R"({"device_code":"x\",\"machine_id\":\"evil"})");
  // The code passed in has four characters, a, backslash, b and newline; the raw string shows the
  // six that the escaped form needs.
  EXPECT_EQ(core.tokenBodyWithCode("a\\b\n", "v"),
            R"({"code":"a\\b\n","code_verifier":"v","machine_id":")" + machine + R"(","platform":"mac"})");
}

TEST_F(FacadeBodiesTest, NoAnswerReadsAsOfflineWithSafeWaits) {
  const TWAnswer answer = core.answerWithStatus(0, std::nullopt);
  EXPECT_EQ(answer.httpStatus, 0);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.interval, 5);
  EXPECT_EQ(answer.expiresIn, 900);
  EXPECT_EQ(answer.releaseOutcome, 2);
  EXPECT_FALSE(answer.line.empty());

  // A value made otherwise holds a fresh core record.
  const TWAnswer made;
  EXPECT_EQ(made.interval, 0);
  EXPECT_EQ(made.record.interval, 5);
  EXPECT_EQ(made.record.expiresIn, 900);
}

TEST_F(FacadeBodiesTest, DeviceStartAnswer) {
  // An interval of 0 is raised to 1, while a missing one becomes 5. A lifetime of 0 or -30 falls
  // back to 900, just as a missing one does.
  const struct {
    const char* body;
    std::int32_t interval;
    std::int32_t expiresIn;
    const char* page;
  } cases[] = {
      {R"({"device_code":"d","user_code":"ABCD-EFGH","verification_uri_complete":"https://account.test/device?code=ABCD",
           "interval":7,"expires_in":600})",
       7, 600, "https://account.test/device?code=ABCD&lang=en"},
      {R"({"device_code":"d","user_code":"U","expires_in":0,"interval":0})", 1, 900, ""},
      {R"({"device_code":"d","user_code":"U","expires_in":-30})", 5, 900, ""},
      // Only an https page is handed on to be opened.
      {R"({"device_code":"d","user_code":"U","verification_uri_complete":"http://account.test/device"})", 5, 900, ""},
      {R"({"device_code":"d","user_code":"U","verification_uri_complete":"file:///etc/passwd"})", 5, 900, ""},
  };
  // Set before the answers are read, because the page address gets the language appended, as
  // lang=en in the first case.
  brindle::SetManagerLanguage("en");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const TWAnswer answer = core.answerWithStatus(200, std::string(c.body));
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.deviceCode, "d");
    EXPECT_EQ(answer.interval, c.interval);
    EXPECT_EQ(answer.expiresIn, c.expiresIn);
    EXPECT_EQ(answer.verificationUriComplete, c.page);
  }
}

TEST_F(FacadeBodiesTest, ErrorAnswerKeepsItsRecord) {
  const TWAnswer answer =
      core.answerWithStatus(403, std::string(R"({"error":"access_denied","message":"No.","switch_id":"s"})"));
  EXPECT_EQ(answer.httpStatus, 403);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.error, "access_denied");
  EXPECT_EQ(answer.message, "No.");
  EXPECT_EQ(answer.releaseOutcome, 1);
  EXPECT_EQ(answer.record.switchId, "s");

  // Bytes that are not UTF-8 never reach the application layer.
  const TWAnswer broken = core.answerWithStatus(400, std::string("{\"error\":\"bad\xff\"}"));
  // The outer field is emptied, while the core record keeps the raw bytes.
  EXPECT_EQ(broken.error, "");
  EXPECT_EQ(broken.record.error, "bad\xff");
}

}  // namespace
