// The server client against the local HTTPS test service: the bytes of a request, answers of
// every status passed on after one request, the scaled deadline, the debug log rule and the
// release fetch.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "facade/TWManagerCore.h"
#include "main/platform/language/L.h"
#include "main/platform/seams/testing/ScaledClock.h"
#include "main/platform/server/ServerClient.h"
#include "support/FacadeFolder.h"
#include "support/WaitBound.h"
#include "support/service/TestService.h"

namespace {

// Most tests set a fault or a release on a TestService, call ServerClient with the fixture's
// facade, and compare the result with the requests the service recorded and the lines the facade
// logged. The settings reach the code by two ways: the facade copies them once, on the first
// core(), while ServerClient keeps its own static configuration until the next configure. A test
// that changes settings must therefore do so before core() or signIn(), or call configure again.
// Status 0 stands for no answer throughout.
ServiceRelease Release(const std::string& version) {
  ServiceRelease release;
  release.version = version;
  return release;
}

// A given body goes out as it is, which the 502 case uses to send HTML where the other cases get
// JSON holding the error word.
ServiceFault Fault(int status, const std::string& error, int retryAfter = -1,
                   std::optional<std::string> body = std::nullopt) {
  ServiceFault fault;
  fault.status = status;
  fault.error = error;
  fault.retryAfter = retryAfter;
  fault.body = std::move(body);
  return fault;
}

// A running test service, a facade on a temporary support folder pointed at it, and the debug
// log lines the facade was handed.
class ServerClientTest : public testing::Test {
 protected:
  void SetUp() override {
    // The service has to run first: the lines below take its address, CA file and release key.
    ASSERT_TRUE(service.start()) << service.error();
    settings.server = service.baseUrl();
    settings.caFile = service.caFile();
    settings.releaseKeys = {TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
    settings.supportFolder = folder.folder();
    settings.sourceId = "test-source-id";
    settings.computerName = "Test Computer";
    ServerClient::configure(settings);
  }
  // The static configuration would otherwise carry this service's address and CA file into the
  // next test of the process.
  void TearDown() override { ServerClient::configure(AppSettings::fromBuild()); }

  // A facade made with the current settings (the server may be changed before).
  TWManagerCore& core() {
    // Built on the first call and kept, so later changes to settings do not reach this facade. No
    // lock guards the building, so two threads must not make the first call together.
    if (!core_) {
      TWSettings record = settings.facade();
      record.debugLogObserver = [this](const std::string& line) {
        // The line may come from another thread than the test's, as when a request runs under
        // std::async.
        const std::lock_guard<std::mutex> lock(logMutex_);
        log_.push_back(line);
      };
      core_ = std::make_unique<TWManagerCore>(record);
    }
    return *core_;
  }
  // Gives a copy taken under the lock, so a test can compare it while the observer may still add
  // lines.
  std::vector<std::string> log() {
    const std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
  }
  // Stores a sign-in the service holds as active; gives its key.
  std::string signIn() {
    // Makes the facade before the file is written, so a test that changes settings has to do it
    // before signIn().
    core();
    const std::string key = service.issueKey("ada@example.com");
    folder.write("license.json", facadetest::LicenseText(key, service.accountIdOfKey(key), "ada@example.com"));
    return key;
  }

  TestService service;
  facadetest::FacadeFolder folder;
  AppSettings settings = AppSettings::fromBuild();

 private:
  std::unique_ptr<TWManagerCore> core_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

TEST_F(ServerClientTest, PostSendsTheBodyAndHeadersOnceAsGiven) {
  const std::string body = R"({"device_code":"dc-\u00e9","n":1})";
  const PostResult result = ServerClient::post(core(), "/v1/device/poll", body);
  // Which status comes back does not matter here; the test needs only an answer and then looks at
  // the request.
  EXPECT_NE(result.status, 0);

  const std::vector<ServiceRequest> requests = service.requests();
  ASSERT_EQ(requests.size(), 1u);
  const ServiceRequest& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v1/device/poll");
  EXPECT_EQ(request.body, body);
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header("Accept-Language"), core().acceptLanguage());
  EXPECT_EQ(request.header("User-Agent"), "Tarnwick");
  EXPECT_EQ(request.header("Content-Length"), std::to_string(body.size()));
  // With "Expect: 100-continue" a client may hold its body back until an interim answer comes.
  EXPECT_EQ(request.header("Expect"), "");
}

TEST_F(ServerClientTest, EveryStatusComesBackWithItsBodyAfterExactlyOneRequest) {
  struct Case {
    const char* name;
    ServiceFault fault;
    const char* bodyHolds;
  };
  const std::vector<Case> cases = {
      {"500 with a JSON error", Fault(500, "server_error"), "\"server_error\""},
      {"429 with retry_after", Fault(429, "rate_limited", 30), "\"retry_after\""},
      {"502 that is not JSON", Fault(502, "", -1, "<html>Bad gateway</html>"), "<html>Bad gateway</html>"},
      {"404 with an error word", Fault(404, "not_activated"), "\"not_activated\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the count at the end of the round would include the requests of earlier cases.
    service.clearRequests();
    service.setFault("/v1/refresh", c.fault);
    const PostResult result = ServerClient::post(core(), "/v1/refresh", "{}");
    EXPECT_EQ(result.status, c.fault.status);
    ASSERT_TRUE(result.data.has_value());
    EXPECT_NE(result.data->find(c.bodyHolds), std::string::npos) << *result.data;
    // One request means no retry, not even after a 5xx or a 429 that names a retry_after of 30.
    EXPECT_EQ(service.requests("/v1/refresh").size(), 1u);
  }
}

TEST_F(ServerClientTest, SilenceEndsAtTheDeadlineWithNoAnswer) {
  ServiceFault silence;
  silence.silent = true;
  service.setFault("/v1/token", silence);
  // Time runs 10 times faster: the 15 s deadline passes in 1.5 s.
  ServerClient::configure(settings, std::make_shared<ScaledClock>(10.0));
  const PostResult result = ServerClient::post(core(), "/v1/token", "{}");
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.data.has_value());
  // The request did reach the service, so the missing answer comes from the deadline and not from
  // a failed connection; it is not sent again either.
  EXPECT_EQ(service.requests("/v1/token").size(), 1u);
  EXPECT_EQ(log(), std::vector<std::string>{"POST /v1/token -> no answer"});
  service.clearFaults();
}

TEST_F(ServerClientTest, ARequestUnderWayIsCancelledWithoutWaitingForItsDeadlineAndLaterOnesAreNot) {
  ServiceFault silence;
  silence.silent = true;
  service.setFault("/v1/token", silence);
  // With an hour to go, the deadline cannot be what ends the request. SetUp has already configured
  // the client, so the new timeout needs a second configure.
  settings.requestTimeout = std::chrono::hours(1);
  ServerClient::configure(settings);
  // post blocks until the request ends, so it runs on a thread of its own. That thread also makes
  // the first core() call, and the test's thread calls core() only after get() has returned.
  std::future<PostResult> underWay =
      std::async(std::launch::async, [this] { return ServerClient::post(core(), "/v1/token", "{}"); });
  // Cancelling before the request is under way would find nothing to cancel, and the post would
  // then wait out its hour.
  ASSERT_TRUE(service.waitForRequests("/v1/token", 1));
  ServerClient::cancelInFlight();
  // Far below the hour the service keeps silent.
  ASSERT_EQ(underWay.wait_for(testsupport::WaitBound()), std::future_status::ready);
  EXPECT_EQ(underWay.get().status, 0);
  service.clearFaults();
  // A cancel ends only what is under way; if it stayed in force, this post would give 0 too.
  EXPECT_NE(ServerClient::post(core(), "/v1/refresh", "{}").status, 0);  // answered
}

TEST_F(ServerClientTest, OnlyTheSixAccountPathsAreLogged) {
  // The same fault on each path makes the expected lines differ only in the path.
  const ServiceFault unavailable = Fault(503, "");
  const std::vector<std::string> paths = {"/v1/token",   "/v1/device/start", "/v1/device/poll",
                                          "/v1/refresh", "/v1/deactivate",   "/v1/switch/confirm",
                                          "/v1/release", "/v1/switch/abort"};
  for (const std::string& path : paths) {
    service.setFault(path, unavailable);
    ServerClient::post(core(), path, "{}");
  }
  // Eight paths are posted and six lines expected, in the order of the posts: the two under
  // /v1/device/ are absent. A line holds method, path and status, with nothing of the body.
  EXPECT_EQ(log(), (std::vector<std::string>{"POST /v1/token -> 503", "POST /v1/refresh -> 503",
                                             "POST /v1/deactivate -> 503", "POST /v1/switch/confirm -> 503",
                                             "POST /v1/release -> 503", "POST /v1/switch/abort -> 503"}));
}

TEST_F(ServerClientTest, DeviceCodePathsStayOutOfTheLogWithoutAnAnswerToo) {
  service.stop();
  for (const char* path : {"/v1/device/start", "/v1/device/poll"}) {
    EXPECT_EQ(ServerClient::post(core(), path, "{}").status, 0);
  }
  // A path that is logged serves as the control: its line shows that the observer still works with
  // the service stopped, so the silence about the device paths means something.
  EXPECT_EQ(ServerClient::post(core(), "/v1/deactivate", "{}").status, 0);
  EXPECT_EQ(log(), std::vector<std::string>{"POST /v1/deactivate -> no answer"});
}

TEST_F(ServerClientTest, NothingIsSentToAnAddressThatIsNotHttps) {
  const std::string port = std::to_string(service.port());
  const std::vector<std::string> bases = {"http://127.0.0.1:" + port, "127.0.0.1:" + port, "https://",
                                          "ftp://127.0.0.1:" + port, "not an address"};
  for (const std::string& base : bases) {
    SCOPED_TRACE(base);
    // core() would keep the first address, so each round makes a facade of its own. ServerClient's
    // configuration stays on the good address; only the facade's differs.
    TWSettings record = settings.facade();
    record.server = base;
    std::vector<std::string> lines;
    record.debugLogObserver = [&lines](const std::string& line) { lines.push_back(line); };
    const TWManagerCore other(record);
    const PostResult result = ServerClient::post(other, "/v1/refresh", "{}");
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.data.has_value());
    // The address is turned down before the logging: a /v1/refresh that was tried and failed would
    // leave a "no answer" line.
    EXPECT_TRUE(lines.empty());
  }
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(ServerClientTest, TheTestAuthorityIsTrustedOnlyWhenTheSettingsNameIt) {
  AppSettings untrusting = settings;
  // Without the CA file the service's certificate has no known issuer, so the TLS handshake fails
  // before a request is sent and the service records none.
  untrusting.caFile.clear();
  ServerClient::configure(untrusting);
  const PostResult result = ServerClient::post(core(), "/v1/refresh", "{}");
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.data.has_value());
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(ServerClientTest, AskHandsTheAnswerToTheFacade) {
  const std::string key = signIn();
  // refreshBody() gives an optional that is dereferenced unchecked, so the sign-in must be stored
  // first.
  const TWAnswer answer = ServerClient::ask(core(), "/v1/refresh", *core().refreshBody());
  EXPECT_EQ(answer.httpStatus, 200);
  EXPECT_TRUE(answer.ok);

  service.stop();
  const TWAnswer none = ServerClient::ask(core(), "/v1/refresh", *core().refreshBody());
  EXPECT_EQ(none.httpStatus, 0);
  EXPECT_FALSE(none.ok);
  // The line for a missing answer is the facade's own for status 0 without a body, so ask adds no
  // wording of its own.
  EXPECT_EQ(none.line, core().answerWithStatus(0, std::nullopt).line);
}

TEST_F(ServerClientTest, ReleaseWithoutASignInSendsNothing) {
  // A release is there to be found, so the empty result can only come from the missing sign-in.
  service.publishRelease(Release("2.1.0"));
  const ReleaseResult result = ServerClient::release(core());
  EXPECT_FALSE(result.release.has_value());
  EXPECT_EQ(result.line, "");
  // Nothing was tried, so this counts neither as offline nor as a failure.
  EXPECT_FALSE(result.offline);
  EXPECT_FALSE(result.failure.has_value());
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(ServerClientTest, ReleaseSignedWithTheKnownKeyComesThrough) {
  signIn();
  service.publishRelease(Release("2.1.0"));
  const ReleaseResult result = ServerClient::release(core());
  ASSERT_TRUE(result.release.has_value()) << result.line;
  EXPECT_EQ(result.release->version, "2.1.0");
  EXPECT_EQ(result.line, "");
  EXPECT_FALSE(result.offline);
  EXPECT_FALSE(result.failure.has_value());
}

TEST_F(ServerClientTest, ReleaseWithABadSignatureIsNotOffered) {
  // Has to come before signIn(), which makes the facade and with it fixes the keys it knows.
  settings.releaseKeys = AppSettings::fromBuild().releaseKeys;  // not the service's key
  signIn();
  service.publishRelease(Release("2.1.0"));
  std::string why;
  // Asking the facade directly gives the reason in its own words, from which the expected line
  // below is built.
  EXPECT_FALSE(core().releaseFromText(service.releaseText(), &why).has_value());
  ASSERT_FALSE(why.empty());

  const ReleaseResult result = ServerClient::release(core());
  EXPECT_FALSE(result.release.has_value());
  EXPECT_EQ(result.line, "The update could not be checked (" + why + ") and is not offered.");
  // The service did answer, so a bad signature is told by the line alone.
  EXPECT_FALSE(result.offline);
  EXPECT_FALSE(result.failure.has_value());
}

TEST_F(ServerClientTest, ReleaseWithoutARelease) {
  signIn();
  {
    SCOPED_TRACE("none published yet");
    service.withdrawRelease();
    const ReleaseResult result = ServerClient::release(core());
    EXPECT_FALSE(result.release.has_value());
    // Both cases leave a line for the user; offline and the failure code are what set the missing
    // answer apart from a service with no release.
    EXPECT_FALSE(result.line.empty());
    EXPECT_FALSE(result.offline);
    EXPECT_FALSE(result.failure.has_value());
  }
  {
    SCOPED_TRACE("no answer");
    service.stop();
    const ReleaseResult result = ServerClient::release(core());
    EXPECT_FALSE(result.release.has_value());
    EXPECT_FALSE(result.line.empty());
    EXPECT_TRUE(result.offline);
    EXPECT_EQ(result.failure, 11);  // TW-RELEASE-NET
  }
}

TEST(LTest, FillsPlaceholdersAndKeepsUnknownOnesAsWritten) {
  // The English text is itself the key, so a key without an entry falls back to it. {who} becomes
  // Ada, and {other}, which has no value, stays with its braces.
  EXPECT_EQ(L("A key no table has, {who} and {other}.", {{"who", "Ada"}}), "A key no table has, Ada and {other}.");
  EXPECT_EQ(L("Plain text that no table has."), "Plain text that no table has.");
}

}  // namespace
