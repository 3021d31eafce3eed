/*
 * Carries the facade's requests to the server as JSON POSTs over libcurl and hands the answers
 * back to the facade to interpret. post() checks the libraries and the address, copies the
 * transport settings and calls send(); ask() and release() build on post(). Status 0 without data
 * stands for no answer, whether the request was never sent, failed or was cancelled. Threads share
 * two things: the transport settings, behind a mutex, and an atomic round number that cancels
 * requests.
 */
#include "main/platform/server/ServerClient.h"

#include <atomic>
#include <mutex>

#include <curl/curl.h>

#include "main/platform/language/L.h"
#include "main/platform/server/CloseOnExecSockets.h"
#include "main/platform/server/NetworkStart.h"

namespace {

struct Transport {
  std::string caFile;
  std::chrono::milliseconds timeout{15000};
  std::shared_ptr<const Clock> clock = systemClock();
};

std::mutex transportMutex;

// The caller must hold transportMutex while it uses the reference. The build's settings are loaded
// on the first call, so configure() replaces them even when it comes first.
Transport& transportLocked() {
  static Transport transport = [] {
    Transport made;
    const AppSettings build = AppSettings::fromBuild();
    made.caFile = build.caFile;
    made.timeout = build.requestTimeout;
    return made;
  }();
  return transport;
}

// Returns a copy, so a request keeps its settings to the end and the lock is not held during a
// transfer.
Transport currentTransport() {
  const std::lock_guard<std::mutex> lock(transportMutex);
  return transportLocked();
}

// An absolute https address with a host; anything else is not sent.
bool usableAddress(const std::string& address) {
  // curl reads "https:///x" as the host "x"; a base address without a host is not usable.
  const std::string scheme = "https://";
  if (address.compare(0, scheme.size(), scheme) != 0 || address.size() == scheme.size() ||
      address[scheme.size()] == '/') {
    return false;
  }
  CURLU* url = curl_url();
  if (url == nullptr) return false;
  bool usable = curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
  char* host = nullptr;
  // The && chain reads host only after curl has set it; on failure it stays null, which curl_free
  // accepts.
  usable = usable && curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && host[0] != '\0';
  curl_free(host);
  curl_url_cleanup(url);
  return usable;
}

// An answer is read up to this many bytes, far above what the facade's JSON reader takes
// (262,144 bytes); a longer one stops the transfer and counts as no usable answer.
constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

struct Answer {
  std::string body;
  bool tooLong = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* target) {
  auto* answer = static_cast<Answer*>(target);
  // Exactly 1,048,576 bytes still pass. Returning 0 for a non-empty piece makes curl fail the
  // transfer, and tooLong tells this case from a network failure.
  if (answer->body.size() + size * count > kMaxAnswerBytes) {
    answer->tooLong = true;
    return 0;
  }
  answer->body.append(data, size * count);
  return size * count;
}

// Every request under way belongs to the current round; cancelInFlight() starts the next one.
std::atomic<std::uint64_t> requestRound{0};

// A nonzero return makes curl abort: a request begun in round 3 stops once the round is 4.
int stopWhenCancelled(void* round, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<const std::uint64_t*>(round) != requestRound.load() ? 1 : 0;
}

// Owns the handle and the header list of one request. curl keeps only a pointer to the list, so it
// must live until the transfer ends; a copy would free both twice.
struct Easy {
  Easy() : handle(curl_easy_init()) {}
  ~Easy() {
    curl_slist_free_all(headers);
    if (handle) curl_easy_cleanup(handle);
  }
  Easy(const Easy&) = delete;
  Easy& operator=(const Easy&) = delete;
  void header(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  CURL* handle;
  curl_slist* headers = nullptr;
};

// One POST; status 0 and no body when no HTTP answer came.
PostResult send(const std::string& address, const std::string& body, const std::string& acceptLanguage,
                const std::string& userAgent, const Transport& transport) {
  Easy easy;
  if (easy.handle == nullptr) return {};
  CURL* h = easy.handle;
  easy.header("Content-Type: application/json");
  easy.header("Accept-Language: " + acceptLanguage);
  easy.header("User-Agent: " + userAgent);
  easy.header("Expect:");  // the body goes out with the request, never after a 100 Continue
  Answer answer;
  // curl takes 0 as no time-out, hence the minimum of 1. With a clock 100 times faster, 15000 ms
  // becomes 150.
  const long timeoutMs = static_cast<long>(std::max<long long>(1, transport.clock->real(transport.timeout).count()));
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  OpenSocketsCloseOnExec(h);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  // curl does not copy the body, so it must outlive the transfer; the explicit size lets it hold
  // zero bytes.
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, easy.headers);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &answer);
  if (!transport.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, transport.caFile.c_str());
  std::uint64_t round = requestRound.load();
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &round);
  // Without this curl never calls the progress function, and cancelling would have no effect.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // Comes before the check of code, because the stopped transfer is also a curl error; here the
  // status is kept.
  if (answer.tooLong) return {static_cast<std::int32_t>(status), std::nullopt};
  // A transfer that breaks off after the status line also counts as no answer.
  if (code != CURLE_OK) return {};
  return {static_cast<std::int32_t>(status), std::move(answer.body)};
}

}  // namespace

const std::set<std::string>& ServerClient::logged() {
  static const std::set<std::string> paths = {"/v1/refresh",    "/v1/release",        "/v1/token",
                                              "/v1/deactivate", "/v1/switch/confirm", "/v1/switch/abort"};
  return paths;
}

// Stops requests that have already read their round; one that reads it afterwards runs under the
// new number.
void ServerClient::cancelInFlight() { ++requestRound; }

// The returned function answers true once a later cancelInFlight() has moved the round on; it
// needs no request under way.
std::function<bool()> ServerClient::cancelledFromNowOn() {
  return [round = requestRound.load()] { return round != requestRound.load(); };
}

void ServerClient::configure(const AppSettings& settings, std::shared_ptr<const Clock> clock) {
  const std::lock_guard<std::mutex> lock(transportMutex);
  Transport& transport = transportLocked();
  transport.caFile = settings.caFile;
  transport.timeout = settings.requestTimeout;
  transport.clock = clock ? std::move(clock) : systemClock();
}

PostResult ServerClient::post(const TWManagerCore& core, const std::string& path, const std::string& body) {
  const std::string address = core.server() + path;
  // The libraries start first, since the address check already uses curl.
  if (!startNetworkLibraries() || !usableAddress(address)) return {};
  const PostResult result = send(address, body, core.acceptLanguage(), core.userAgent(), currentTransport());
  // Only the path and the status are logged, not the body.
  if (logged().count(path) != 0) {
    core.debugLog("POST " + path + " -> " + (result.status == 0 ? "no answer" : std::to_string(result.status)));
  }
  return result;
}

TWAnswer ServerClient::ask(const TWManagerCore& core, const std::string& path, const std::string& body) {
  const PostResult result = post(core, path, body);
  return core.answerWithStatus(result.status, result.data);
}

ReleaseResult ServerClient::release(TWManagerCore& core) {
  const std::optional<std::string> body = core.releaseBody();
  if (!body) return {};
  const PostResult result = post(core, "/v1/release", *body);
  const bool offline = TWManagerCore::releaseStatusIsOffline(result.status);
  const TWFailure failure = TWManagerCore::failureOfReleaseStatus(result.status, result.data);
  std::string summary;
  // Two steps can fail apart: getting the text out of the answer, which fills summary, and reading
  // a release from that text, which fills why.
  const std::optional<std::string> text = core.releaseTextFromStatus(result.status, result.data, nullptr, &summary);
  if (text) {
    std::string why;
    std::optional<TWRelease> release = core.releaseFromText(*text, &why);
    if (release) return {std::move(release), "", false, std::nullopt};
    return {std::nullopt, L("The update could not be checked ({why}) and is not offered.", {{"why", why}}), false,
            std::nullopt};
  }
  ReleaseResult outcome;
  outcome.line = summary.empty() ? TWManagerCore::releaseNotYetLine() : summary;
  outcome.offline = offline;
  // Left unset for kNoFailure, so a set value always means a real failure.
  if (failure != kNoFailure) outcome.failure = failure;
  return outcome;
}
