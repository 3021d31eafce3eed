/*
 * Runs the test service: an HTTPS listener whose connections call State::handle while the test
 * steers the same State through TestService. Each request is logged, then answered by a matching
 * fault or else by the model, and finally shown to the observer. One mutex guards the shared data,
 * and a second one, taken first, keeps start and stop apart. start must succeed before addresses
 * are useful, since the port is known only then. Accounts, faults and the log live in State, not
 * in the listener, so they survive a stop and restart.
 */
#include "support/service/TestService.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "support/service/FakeBrowser.h"
#include "support/service/HttpsListener.h"
#include "support/service/ServiceJson.h"
#include "support/service/ServiceModel.h"
#include "support/service/TlsCertificates.h"

// Header names are compared without regard to case, as HTTP requires. The first match wins, and an
// absent header looks the same as an empty one.
std::string ServiceRequest::header(const std::string& name) const {
  for (const auto& [headerName, value] : headers) {
    if (strcasecmp(headerName.c_str(), name.c_str()) == 0) return value;
  }
  return {};
}

namespace {

HttpAnswer FaultAnswer(const ServiceFault& fault) {
  HttpAnswer answer;
  answer.status = fault.status;
  answer.hold = fault.silent;
  // Zero is a real value and is sent; only a negative number means no Retry-After.
  if (fault.retryAfter >= 0) answer.headers.emplace_back("Retry-After", std::to_string(fault.retryAfter));
  // A given body, even an empty one, replaces the JSON object, so error, message and retry_after
  // are not sent in it. The status and the Retry-After header still apply.
  if (fault.body) {
    answer.contentType = "text/html; charset=utf-8";
    answer.body = *fault.body;
    return answer;
  }
  JsonObject body;
  if (!fault.error.empty()) body.text("error", fault.error);
  if (!fault.message.empty()) body.text("message", fault.message);
  if (fault.retryAfter >= 0) body.number("retry_after", fault.retryAfter);
  answer.body = body.str();
  return answer;
}

// A fresh folder only this user can enter, under TMPDIR or /tmp; empty when it cannot be made.
std::string MakePrivateFolder() {
  const char* temporary = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the folder would land directly under the root.
  std::string pattern =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/tw-service-XXXXXX";
  // mkdtemp replaces the six X characters in place, so on success pattern holds the real path. It
  // creates the folder with mode 0700.
  return mkdtemp(pattern.data()) == nullptr ? std::string() : pattern;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // The flush brings write errors to light before the result is taken; the destructor would drop
  // them silently.
  return static_cast<bool>(file.flush());
}

}  // namespace

// Held behind a pointer at a fixed place, because the listener's handler keeps that pointer. Where
// both mutexes are needed, lifecycle is locked before mutex.
struct TestService::State {
  mutable std::mutex mutex;
  mutable std::condition_variable logChanged;
  ServiceModel model;
  // Keys are whole paths, or prefixes when they end in "/". An entry's times is never 0, since
  // setFault erases instead of storing it.
  std::map<std::string, ServiceFault> faults;
  std::vector<ServiceRequest> log;
  // The number is the status of the answer, or 0 when the answer is held back.
  std::function<void(const ServiceRequest&, int)> observer;
  std::mutex lifecycle;                     // start() and stop() run one at a time
  std::unique_ptr<HttpsListener> listener;  // guarded by `mutex`; stopped outside it
  std::string folder;
  bool ownsFolder = false;
  std::string caFile;
  std::string base;
  int port = 0;
  std::string error;

  // The fault for a path: an exact key, else the longest key ending in "/" that begins the path.
  std::map<std::string, ServiceFault>::iterator faultFor(const std::string& path) {
    // The caller must hold the mutex, and the iterator is good only while it does. With "/v1/" and
    // "/v1/download/" set, the path "/v1/download/x" takes the second, 13 characters against 4. A
    // key "/v1" without the final slash matches only that exact path.
    auto exact = faults.find(path);
    if (exact != faults.end()) return exact;
    auto best = faults.end();
    for (auto it = faults.begin(); it != faults.end(); ++it) {
      const std::string& key = it->first;
      if (!key.empty() && key.back() == '/' && path.compare(0, key.size(), key) == 0 &&
          (best == faults.end() || key.size() > best->first.size())) {
        best = it;
      }
    }
    return best;
  }

  // Called by the listener for a request. With a fault in place the model is not asked at all, so
  // a faulted sign-in uses up no code and changes no key.
  HttpAnswer handle(const ServiceRequest& request) {
    HttpAnswer answer;
    std::function<void(const ServiceRequest&, int)> observe;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Logged before it is answered, so waitForRequests also counts requests that meet a fault or
      // get no answer.
      log.push_back(request);
      const auto fault = faultFor(request.path);
      if (fault != faults.end()) {
        answer = FaultAnswer(fault->second);
        // The answer is built first, because erasing ends the iterator. With times 2, the first
        // request leaves 1 and the second reaches 0 and removes the fault. A negative count is not
        // reduced and lasts until cleared.
        if (fault->second.times > 0 && --fault->second.times == 0) faults.erase(fault);
      } else {
        answer = model.answer(request);
      }
      // Copied under the lock and called after it is released, so an observer may call TestService
      // methods that take the same mutex. For that reason it can still run once after setObserver
      // has replaced it.
      observe = observer;
    }
    // Sent after the lock is released, so a woken waiter can take the mutex at once.
    logChanged.notify_all();
    if (observe) observe(request, answer.hold ? 0 : answer.status);
    return answer;
  }
};

TestService::TestService() : state_(std::make_unique<State>()) {}

TestService::~TestService() {
  // First, because the listener's handler uses State, which goes away with this object.
  stop();
  // rmdir removes only an empty folder, so the certificate file goes first. A folder the caller
  // named is left alone, together with the ca.pem in it.
  if (state_->ownsFolder) {
    std::remove(state_->caFile.c_str());
    rmdir(state_->folder.c_str());
  }
}

// Returns true at once when already running, and the folder argument then has no effect. The slow
// work, certificates and listener, is done without the data mutex, so other methods are not
// blocked meanwhile; lifecycle keeps a second start or a stop out.
bool TestService::start(const std::string& folder) {
  std::lock_guard<std::mutex> running(state_->lifecycle);
  std::string where = folder;
  bool ownsFolder = false;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->listener) return true;
    if (where.empty() && state_->ownsFolder) {
      where = state_->folder;  // a restart keeps the folder it made before
      ownsFolder = true;
    }
  }
  if (where.empty()) {
    where = MakePrivateFolder();
    // Owned only if it was really made, so the destructor does not act on an empty path.
    ownsFolder = !where.empty();
  }
  // With an empty folder this path is meaningless, but the first branch below then stops before it
  // is used.
  const std::string caFile = where + "/ca.pem";
  std::string error;
  TlsCertificates certificates;
  std::unique_ptr<HttpsListener> listener;
  if (where.empty()) {
    error = "could not make a folder for the certificates";
  } else if (!MakeTlsCertificates(certificates, error)) {
    // error says which step failed
  } else if (!WriteFile(caFile, certificates.authorityPem)) {
    error = "could not write " + caFile;
  } else {
    listener = std::make_unique<HttpsListener>(
        certificates.serverContext,
        [state = state_.get()](const ServiceRequest& request) { return state->handle(request); });
    // A listener that did not start is dropped, and the null pointer then marks failure for the
    // code below.
    if (!listener->start(error)) listener.reset();
  }
  std::lock_guard<std::mutex> lock(state_->mutex);
  // Stored on failure as well: error() can tell what went wrong, and a folder made for a failed
  // start is reused by the next one or removed by the destructor. Success clears an earlier
  // message.
  state_->error = error;
  state_->folder = where;
  state_->ownsFolder = ownsFolder;
  state_->caFile = caFile;
  if (!listener) return false;
  state_->port = listener->port();
  state_->base = "https://127.0.0.1:" + std::to_string(state_->port);
  // The model builds its links from this address when asked, so after a restart on another port
  // new release texts carry the new one.
  state_->model.setBase(state_->base);
  state_->listener = std::move(listener);
  return true;
}

// Taking the listener out under the lock makes a second stop find nothing to do. Port and base
// address keep their last values.
void TestService::stop() {
  std::lock_guard<std::mutex> running(state_->lifecycle);
  std::unique_ptr<HttpsListener> listener;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    listener = std::move(state_->listener);
  }
  // Outside the lock: the connections still being answered need it.
  if (listener) listener->stop();
}

std::string TestService::error() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->error;
}

std::string TestService::baseUrl() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->base;
}

int TestService::port() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->port;
}

std::string TestService::caFile() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->caFile;
}

std::string TestService::downloadPrefix() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->model.downloadPrefix();
}

std::string TestService::connectPageUrl() const { return baseUrl() + "/account/connect"; }

std::string TestService::releaseKeyId() const { return ServiceModel::kReleaseKeyId; }

// No lock is taken: the signer is built with the model, and no method here replaces it.
std::string TestService::releasePublicKey() const { return state_->model.signer().publicKeyText(); }

// The reference leads into State, so it must not be used after the service is destroyed.
const TestSigner& TestService::signer() const { return state_->model.signer(); }

// Forms the whole body of a method. The lock lasts until the return value has been made, and the
// forwarded methods return by value, so nothing handed out refers to guarded data.
#define WITH_MODEL(expression)                     \
  std::lock_guard<std::mutex> lock(state_->mutex); \
  return state_->model.expression

void TestService::setBrowserAccount(const std::string& email, bool privateRelay) {
  WITH_MODEL(setBrowserAccount(email, privateRelay));
}
void TestService::setConnectDenied(bool denied) { WITH_MODEL(setConnectDenied(denied)); }
std::string TestService::issueKey(const std::string& email, const std::string& key) {
  WITH_MODEL(issueKey(email, key));
}
void TestService::setKeyState(const std::string& key, ServiceKeyState state) { WITH_MODEL(setKeyState(key, state)); }
ServiceKeyState TestService::keyState(const std::string& key) const { WITH_MODEL(keyState(key)); }
std::string TestService::accountIdOfKey(const std::string& key) const { WITH_MODEL(accountIdOfKey(key)); }
std::string TestService::emailOfKey(const std::string& key) const { WITH_MODEL(emailOfKey(key)); }
std::string TestService::lastIssuedKey() const { WITH_MODEL(lastIssuedKey()); }
std::string TestService::replaceKeyOnNextRefresh(const std::string& key) { WITH_MODEL(replaceKeyOnNextRefresh(key)); }
std::string TestService::issueCode(const std::string& challenge, const std::string& email) {
  WITH_MODEL(issueCode(challenge, email));
}
void TestService::setSwitchIds(bool give) { WITH_MODEL(setSwitchIds(give)); }
std::string TestService::lastDeviceCode() const { WITH_MODEL(lastDeviceCode()); }
std::string TestService::lastUserCode() const { WITH_MODEL(lastUserCode()); }
void TestService::approveDevice(const std::string& code, const std::string& email) {
  WITH_MODEL(approveDevice(code, email));
}
void TestService::denyDevice(const std::string& code) { WITH_MODEL(denyDevice(code)); }
void TestService::slowDownDevice(const std::string& code) { WITH_MODEL(slowDownDevice(code)); }
void TestService::expireDevice(const std::string& code) { WITH_MODEL(expireDevice(code)); }
void TestService::setDeviceTiming(int interval, int expiresIn) { WITH_MODEL(setDeviceTiming(interval, expiresIn)); }
std::vector<std::string> TestService::openSwitches() const { WITH_MODEL(openSwitches()); }
void TestService::publishRelease(const ServiceRelease& release) { WITH_MODEL(publishRelease(release)); }
void TestService::addBuild(const ServiceBuild& build) { WITH_MODEL(addBuild(build)); }
void TestService::withdrawRelease() { WITH_MODEL(withdrawRelease()); }
std::string TestService::releaseText() const { WITH_MODEL(releaseText()); }
std::string TestService::buildUrl(const std::string& name) const { WITH_MODEL(buildUrl(name)); }
void TestService::expireLinks() { WITH_MODEL(expireLinks()); }
void TestService::expireLink(const std::string& url) { WITH_MODEL(expireLink(url)); }

#undef WITH_MODEL

std::string TestService::callbackFor(const std::string& connectUrl) {
  // connectPageUrl locks the mutex itself through baseUrl, so it has to run before the lock below;
  // a std::mutex cannot be locked twice by one thread.
  const std::string page = connectPageUrl() + "?";
  if (connectUrl.compare(0, page.size(), page) != 0) return {};
  std::lock_guard<std::mutex> lock(state_->mutex);
  // Only the part after "?" is passed on. Success issues a sign-in code, so calling twice with one
  // address gives two different callbacks.
  return state_->model.connectCallback(connectUrl.substr(page.size()));
}

void TestService::setFault(const std::string& path, const ServiceFault& fault) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  // Zero times means no fault, so an existing one is removed. Unlike clearFault, this does not
  // release answers being held.
  if (fault.times == 0) {
    state_->faults.erase(path);
    return;
  }
  // Replaces an earlier fault for the path along with what was left of its count.
  state_->faults[path] = fault;
}

void TestService::clearFault(const std::string& path) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->faults.erase(path);
  // Removing the fault only changes later requests; those already kept waiting need this call. It
  // is given no path, and there is no listener to tell when the service is stopped.
  if (state_->listener) state_->listener->releaseHeld();
}

void TestService::clearFaults() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->faults.clear();
  if (state_->listener) state_->listener->releaseHeld();
}

void TestService::setObserver(std::function<void(const ServiceRequest&, int)> observer) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->observer = std::move(observer);
}

std::vector<ServiceRequest> TestService::requests() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->log;
}

// The path must match exactly; unlike in faultFor, a final "/" does not make it a prefix.
std::vector<ServiceRequest> TestService::requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::vector<ServiceRequest> matching;
  for (const ServiceRequest& request : state_->log) {
    if (request.path == path) matching.push_back(request);
  }
  return matching;
}

void TestService::clearRequests() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->log.clear();
}

bool TestService::waitForRequests(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(state_->mutex);
  // The condition is tested before waiting and after each wake-up, with the mutex held. It counts
  // the whole log since the last clearRequests, so requests that came earlier count too, and a
  // count of 0 succeeds at once. On timeout the result is the condition's last value.
  return state_->logChanged.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const ServiceRequest& request : state_->log) {
      if (path.empty() || request.path == path) ++seen;
    }
    return seen >= count;
  });
}

std::future<BrowserVisit> TestService::visitConnect(const std::string& connectUrl) {
  // The visit runs on its own thread, so the caller can go on to serve the callback. Keep the
  // future: its destructor waits for the visit to finish. The task uses this object, which must
  // live until then.
  return std::async(std::launch::async, [this, connectUrl] {
    BrowserVisit visit;
    // Asks the model directly, not over HTTPS, so the visit does not appear in the request log and
    // no fault on the connect page applies. An address that is not valid leaves callbackUrl empty,
    // and nothing is fetched.
    visit.callbackUrl = callbackFor(connectUrl);
    if (!visit.callbackUrl.empty()) LoopbackGet(visit.callbackUrl, visit.status, visit.body);
    return visit;
  });
}
