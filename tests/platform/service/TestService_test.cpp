// The local test service as a client sees it: over TLS trusted through its authority file only,
// with the answers the manager's core reads.
#include "support/service/TestService.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "core/encoding/Base64Url.h"
#include "core/encoding/LicenseJson.h"
#include "core/encoding/Sha256.h"
#include "core/release/ReleaseDownload.h"
#include "core/release/ReleaseManifest.h"
#include "facade/TWSettings.h"
#include "main/platform/server/NetworkStart.h"
#include "support/WaitBound.h"

namespace {

// Sends real HTTPS requests to a local test service and checks both sides of each exchange: the
// reply a client gets and the state or request log that the service object reports. The fixture
// starts a service for each test; its Post and Get pass the authority file and an address to Send,
// which returns the transport result apart from the HTTP status. Read parses the JSON bodies,
// while release texts go through VerifyRelease. Tests set up keys, codes, faults or releases on
// the service first, because the answers depend on that state.
struct Reply {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::string body;
  std::string headers;
};

// libcurl may deliver a body in several pieces, so each call appends. Returning any other count
// than it was given would make libcurl abort the transfer. Header lines arrive with their line
// ends, which the tests searching for "\r\n" rely on.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// One request the way the manager's client makes it: TLS checked against `caFile` alone.
Reply Send(const std::string& caFile, const std::string& url, const std::string* postBody = nullptr,
           long timeoutMs = testsupport::WaitBoundMs()) {
  Reply reply;
  startNetworkLibraries();
  CURL* curl = curl_easy_init();
  // curl_slist_append returns the head of the list, so its result has to be kept. libcurl reads
  // this list during the transfer without copying it, which is why it is freed after
  // curl_easy_perform.
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  headers = curl_slist_append(headers, "Accept-Language: de-DE, de;q=0.9");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Some tests run Send on a second thread; this keeps libcurl from using signals for its
  // time-outs, which do not work well with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Limits the whole transfer. A request that is held too long ends with CURLE_OPERATION_TIMEDOUT,
  // which the tests tell apart from a connection the service closed.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  // CAINFO replaces the default bundle but not the default certificate directory; clearing that
  // too leaves caFile as the one source of trust.
  curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tarnwick");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (postBody != nullptr) {
    // Setting the fields turns the request into a POST; with a null postBody it stays a GET.
    // libcurl keeps the pointer and does not copy, so the string must live until the transfer is
    // over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
  reply.code = curl_easy_perform(curl);
  // The status stays 0 when no response came in, so a failed transfer is judged by reply.code.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

// A body that does not parse is a non-fatal failure that prints the body; the test then carries on
// with whatever the parser left in json.
brindle::LicenseJson Read(const std::string& body) {
  brindle::LicenseJson json;
  EXPECT_TRUE(brindle::ParseLicenseJson(body, json)) << body;
  return json;
}

// The S256 transform of PKCE: the raw 32 bytes of the digest are encoded, not their hexadecimal
// text.
std::string Challenge(const std::string& verifier) {
  const brindle::Sha256Digest digest = brindle::Sha256(verifier);
  return brindle::Base64UrlEncode(digest.data(), digest.size());
}

// GoogleTest builds a new fixture object for each test, so every test works on its own service
// object.
class TestServiceTest : public testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs against a service
  // that did not start.
  void SetUp() override { ASSERT_TRUE(service.start()) << service.error(); }

  Reply Post(const std::string& path, const std::string& body, long timeoutMs = testsupport::WaitBoundMs()) {
    return Send(service.caFile(), service.baseUrl() + path, &body, timeoutMs);
  }
  // Takes a whole address, unlike Post, because callers pass links that the service itself handed
  // out.
  Reply Get(const std::string& url) { return Send(service.caFile(), url); }

  // The values are put into the JSON unescaped, so they must hold no quotes or backslashes. An
  // empty switchFrom leaves the member out instead of sending an empty key.
  std::string TokenBody(const std::string& code, const std::string& verifier, const std::string& switchFrom = "") {
    std::string body =
        "{\"code\":\"" + code + "\",\"code_verifier\":\"" + verifier + "\",\"machine_id\":\"m1\",\"platform\":\"mac\"";
    if (!switchFrom.empty()) body += ",\"switch_from\":{\"key\":\"" + switchFrom + "\"}";
    return body + "}";
  }

  TestService service;
};

TEST_F(TestServiceTest, AnswersOverTlsTrustedThroughItsAuthorityFileAndLogsTheExactRequest) {
  const std::string body = "{\"machine_id\":\"m1\",\"platform\":\"mac\",\"app_version\":\"1.0.0\"}";
  const Reply reply = Post("/v1/device/start", body);
  ASSERT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
  EXPECT_EQ(reply.status, 200);
  EXPECT_FALSE(Read(reply.body).Text("device_code").empty());

  const auto logged = service.requests("/v1/device/start");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].method, "POST");
  EXPECT_EQ(logged[0].body, body);
  // Sent as "Content-Type" and looked up in lower case, so the lookup must ignore letter case. The
  // headerBlock check below looks at the text as it was sent.
  EXPECT_EQ(logged[0].header("content-type"), "application/json");
  EXPECT_EQ(logged[0].header("User-Agent"), "Tarnwick");
  EXPECT_NE(logged[0].headerBlock.find("Accept-Language: de-DE, de;q=0.9\r\n"), std::string::npos);

  // The system's trust store does not know the throw-away authority.
  const std::string none = "/nonexistent/ca.pem";
  EXPECT_NE(Send(none, service.baseUrl() + "/v1/device/start", &body).code, CURLE_OK);
}

TEST_F(TestServiceTest, TokenExchangeChecksTheCodeVerifierAndSpendsTheCode) {
  const std::string verifier = "verifier-0123456789-0123456789-0123456789";
  service.setBrowserAccount("grace@example.com");
  const std::string connect =
      service.connectPageUrl() +
      "?redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb&state=s%201&code_challenge=" + Challenge(verifier) +
      "&code_challenge_method=S256&machine_id=m1&platform=mac&app_version=1.0.0&lang=de";
  // The connect page sends the browser to the loopback callback with the state and a code.
  const Reply page = Get(connect);
  // libcurl does not follow redirects unless asked, and Send does not ask, so the 302 itself is
  // visible and nothing has to listen on port 50000.
  ASSERT_EQ(page.status, 302);
  const std::string prefix = "http://127.0.0.1:50000/cb?state=s%201&code=";
  const auto location = page.headers.find("Location: " + prefix);
  ASSERT_NE(location, std::string::npos) << page.headers;
  // 10 is the length of "Location: ", so the cut lands just behind "code="; the code then runs up
  // to the carriage return that ends the header line.
  const std::string rest = page.headers.substr(location + 10 + prefix.size());
  const std::string code = rest.substr(0, rest.find('\r'));

  EXPECT_EQ(Read(Post("/v1/token", TokenBody(code, "wrong-verifier")).body).Text("error"), "invalid_grant");
  // A code is good for one exchange, whichever verifier came with it.
  EXPECT_EQ(Post("/v1/token", TokenBody(code, verifier)).status, 400);

  // The first code is already spent. This one is issued directly for the challenge, without a
  // visit to the connect page.
  const std::string fresh = service.issueCode(Challenge(verifier), "grace@example.com");
  const Reply exchanged = Post("/v1/token", TokenBody(fresh, verifier));
  ASSERT_EQ(exchanged.status, 200);
  const brindle::LicenseJson answer = Read(exchanged.body);
  EXPECT_EQ(answer.Text("key"), service.lastIssuedKey());
  EXPECT_EQ(answer["account"].Text("email"), "grace@example.com");
  EXPECT_EQ(service.keyState(answer.Text("key")), ServiceKeyState::active);

  // Addresses that are not a complete loopback sign-in request are refused.
  const std::string computer = "&machine_id=m1&platform=mac&app_version=1.0.0";
  // Each query breaks one thing: a foreign host, a path other than /cb, the plain method, no
  // state, and no computer details. The last entry is wrapped in std::string because the braced
  // list needs one common element type.
  for (const std::string& query : {
           "redirect_uri=http%3A%2F%2Fevil.example%2Fcb&state=s&code_challenge=c&code_challenge_method=S256" + computer,
           "redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fother&state=s&code_challenge=c&code_challenge_method=S256" +
               computer,
           "redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb&state=s&code_challenge=c&code_challenge_method=plain" +
               computer,
           "redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb&code_challenge=c&code_challenge_method=S256" + computer,
           std::string(
               "redirect_uri=http%3A%2F%2F127.0.0.1%3A50000%2Fcb&state=s&code_challenge=c&code_challenge_method=S256"),
       }) {
    EXPECT_EQ(service.callbackFor(service.connectPageUrl() + "?" + query), "") << query;
  }
  // Set after the loop, so the refusals above come from the addresses alone. The address that
  // worked earlier now yields an error, and the state is still handed back.
  service.setConnectDenied(true);
  EXPECT_EQ(service.callbackFor(connect), "http://127.0.0.1:50000/cb?error=access_denied&state=s%201");
}

TEST_F(TestServiceTest, ScriptedFaultsReplaceTheAnswerOfTheirPath) {
  const std::string key = service.issueKey("ada@example.com");
  const std::string body = "{\"key\":\"" + key + "\",\"machine_id\":\"m1\"}";

  // The final 1 limits the fault to one request, and 61 has to show up in both the JSON body and
  // the Retry-After header.
  service.setFault("/v1/refresh", ServiceFault{429, "rate_limited", "", 61, std::nullopt, false, 1});
  Reply reply = Post("/v1/refresh", body);
  EXPECT_EQ(reply.status, 429);
  EXPECT_EQ(reply.body, "{\"error\":\"rate_limited\",\"retry_after\":61}");
  EXPECT_NE(reply.headers.find("Retry-After: 61\r\n"), std::string::npos);
  EXPECT_EQ(Post("/v1/refresh", body).status, 200) << "a fault for one request answers once";

  // The fault's path is only the beginning of the build's address, so it covers addresses below
  // it. The given text is sent as it stands instead of a JSON error.
  service.setFault("/v1/download/", ServiceFault{502, "", "", -1, std::string("<html>proxy</html>"), false, -1});
  service.addBuild(ServiceBuild{"2026", "mac", "Tarnwick.zip", "zip"});
  reply = Get(service.buildUrl("Tarnwick.zip"));
  EXPECT_EQ(reply.status, 502);
  EXPECT_EQ(reply.body, "<html>proxy</html>");

  // Silence: the request is read and held unanswered until the fault is cleared, which lets the
  // held connection go without an answer.
  service.setFault("/v1/release", ServiceFault{200, "", "", -1, std::nullopt, true, -1});
  std::future<Reply> held = std::async(std::launch::async, [&] { return Post("/v1/release", body); });
  // Makes sure the request has reached the service. Otherwise the 200 ms of silence below could
  // simply mean that it was still on its way.
  ASSERT_TRUE(service.waitForRequests("/v1/release", 1));
  EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "answered";
  service.clearFaults();
  const Reply letGo = held.get();
  EXPECT_NE(letGo.code, CURLE_OK);
  // A client time-out would also be a failure, so it is ruled out separately to prove that the
  // service ended the connection.
  EXPECT_NE(letGo.code, CURLE_OPERATION_TIMEDOUT) << "clearing lets the held connection go";
  EXPECT_EQ(Post("/v1/release", body).status, 200);
  // The held request was logged although it got no answer, so it counts beside the one after
  // clearing.
  EXPECT_EQ(service.requests("/v1/release").size(), 2u);
}

TEST_F(TestServiceTest, ReleaseVerifiesUnderItsKeyAndItsBuildLinksExpireToGone) {
  ServiceRelease release;
  release.version = "2.1.0";
  release.builds = {{"2025", "mac", "Tarnwick-2025.zip", "build 2025"},
                    {"2026", "mac", "Tarnwick-2026.zip", "build 2026"}};
  service.publishRelease(release);
  const std::string key = service.issueKey("ada@example.com");
  const Reply reply = Post("/v1/release", "{\"key\":\"" + key + "\",\"machine_id\":\"m1\"}");
  ASSERT_EQ(reply.status, 200);

  brindle::ReleaseManifest manifest;
  const std::vector<brindle::LicensePublicKey> keys = {
      TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
  // Fatal on failure, because the checks below read what a successful verification puts into
  // manifest.
  ASSERT_EQ(brindle::VerifyRelease(Read(reply.body).Text("release"), keys, manifest), brindle::SignedTextVerdict{0});
  EXPECT_EQ(manifest.version, "2.1.0");
  ASSERT_EQ(manifest.files.size(), 2u);
  // A copy, not a reference: manifest is filled again further down, and the old address must
  // survive to be compared with the new one.
  const brindle::ReleaseFile file = manifest.files[1];
  // "build 2026" has 10 characters, so the manifest's size follows from the published content.
  EXPECT_EQ(file.size, 10);
  EXPECT_TRUE(brindle::ReleaseDownloadUrlAllowed(file.url, service.baseUrl(), false)) << file.url;

  const Reply download = Get(file.url);
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.body, "build 2026");

  service.expireLinks();
  const Reply gone = Get(file.url);
  EXPECT_EQ(gone.status, 410);
  EXPECT_EQ(Read(gone.body).Text("error"), "link_expired");
  // A fresh release answer names the same build at a new address that works.
  ASSERT_EQ(brindle::VerifyRelease(service.releaseText(), keys, manifest), brindle::SignedTextVerdict{0});
  EXPECT_NE(manifest.files[1].url, file.url);
  EXPECT_EQ(Get(manifest.files[1].url).body, "build 2026");

  service.withdrawRelease();
  EXPECT_EQ(Read(Post("/v1/release", "{\"key\":\"" + key + "\"}").body).Text("error"), "no_release");
}

TEST_F(TestServiceTest, CredentialsFollowSignOutSwitchAndDeviceCodes) {
  // One request of the sequence: before runs first and may change the service, then the status and
  // error text are compared. An empty error stands for an answer without that member.
  struct Step {
    std::function<void()> before;
    std::string path;
    std::string body;
    int status;
    std::string error;
  };
  const std::string old = service.issueKey("ada@example.com");
  const std::string verifier = "another-verifier-0123456789-0123456789";
  const std::string code = service.issueCode(Challenge(verifier), "grace@example.com");
  // Signs in with the old key named in switch_from, so the answer carries a switch_id beside the
  // new key.
  const brindle::LicenseJson signedIn = Read(Post("/v1/token", TokenBody(code, verifier, old)).body);
  const std::string fresh = signedIn.Text("key");
  const std::string switchId = signedIn.Text("switch_id");
  ASSERT_FALSE(switchId.empty());
  service.setDeviceTiming(1, 60);
  // Must come before the next line, which copies the last device code into the poll body once.
  ASSERT_EQ(Post("/v1/device/start", "{\"machine_id\":\"m1\"}").status, 200);
  const std::string device = "{\"device_code\":\"" + service.lastDeviceCode() + "\"}";
  const auto keyBody = [](const std::string& k) { return "{\"key\":\"" + k + "\",\"machine_id\":\"m1\"}"; };
  const auto switchBody = [&](const std::string& k) {
    return "{\"key\":\"" + k + "\",\"machine_id\":\"m1\",\"switch_id\":\"" + switchId + "\"}";
  };
  // The loop calls before on every row, and calling an empty std::function throws, so rows without
  // preparation need this do-nothing function.
  const std::function<void()> nothing = [] {};

  // The order matters, as rows build on the state left by earlier ones. The mismatched confirm
  // leaves the switch open for the right key; slow_down is answered once, then the poll is pending
  // again; approval pays out once and the next poll finds the code expired; the second deactivate
  // finds nothing left to free.
  const std::vector<Step> steps = {
      {nothing, "/v1/switch/confirm", switchBody(old), 409, "switch_key_mismatch"},
      {nothing, "/v1/switch/confirm", switchBody(fresh), 200, ""},
      {[&] { service.slowDownDevice(); }, "/v1/device/poll", device, 400, "slow_down"},
      {nothing, "/v1/device/poll", device, 400, "authorization_pending"},
      {[&] { service.approveDevice(); }, "/v1/device/poll", device, 200, ""},
      {nothing, "/v1/device/poll", device, 400, "expired_token"},
      {nothing, "/v1/refresh", keyBody(old), 404, "not_activated"},  // the switch freed the old account's place
      {nothing, "/v1/deactivate", keyBody(fresh), 200, ""},
      {nothing, "/v1/deactivate", keyBody(fresh), 404, "not_activated"},
      {nothing, "/v1/refresh", keyBody("never-issued"), 404, "invalid_key"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].before();
    const Reply reply = Post(steps[i].path, steps[i].body);
    EXPECT_EQ(reply.status, steps[i].status) << "step " << i << " " << reply.body;
    EXPECT_EQ(Read(reply.body).Text("error"), steps[i].error) << "step " << i;
  }
  EXPECT_TRUE(service.openSwitches().empty());
}

TEST_F(TestServiceTest, StopClosesHeldConnectionsAndRefusesUntilStartedAgain) {
  const std::string body = "{\"machine_id\":\"m1\"}";
  ServiceFault silence;
  silence.silent = true;
  service.setFault("/v1/device/start", silence);
  // launch::async forces a thread of its own. A deferred call would send nothing until get(), and
  // the wait for the request below would fail.
  std::future<Reply> held = std::async(std::launch::async, [&] { return Post("/v1/device/start", body); });
  ASSERT_TRUE(service.waitForRequests("/v1/device/start", 1));
  // Kept from before the stop so that the refused request goes to the very address that was being
  // served.
  const std::string before = service.baseUrl();
  service.stop();
  const CURLcode ended = held.get().code;
  EXPECT_NE(ended, CURLE_OK);
  EXPECT_NE(ended, CURLE_OPERATION_TIMEDOUT) << "stopping lets the held connection go";
  // This exact code shows that nothing listens there any more, as opposed to a connection that is
  // accepted and then dropped.
  EXPECT_EQ(Send(service.caFile(), before + "/v1/device/start", &body).code, CURLE_COULDNT_CONNECT);

  ASSERT_TRUE(service.start()) << service.error();
  // Removes the silent fault, which could otherwise hold the last request as well. Post asks for
  // the base address anew, so a changed port does no harm.
  service.clearFaults();
  EXPECT_EQ(Post("/v1/device/start", body).status, 200);
}

// The fake browser follows the connect page to the loopback callback and reads its page.
TEST_F(TestServiceTest, FakeBrowserDeliversTheCallbackToTheLoopbackListener) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the system picks a free one; getsockname below reads it back for
  // the redirect address.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Listening before the visit starts lets the browser's connection queue up even if accept has
  // not been reached yet.
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string port = std::to_string(ntohs(address.sin_port));

  // The visit has to run while this thread plays the listener, so its result is collected only
  // after the page has been sent.
  std::future<BrowserVisit> visit = service.visitConnect(
      service.connectPageUrl() + "?redirect_uri=http%3A%2F%2F127.0.0.1%3A" + port +
      "%2Fcb&state=abc&code_challenge=xyz&code_challenge_method=S256&machine_id=m1&platform=mac&app_version=1.0.0");
  const int client = accept(listener, nullptr, nullptr);
  char buffer[2048] = {};
  // One byte of the zeroed buffer is held back, so the text stays terminated however much arrives.
  const ssize_t got = recv(client, buffer, sizeof buffer - 1, 0);
  const std::string page = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nDone.";
  // MSG_NOSIGNAL turns a connection already closed by the other side into an error result instead
  // of a signal that would end the test process.
  send(client, page.data(), page.size(), MSG_NOSIGNAL);
  close(client);
  close(listener);

  // Checked after both sockets are closed, because a fatal failure returns at once and would leave
  // them open.
  ASSERT_GT(got, 0);
  EXPECT_EQ(std::string(buffer).rfind("GET /cb?state=abc&code=c-", 0), 0u) << buffer;
  const BrowserVisit seen = visit.get();
  EXPECT_EQ(seen.status, 200);
  EXPECT_EQ(seen.body, "Done.");
}

}  // namespace
