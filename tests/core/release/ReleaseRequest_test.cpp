/*
 * Tests the exchange with the update server without a network. ReleaseRequestBody builds the JSON
 * that is sent, and ReadReleaseAnswer sorts the status and body that come back into a release, no
 * release, offline or an error. ReinstallGateFor then combines such an answer with the installed
 * version and the file found, and says whether a reinstall may go ahead or why not.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/release/ReleaseRequest.h"

namespace brindle {
namespace {

TEST(ReleaseRequest, BodyBytes) {
  // Members come in a fixed order without blanks, and empty values are still sent. The second call
  // checks escaping: a quote and a backslash each get a backslash in front.
  EXPECT_EQ(ReleaseRequestBody("k-1", "ab12", "mac", "1.0.0", "stable"),
            "{\"key\":\"k-1\",\"machine_id\":\"ab12\",\"platform\":\"mac\","
            "\"app_version\":\"1.0.0\",\"channel\":\"stable\"}");
  EXPECT_EQ(ReleaseRequestBody("a\"b\\c", "", "", "", ""),
            "{\"key\":\"a\\\"b\\\\c\",\"machine_id\":\"\",\"platform\":\"\","
            "\"app_version\":\"\",\"channel\":\"\"}");
}

// One row: the status and body going in, then each member of the answer expected from them.
struct AnswerCase {
  const char* what;
  int status;
  std::string body;
  bool hasRelease;
  std::string text;
  bool noRelease;
  bool offline;
  std::string error;
  std::string message;
};

TEST(ReleaseRequest, ReadsAnswers) {
  // Status 0 means offline, whatever the body holds. Any 2xx without a release text that is a
  // string and not empty means no release. A 404 means the same unless it names an error other
  // than not_found or no_release: "bad_key" is reported as an error. Everything else is an error,
  // and where the body has no usable message a sentence with the status takes its place.
  const AnswerCase cases[] = {
      {"no answer", 0, "{\"release\":\"x.y\"}", false, "", false, true, "", ""},
      {"release", 200, "{\"release\":\"p.s\"}", true, "p.s", false, false, "", ""},
      {"release on 201", 201, "{\"release\":\"p.s\",\"x\":1}", true, "p.s", false, false, "", ""},
      {"release a number", 200, "{\"release\":5}", false, "", true, false, "", ""},
      {"release empty", 200, "{\"release\":\"\"}", false, "", true, false, "", ""},
      {"release missing", 200, "{}", false, "", true, false, "", ""},
      {"2xx not JSON", 200, "<html>", false, "", true, false, "", ""},
      {"2xx an array", 200, "[\"release\"]", false, "", true, false, "", ""},
      {"204 empty", 204, "", false, "", true, false, "", ""},
      {"404 empty", 404, "", false, "", true, false, "", ""},
      {"404 not JSON", 404, "Not Found", false, "", true, false, "", ""},
      {"404 without error", 404, "{\"message\":\"m\"}", false, "", true, false, "", ""},
      {"404 not_found", 404, "{\"error\":\"not_found\"}", false, "", true, false, "", ""},
      {"404 no_release", 404, "{\"error\":\"no_release\"}", false, "", true, false, "", ""},
      {"404 other error", 404, "{\"error\":\"bad_key\"}", false, "", false, false, "bad_key",
       "The update server could not be asked (404)."},
      {"500 with both", 500, "{\"error\":\"down\",\"message\":\"Try later.\"}", false, "", false, false, "down",
       "Try later."},
      {"500 array", 500, "[\"error\",\"message\"]", false, "", false, false, "",
       "The update server could not be asked (500)."},
      {"401 error not a string", 401, "{\"error\":7,\"message\":\"\"}", false, "", false, false, "",
       "The update server could not be asked (401)."},
      {"redirect", 302, "", false, "", false, false, "", "The update server could not be asked (302)."},
      {"negative status", -5, "", false, "", false, false, "", "The update server could not be asked (-5)."},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Bodies that are not JSON, or are JSON of the wrong shape, must go through here without
    // failing; they only leave members empty.
    const ReleaseAnswer answer = ReadReleaseAnswer(c.status, c.body);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.hasRelease, c.hasRelease);
    EXPECT_EQ(answer.text, c.text);
    EXPECT_EQ(answer.noRelease, c.noRelease);
    EXPECT_EQ(answer.offline, c.offline);
    EXPECT_EQ(answer.error, c.error);
    EXPECT_EQ(answer.message, c.message);
  }
}

TEST(ReleaseRequest, ReinstallGate) {
  const ReleaseFile file;
  const ReleaseAnswer release = ReadReleaseAnswer(200, "{\"release\":\"p.s\"}");
  const ReleaseAnswer none = ReadReleaseAnswer(404, "");
  const ReleaseAnswer failed = ReadReleaseAnswer(500, "");
  ReleaseAnswer offlineWithRelease = release;
  // Only the status changes; hasRelease stays true and offline false. The gate must therefore go
  // by the status, and look at it before the release.
  offlineWithRelease.status = 0;

  EXPECT_EQ(ReinstallGateFor("", release, &file), kReinstallNothingInstalled);
  EXPECT_EQ(ReinstallGateFor("1.0", release, &file), kReinstallOpen);
  EXPECT_EQ(ReinstallGateFor("1.0", release, nullptr), kReinstallNoRelease);
  EXPECT_EQ(ReinstallGateFor("1.0", offlineWithRelease, &file), kReinstallNoInternet);
  EXPECT_EQ(ReinstallGateFor("1.0", ReadReleaseAnswer(0, ""), nullptr), kReinstallNoInternet);
  // A file alone does not open the gate: the answer must hold a release too. The 500 below gets
  // the same result as the 404.
  EXPECT_EQ(ReinstallGateFor("1.0", none, &file), kReinstallNoRelease);
  EXPECT_EQ(ReinstallGateFor("1.0", failed, &file), kReinstallNoRelease);
}

}  // namespace
}  // namespace brindle
