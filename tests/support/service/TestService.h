// A local HTTPS account and release service for tests and the demo.
//
// It listens on 127.0.0.1 at a port the system picks, with a throw-away certificate authority
// and server certificate made at start; the authority's PEM file (caFile()) is what a client
// trusts through its settings. It answers every path the manager posts to, from a small model of
// accounts, credentials, sign-in codes, device codes, switches and one published release, and
// serves build downloads under downloadPrefix(). Faults can be scripted per path, and every
// request is logged with its exact header block and body.
//
// All operations are thread-safe; the service answers on its own threads, so a test may call
// it from the main thread while a client waits on another. Include as
// "support/service/TestService.h".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/WaitBound.h"

struct TestSigner;

// One request as it reached the service.
struct ServiceRequest {
  std::string method;       // "POST", "GET", ...
  std::string target;       // the request target as sent, query included
  std::string path;         // the target before any "?"
  std::string query;        // the target after the first "?", empty without one
  std::string headerBlock;  // every byte between the request line and the blank line, as sent
  std::vector<std::pair<std::string, std::string>> headers;  // in order; values without outer blanks
  std::string body;                                          // the body bytes exactly as sent

  // The value of the first header with this name (letter case ignored), or empty.
  std::string header(const std::string& name) const;
};

// A scripted answer that replaces the service's own for one path.
struct ServiceFault {
  int status = 500;                 // HTTP status of the answer
  std::string error;                // "error" member of the JSON answer; none when empty
  std::string message;              // "message" member; none when empty
  int retryAfter = -1;              // when 0 or more: "retry_after" member and a Retry-After header
  std::optional<std::string> body;  // sent exactly instead of the JSON answer (non-JSON answers)
  bool silent = false;              // read the request and never answer: the connection stays open
                                    // until clearFault()/clearFaults() (each lets every held
                                    // connection go) or stop(), then closes unanswered
  int times = -1;                   // how many requests it answers before the usual answers return;
                                    // -1 for as long as it is set
};

// A downloadable build of the published release.
struct ServiceBuild {
  std::string illustrator;  // the Illustrator year, e.g. "2026"
  std::string platform = "mac";
  std::string name;     // archive file name, e.g. "Tarnwick-2.1.0-AI2026.zip"
  std::string content;  // the archive bytes; size and SHA-256 are computed from them
};

// The manager's own update, carried by the release when set.
struct ServiceManagerUpdate {
  std::string version;
  std::string name;  // archive file name
  std::string content;
};

struct ServiceRelease {
  std::string version;  // e.g. "2.1.0"
  std::int64_t releasedAt = 0;
  std::string notesUrl;
  std::string channel = "stable";
  std::string platform = "mac";
  std::vector<ServiceBuild> builds;
  std::optional<ServiceManagerUpdate> manager;
  // Issue time written as "iat"; 0 means one more than the previous publication's, so each
  // publication reads as newer than the one before.
  std::int64_t issuedAt = 0;
};

// How the service holds a sign-in credential.
enum class ServiceKeyState {
  active,        // refresh, release and deactivate accept it
  notActivated,  // the service no longer holds this computer: "not_activated"
  invalid,       // unknown or revoked: "invalid_key"
};

// What the fake browser saw when it followed a connect address.
struct BrowserVisit {
  int status = 0;           // the loopback callback's HTTP status; 0 when it could not be reached
  std::string body;         // the page the callback answered
  std::string callbackUrl;  // where the connect page sent the browser; empty when it refused
};

class TestService {
 public:
  TestService();
  ~TestService();  // stops the service
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  // Makes the certificates in a fresh private folder (or in `folder` when not empty), writes the
  // authority's PEM there and starts listening. False, with error() set, when anything failed.
  bool start(const std::string& folder = "");
  // Closes the listener and every open connection (silent ones unanswered) and joins all threads.
  // The certificate folder stays until destruction when start() made it.
  void stop();
  std::string error() const;

  // "https://127.0.0.1:<port>", no trailing slash: the service base address for the client.
  std::string baseUrl() const;
  int port() const;
  // The authority's certificate (PEM), the one file the client has to trust.
  std::string caFile() const;
  // Every build address starts with this: baseUrl() + "/v1/download/".
  std::string downloadPrefix() const;
  // The page the browser sign-in opens: baseUrl() + "/account/connect".
  std::string connectPageUrl() const;

  // The Ed25519 key that signs the release answers, as a client's settings name it.
  std::string releaseKeyId() const;      // "test-release"
  std::string releasePublicKey() const;  // unpadded Base64url of the 32-byte public key
  const TestSigner& signer() const;

  // --- accounts and credentials ---
  // The account a browser is signed in to on the connect page and that approves device codes
  // by default. Made on first use; "ada@example.com" until set.
  void setBrowserAccount(const std::string& email, bool privateRelay = false);
  // The connect page sends the browser back with error=access_denied instead of a code.
  void setConnectDenied(bool denied);
  // A credential for the account (made on first use), held as active: `key` when given (a demo
  // sign-in file names a known one), else a fresh one.
  std::string issueKey(const std::string& email, const std::string& key = "");
  void setKeyState(const std::string& key, ServiceKeyState state);
  ServiceKeyState keyState(const std::string& key) const;
  // The account identifier and e-mail a credential belongs to; empty when unknown.
  std::string accountIdOfKey(const std::string& key) const;
  std::string emailOfKey(const std::string& key) const;
  // The newest credential handed out by /v1/token, /v1/device/poll, a refresh or issueKey().
  std::string lastIssuedKey() const;
  // The next refresh of `key` answers "switched" with a fresh credential, which it returns; the
  // old credential then reads as invalid.
  std::string replaceKeyOnNextRefresh(const std::string& key);
  // A one-time sign-in code for the PKCE challenge, as the connect page makes it.
  std::string issueCode(const std::string& challenge, const std::string& email);
  // Whether a switch sign-in answer names a switch id (true until set).
  void setSwitchIds(bool give);

  // --- device-code sign-in ---
  // The codes of the newest /v1/device/start answer; empty before any.
  std::string lastDeviceCode() const;
  std::string lastUserCode() const;
  // Each takes a device code or a user code; an empty text means the newest one.
  void approveDevice(const std::string& code = "", const std::string& email = "");
  void denyDevice(const std::string& code = "");
  void slowDownDevice(const std::string& code = "");  // the next poll answers slow_down once
  void expireDevice(const std::string& code = "");
  // The "interval" and "expires_in" of the next device-code answers (5 and 900 until set).
  void setDeviceTiming(int interval, int expiresIn);

  // --- switches ---
  // Switch ids opened by switch sign-ins and not yet confirmed or aborted.
  std::vector<std::string> openSwitches() const;

  // --- release and downloads ---
  void publishRelease(const ServiceRelease& release);
  // Adds a build to the published release (publishing an empty one with this version first
  // when none is published).
  void addBuild(const ServiceBuild& build);
  // The next release answers say there is no release (404 "no_release").
  void withdrawRelease();
  // The signed release text the next /v1/release answer carries; empty without a release.
  std::string releaseText() const;
  // The current download address of the named build or manager archive; empty when unknown.
  std::string buildUrl(const std::string& name) const;
  // Every download address handed out so far answers 410 from now on; the next release
  // answer carries fresh addresses for the same builds.
  void expireLinks();
  // Only this address answers 410 from now on (the next release answer carries a fresh one).
  void expireLink(const std::string& url);

  // --- faults ---
  // `path` is an exact path ("/v1/token") or a prefix ending in "/" ("/v1/download/").
  void setFault(const std::string& path, const ServiceFault& fault);
  void clearFault(const std::string& path);
  void clearFaults();

  // --- request log ---
  std::vector<ServiceRequest> requests() const;
  std::vector<ServiceRequest> requests(const std::string& path) const;
  void clearRequests();
  // Waits until at least `count` requests to `path` (all paths when empty) were logged, or
  // until the time-out (by default the tests' bound on a hang); gives whether they arrived.
  bool waitForRequests(const std::string& path, std::size_t count,
                       std::chrono::milliseconds timeout = testsupport::WaitBound()) const;

  // Called on the service's threads with each request and the status it is answered with (0
  // for a request left unanswered). The standalone program logs through it.
  void setObserver(std::function<void(const ServiceRequest&, int status)> observer);

  // --- fake browser ---
  // What a browser does with a connect address: the connect page decides, then the browser
  // GETs the loopback callback over plain HTTP and reads the page it is answered with. Runs on
  // its own thread; the callback's listener answers on the caller's side meanwhile.
  [[nodiscard]] std::future<BrowserVisit> visitConnect(const std::string& connectUrl);
  // Only the connect page's decision: the callback address it sends the browser to (a fresh
  // code or error=access_denied), or empty when it refuses the address.
  std::string callbackFor(const std::string& connectUrl);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
