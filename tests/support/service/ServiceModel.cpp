/*
 * Answers HTTP requests for a licensing service out of in-memory maps. A request enters through
 * answer(), which picks a handler by path and method; JSON handlers return through Json or Error,
 * browser pages through Page. Sign-in runs either from connectCallback, which issues a code, to
 * token, which trades it for a key, or from deviceStart through an approval to devicePoll. Both
 * ways end in issueKey, and later calls present that key and pass keyRefusal first. Releases are
 * kept apart from their download links, so links can expire and be minted anew while the archives
 * stay as they are.
 */
#include "support/service/ServiceModel.h"

#include <openssl/rand.h>

#include <ctime>
#include <stdexcept>

#include "core/encoding/Base64Url.h"
#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"
#include "core/encoding/Url.h"
#include "support/service/ServiceJson.h"

namespace {

// RAND_bytes takes its length as an int and reports success only by returning 1, so other results
// throw instead of letting a predictable buffer become a key or code.
std::vector<unsigned char> RandomBytes(std::size_t count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("TestService: no random bytes");
  return bytes;
}

// The count is in bytes, not characters. The sizes used here are multiples of three, so 24 bytes
// give 32 characters, 18 give 24 and 12 give 16. The alphabet has no "/", which lets a link id
// stand as one path segment.
std::string RandomText(std::size_t bytes) { return brindle::Base64UrlEncode(RandomBytes(bytes)); }

// Eight letters that cannot be read as one another, as "XXXX-XXXX".
std::string RandomUserCode() {
  static constexpr char kLetters[] = "BCDFGHJKLMNPQRSTVWXZ";
  std::string code;
  for (unsigned char byte : RandomBytes(8)) {
    // The dash goes in just before the fifth letter. After that the size is already past 4, so it
    // is added once.
    if (code.size() == 4) code += '-';
    // sizeof counts the closing zero byte, so one is taken off to leave the 20 letters. A byte of
    // 45 gives 45 % 20 = 5, which is "H".
    code += kLetters[byte % (sizeof kLetters - 1)];
  }
  return code;
}

// The 32 digest bytes become 64 lowercase hex digits, the form the release text carries.
std::string Sha256Hex(const std::string& bytes) {
  const brindle::Sha256Digest digest = brindle::Sha256(bytes);
  return brindle::HexLower(digest.data(), digest.size());
}

// Leaves contentType as HttpAnswer sets it by default; only Page and download choose another.
HttpAnswer Json(int status, const std::string& body) {
  HttpAnswer answer;
  answer.status = status;
  answer.body = body;
  return answer;
}

// The "error" member is the code a client can branch on. "message" is left out altogether when
// empty, not sent as an empty string.
HttpAnswer Error(int status, const std::string& error, const std::string& message = "") {
  JsonObject object;
  object.text("error", error);
  if (!message.empty()) object.text("message", message);
  return Json(status, object.str());
}

// Works character by character and does not rescan its output, so an "&" it wrote is not escaped
// twice: "a<b" becomes "a&lt;b". Single quotes pass through unchanged, so attributes built with it
// must use double quotes, as the pages here do.
std::string EscapedHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The title is escaped here, but bodyHtml goes in as it stands. Callers must pass variable text
// through EscapedHtml or UrlEncode before putting it into the body.
HttpAnswer Page(int status, const std::string& title, const std::string& bodyHtml) {
  HttpAnswer answer;
  answer.status = status;
  answer.contentType = "text/html; charset=utf-8";
  answer.body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + EscapedHtml(title) +
                "</title></head><body><h1>" + EscapedHtml(title) + "</h1>" + bodyHtml + "</body></html>";
  return answer;
}

// Query items, decoded; the first of a name wins.
std::map<std::string, std::string> QueryItems(const std::string& query) {
  std::map<std::string, std::string> items;
  std::size_t start = 0;
  // The bound includes start == size, where find and substr are still valid and yield an empty
  // piece. For "a=1&&b" the pieces are "a=1", an empty one that is skipped, and "b"; start then
  // becomes 7, past the size of 6, and the loop ends.
  while (start <= query.size()) {
    const auto end = std::min(query.find('&', start), query.size());
    const std::string piece = query.substr(start, end - start);
    if (!piece.empty()) {
      const auto equals = piece.find('=');
      // Splitting comes before decoding, so an encoded "&" or "=" inside a value does not break it
      // apart. Without "=", substr gets npos and the whole piece is the name, with an empty value.
      const std::string name = brindle::UrlDecode(piece.substr(0, equals));
      const std::string value =
          equals == std::string::npos ? std::string() : brindle::UrlDecode(piece.substr(equals + 1));
      // emplace leaves an existing entry alone, which is what makes the first of a repeated name
      // win.
      items.emplace(name, value);
    }
    start = end + 1;
  }
  return items;
}

// "http://127.0.0.1:" + a port from 1 to 65535 + "/cb", nothing else.
bool IsLoopbackCallback(const std::string& address) {
  static const std::string kStart = "http://127.0.0.1:";
  if (address.compare(0, kStart.size(), kStart) != 0) return false;
  const auto slash = address.find('/', kStart.size());
  // The comparison covers the rest of the address, so a query, fragment or longer path after "/cb"
  // is refused. connectCallback relies on this when it appends its own "?".
  if (slash == std::string::npos || address.substr(slash) != "/cb") return false;
  const std::string port = address.substr(kStart.size(), slash - kStart.size());
  // At most five digits keeps stoi below within the range of int, and refusing a leading zero
  // rules out port 0 as well as spellings such as "080".
  if (port.empty() || port.size() > 5 || port[0] == '0') return false;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
  }
  // Five digits can still be too large: 65535 passes, 65536 does not.
  return std::stoi(port) <= 65535;
}

// Valid JSON of another kind, such as an array or a bare string, is refused too, so handlers can
// look members up by name.
bool ReadBody(const std::string& text, brindle::LicenseJson& body) {
  return brindle::ParseLicenseJson(text, body) && body.kind == brindle::LicenseJson::kObject;
}

}  // namespace

// Starting from the current time makes the first automatic issue time the start time plus one;
// publishRelease counts on from there.
ServiceModel::ServiceModel() : lastIssuedAt_(static_cast<std::int64_t>(std::time(nullptr))) {}

// Looking up an unknown e-mail creates its account, so callers never get a missing one. Ids follow
// the order of first use: "acct-1", "acct-2". The returned reference stays valid while other
// accounts are added, because map nodes do not move.
ServiceModel::Account& ServiceModel::account(const std::string& email) {
  auto found = accounts_.find(email);
  if (found != accounts_.end()) return found->second;
  Account made;
  made.id = "acct-" + std::to_string(++accountCount_);
  made.email = email;
  return accounts_.emplace(email, made).first->second;
}

std::string ServiceModel::accountJson(const std::string& email) {
  const Account& owner = account(email);
  return JsonObject()
      .text("account_id", owner.id)
      .text("email", owner.email)
      .flag("private_relay", owner.privateRelay)
      .str();
}

// Later connect sign-ins and approvals without an e-mail use this account. The relay flag belongs
// to the account itself, so it also shows in answers for keys the account already holds.
void ServiceModel::setBrowserAccount(const std::string& email, bool privateRelay) {
  browserEmail_ = email;
  account(email).privateRelay = privateRelay;
}

// A given key is used as it is, an empty one is replaced by a random key. Issuing a key that
// already exists overwrites its entry: it becomes active again, moves to this e-mail and loses a
// pending replacement.
std::string ServiceModel::issueKey(const std::string& email, const std::string& key) {
  const std::string made = key.empty() ? "k-" + RandomText(24) : key;
  // Called for its side effect: the account must exist so that accountIdOfKey can find an id for
  // the new key.
  account(email);
  keys_[made] = Key{email, ServiceKeyState::active, ""};
  lastKey_ = made;
  return made;
}

// The pointer leads into keys_ and is null for an unknown key. It survives the adding of other
// keys.
const ServiceModel::Key* ServiceModel::key(const std::string& key) const {
  const auto found = keys_.find(key);
  return found == keys_.end() ? nullptr : &found->second;
}

// An unknown key is ignored, not created.
void ServiceModel::setKeyState(const std::string& key, ServiceKeyState state) {
  auto found = keys_.find(key);
  if (found != keys_.end()) found->second.state = state;
}

// Unknown keys read as invalid, so keyRefusal needs no separate case for them.
ServiceKeyState ServiceModel::keyState(const std::string& key) const {
  const Key* held = this->key(key);
  return held == nullptr ? ServiceKeyState::invalid : held->state;
}

std::string ServiceModel::accountIdOfKey(const std::string& key) const {
  const Key* held = this->key(key);
  if (held == nullptr) return {};
  const auto owner = accounts_.find(held->email);
  return owner == accounts_.end() ? std::string() : owner->second.id;
}

std::string ServiceModel::emailOfKey(const std::string& key) const {
  const Key* held = this->key(key);
  return held == nullptr ? std::string() : held->email;
}

// Only stores the new key text. The replacement is not in keys_ until refresh issues it, so until
// then it reads as invalid and the old key goes on working. An unknown key gives an empty result,
// and a second call overwrites the first replacement.
std::string ServiceModel::replaceKeyOnNextRefresh(const std::string& key) {
  auto found = keys_.find(key);
  if (found == keys_.end()) return {};
  found->second.replacement = "k-" + RandomText(24);
  return found->second.replacement;
}

// The code remembers the challenge, so token can check the verifier, and the e-mail, so a later
// change of browser account does not alter who signs in.
std::string ServiceModel::issueCode(const std::string& challenge, const std::string& email) {
  const std::string code = "c-" + RandomText(18);
  account(email);
  codes_[code] = {challenge, email};
  return code;
}

ServiceModel::Device* ServiceModel::device(const std::string& code) {
  if (devices_.empty()) return nullptr;
  // An empty code means the device started last, which spares a test from reading the code first.
  // Callers that handle client input must rule out the empty code themselves, as devicePoll does.
  if (code.empty()) return &devices_.back();
  for (Device& known : devices_) {
    // Either code finds the device. The pointer is good only until deviceStart adds another, since
    // the vector may move its elements.
    if (known.deviceCode == code || known.userCode == code) return &known;
  }
  return nullptr;
}

std::string ServiceModel::lastDeviceCode() const { return devices_.empty() ? "" : devices_.back().deviceCode; }
std::string ServiceModel::lastUserCode() const { return devices_.empty() ? "" : devices_.back().userCode; }

// Sets the step whatever it was before, so an expired or denied device can be approved again. The
// e-mail is fixed now, while the key is made only when the device polls.
void ServiceModel::approveDevice(const std::string& code, const std::string& email) {
  if (Device* known = device(code)) {
    known->step = DeviceStep::approved;
    known->email = email.empty() ? browserEmail_ : email;
  }
}

void ServiceModel::denyDevice(const std::string& code) {
  if (Device* known = device(code)) known->step = DeviceStep::denied;
}

// Affects one poll only: devicePoll clears the flag as it answers, and looks at it only while the
// device is pending.
void ServiceModel::slowDownDevice(const std::string& code) {
  if (Device* known = device(code)) known->slowDown = true;
}

void ServiceModel::expireDevice(const std::string& code) {
  if (Device* known = device(code)) known->step = DeviceStep::expired;
}

// These numbers are only reported to devices started afterwards. The model does not measure time
// between polls; expiry comes from expireDevice or from a finished sign-in.
void ServiceModel::setDeviceTiming(int interval, int expiresIn) {
  interval_ = interval;
  expiresIn_ = expiresIn;
}

// Ids come in the map's sorted order, not in the order the switches were opened.
std::vector<std::string> ServiceModel::openSwitches() const {
  std::vector<std::string> ids;
  for (const auto& [id, open] : switches_) ids.push_back(id);
  return ids;
}

// Makes a new id the current one for the archive name. Earlier ids stay in links_, so an older
// address keeps its own expired flag and can still be answered.
std::string ServiceModel::mintLink(const std::string& name) {
  const std::string id = RandomText(12);
  links_[id] = Link{name, false};
  currentLinks_[name] = id;
  return id;
}

std::string ServiceModel::linkUrl(const std::string& name) const {
  const auto found = currentLinks_.find(name);
  if (found == currentLinks_.end()) return {};
  // The id alone finds the archive on download; the encoded name at the end only makes the address
  // readable. An archive without a current link gives an empty string.
  return downloadPrefix() + found->second + "/" + brindle::UrlEncode(name);
}

// Builds are searched before the manager, and the first match wins. The pointer leads into
// release_, so it must not be kept across a publish, an added build or a withdrawal.
const std::string* ServiceModel::archive(const std::string& name) const {
  if (!release_) return nullptr;
  for (const ServiceBuild& build : release_->builds) {
    if (build.name == name) return &build.content;
  }
  if (release_->manager && release_->manager->name == name) return &release_->manager->content;
  return nullptr;
}

void ServiceModel::publishRelease(const ServiceRelease& release) {
  release_ = release;
  // Without a given time the issue time grows by one per release, so two releases within the same
  // second still differ: 1000 is followed by 1001, then 1002. A given time becomes the new
  // starting point, even if it is lower.
  lastIssuedAt_ = release.issuedAt != 0 ? release.issuedAt : lastIssuedAt_ + 1;
  release_->issuedAt = lastIssuedAt_;
  // One hour from now, but only as a statement in the signed text. download goes by each link's
  // expired flag, not by this time.
  urlExpiresAt_ = static_cast<std::int64_t>(std::time(nullptr)) + 3600;
  // Only the name-to-id entries go. Ids from an earlier release stay in links_ and resolve by name
  // against the release now published.
  currentLinks_.clear();
  for (const ServiceBuild& build : release_->builds) mintLink(build.name);
  if (release_->manager) mintLink(release_->manager->name);
}

void ServiceModel::addBuild(const ServiceBuild& build) {
  // A build needs a release to belong to, so the first one brings a "1.0.0" release into being.
  // With a release already there, its issue time and link expiry time stay unchanged.
  if (!release_) {
    ServiceRelease empty;
    empty.version = "1.0.0";
    publishRelease(empty);
  }
  release_->builds.push_back(build);
  mintLink(build.name);
}

// Ids in links_ remain, but download then finds no archive for them and answers 404.
void ServiceModel::withdrawRelease() {
  release_.reset();
  currentLinks_.clear();
}

std::string ServiceModel::buildUrl(const std::string& name) const { return linkUrl(name); }

void ServiceModel::expireLinks() {
  // Old links are marked before new ones are minted; the other way round, the fresh links would
  // expire at once.
  for (auto& [id, link] : links_) link.expired = true;
  // mintLink writes to currentLinks_, so the loop runs over a copy.
  const auto names = currentLinks_;
  for (const auto& [name, id] : names) mintLink(name);
}

void ServiceModel::expireLink(const std::string& url) {
  const std::string prefix = downloadPrefix();
  if (url.compare(0, prefix.size(), prefix) != 0) return;
  // The id is the part between the prefix and the next slash: "/v1/download/abc/x.zip" gives
  // "abc". Without a further slash, the count wraps to a huge number and substr takes the rest.
  const std::string id = url.substr(prefix.size(), url.find('/', prefix.size()) - prefix.size());
  auto found = links_.find(id);
  if (found == links_.end()) return;
  found->second.expired = true;
  const auto current = currentLinks_.find(found->second.name);
  // Only an expired current link gets a successor. Expiring an older address leaves the newer link
  // for the same archive in place.
  if (current != currentLinks_.end() && current->second == id) mintLink(found->second.name);
}

// Built anew on each call, so links renewed since the last call appear in it. Size and digest are
// computed from the stored content, which is also what download sends, so the two agree.
std::string ServiceModel::releaseText() const {
  if (!release_) return {};
  std::string files;
  for (const ServiceBuild& build : release_->builds) {
    files += (files.empty() ? "" : ",") + JsonObject()
                                              .text("illustrator", build.illustrator)
                                              .text("platform", build.platform)
                                              .text("name", build.name)
                                              .number("size", static_cast<std::int64_t>(build.content.size()))
                                              .text("sha256", Sha256Hex(build.content))
                                              .text("url", linkUrl(build.name))
                                              .str();
  }
  JsonObject payload;
  payload.number("v", 1)
      .text("typ", "tarnwick.release")
      .text("kid", kReleaseKeyId)
      .text("version", release_->version)
      .number("released_at", release_->releasedAt)
      .text("notes_url", release_->notesUrl)
      .text("channel", release_->channel)
      .text("platform", release_->platform)
      .number("iat", release_->issuedAt)
      .number("url_exp", urlExpiresAt_)
      .raw("files", "[" + files + "]");
  if (release_->manager) {
    payload.raw("manager", JsonObject()
                               .text("version", release_->manager->version)
                               .text("url", linkUrl(release_->manager->name))
                               .text("sha256", Sha256Hex(release_->manager->content))
                               .str());
  }
  // The members are joined into one compact string first, and the signature is made over exactly
  // that text.
  return signer_.sign(payload.str());
}

std::string ServiceModel::connectCallback(const std::string& query) {
  const auto items = QueryItems(query);
  const auto item = [&](const char* name) {
    const auto found = items.find(name);
    return found == items.end() ? std::string() : found->second;
  };
  const std::string redirect = item("redirect_uri");
  const std::string state = item("state");
  const std::string challenge = item("code_challenge");
  // A missing item reads as empty, so one test covers both absent and blank values.
  if (!IsLoopbackCallback(redirect) || state.empty() || challenge.empty() || item("code_challenge_method") != "S256" ||
      item("machine_id").empty() || item("platform").empty() || item("app_version").empty()) {
    return {};
  }
  // A refusal still returns the state, so the waiting application can match it to its request, and
  // no code is issued.
  if (connectDenied_) return redirect + "?error=access_denied&state=" + brindle::UrlEncode(state);
  // The state came from outside and is encoded again; the code needs no encoding, being "c-" plus
  // base64url characters. Each successful call issues another code.
  return redirect + "?state=" + brindle::UrlEncode(state) + "&code=" + issueCode(challenge, browserEmail_);
}

// The POST table is tried first, so a known POST path asked with GET gives 405. What remains must
// be GET, which means an unknown path gives 404 for GET but 405 for other methods.
HttpAnswer ServiceModel::answer(const ServiceRequest& request) {
  static const std::map<std::string, HttpAnswer (ServiceModel::*)(const brindle::LicenseJson&)> kPosts = {
      {"/v1/token", &ServiceModel::token},
      {"/v1/refresh", &ServiceModel::refresh},
      {"/v1/release", &ServiceModel::release},
      {"/v1/device/start", &ServiceModel::deviceStart},
      {"/v1/device/poll", &ServiceModel::devicePoll},
      {"/v1/deactivate", &ServiceModel::deactivate},
  };
  const auto post = kPosts.find(request.path);
  // The two switch paths share one handler that takes an extra flag, so they do not fit the
  // table's signature.
  const bool isSwitch = request.path == "/v1/switch/confirm" || request.path == "/v1/switch/abort";
  if (post != kPosts.end() || isSwitch) {
    if (request.method != "POST") return Error(405, "method_not_allowed");
    brindle::LicenseJson body;
    if (!ReadBody(request.body, body)) return Error(400, "invalid_request", "The body is not a JSON object.");
    // Must come before the table call: for a switch path, post is the end iterator and may not be
    // dereferenced.
    if (isSwitch) return switchEnd(body, request.path == "/v1/switch/confirm");
    return (this->*(post->second))(body);
  }
  if (request.method != "GET") return Error(405, "method_not_allowed");
  // rfind with position 0 can only match at the start, so this tests for a prefix.
  if (request.path.rfind("/v1/download/", 0) == 0) return download(request.path);
  if (request.path == "/account/connect") return connectPage(request.query);
  if (request.path == "/account") return accountPage();
  if (request.path == "/device" || request.path.rfind("/device/", 0) == 0) return devicePage(request);
  return Error(404, "not_found");
}

std::optional<HttpAnswer> ServiceModel::keyRefusal(const std::string& key) const {
  switch (keyState(key)) {
    case ServiceKeyState::active: return std::nullopt;
    case ServiceKeyState::notActivated:
      return Error(404, "not_activated", "This computer is not signed in to the account.");
    case ServiceKeyState::invalid: break;
  }
  return Error(404, "invalid_key", "The sign-in is not valid.");
}

HttpAnswer ServiceModel::token(const brindle::LicenseJson& body) {
  const std::string code = body.Text("code");
  const std::string verifier = body.Text("code_verifier");
  if (code.empty() || verifier.empty() || body.Text("machine_id").empty() || body.Text("platform").empty()) {
    return Error(400, "invalid_request", "Code, code verifier, machine id and platform are needed.");
  }
  const auto found = codes_.find(code);
  if (found == codes_.end()) return Error(400, "invalid_grant", "The sign-in code is not known or was used.");
  // This copies the pair, so both values outlive the erase on the next line.
  const auto [challenge, email] = found->second;
  codes_.erase(found);  // a code is good for one exchange, right or wrong
  const brindle::Sha256Digest digest = brindle::Sha256(verifier);
  // The S256 check: the digest's raw 32 bytes, not their hex form, are base64url-encoded and
  // compared with the challenge kept by issueCode.
  if (brindle::Base64UrlEncode(digest.data(), digest.size()) != challenge) {
    return Error(400, "invalid_grant", "The code verifier does not match the challenge.");
  }
  const std::string made = issueKey(email);
  JsonObject answer;
  answer.text("key", made).raw("account", accountJson(email));
  const std::string previous = body["switch_from"].Text("key");
  const Key* old = key(previous);
  // A switch is opened only when the previous key is known and belongs to a different account.
  // Signing in again to the same account returns no switch_id. The new key is active already; the
  // old one keeps its state until the switch is confirmed.
  if (old != nullptr && old->email != email && giveSwitchIds_) {
    const std::string id = "sw-" + RandomText(12);
    switches_[id] = Switch{previous, made};
    answer.text("switch_id", id);
  }
  return Json(200, answer.str());
}

HttpAnswer ServiceModel::refresh(const brindle::LicenseJson& body) {
  const std::string held = body.Text("key");
  if (auto refusal = keyRefusal(held)) return *refusal;
  // The key is known to exist here, because keyRefusal has just found it active; otherwise
  // operator[] would create an entry.
  Key& known = keys_[held];
  const std::string email = known.email;
  JsonObject answer;
  if (!known.replacement.empty()) {
    // Copied before the entry is cleared. The old key turns invalid in this same answer, so the
    // client must keep the key it receives; another refresh with the old one gives invalid_key.
    const std::string replacement = known.replacement;
    known.replacement.clear();
    known.state = ServiceKeyState::invalid;
    issueKey(email, replacement);
    answer.flag("switched", true).text("key", replacement);
  }
  answer.raw("account", accountJson(email));
  return Json(200, answer.str());
}

HttpAnswer ServiceModel::release(const brindle::LicenseJson& body) {
  // The key is checked before the release, so a signed-out client learns about its key even when
  // nothing is published.
  if (auto refusal = keyRefusal(body.Text("key"))) return *refusal;
  if (!release_) return Error(404, "no_release");
  return Json(200, JsonObject().text("release", releaseText()).str());
}

HttpAnswer ServiceModel::deviceStart(const brindle::LicenseJson& body) {
  if (body.Text("machine_id").empty()) return Error(400, "invalid_request", "A machine id is needed.");
  Device made;
  made.deviceCode = "d-" + RandomText(24);
  made.userCode = RandomUserCode();
  devices_.push_back(made);
  return Json(200, JsonObject()
                       .text("device_code", made.deviceCode)
                       .text("user_code", made.userCode)
                       .text("verification_uri_complete", base_ + "/device?user_code=" + made.userCode)
                       .number("interval", interval_)
                       .number("expires_in", expiresIn_)
                       .str());
}

HttpAnswer ServiceModel::devicePoll(const brindle::LicenseJson& body) {
  const std::string code = body.Text("device_code");
  // An empty code would make device() pick the latest one, so it is ruled out first. The next line
  // refuses a user code, which device() would also accept.
  Device* known = code.empty() ? nullptr : device(code);
  if (known == nullptr || known->deviceCode != code) return Error(400, "expired_token");
  switch (known->step) {
    case DeviceStep::pending:
      if (known->slowDown) {
        known->slowDown = false;
        return Error(400, "slow_down");
      }
      return Error(400, "authorization_pending");
    case DeviceStep::denied: return Error(400, "access_denied");
    case DeviceStep::expired: return Error(400, "expired_token");
    case DeviceStep::approved: break;
  }
  // Set before the key is issued, so a repeated poll gets expired_token and not a second key.
  known->step = DeviceStep::expired;  // one sign-in per device code
  const std::string email = known->email;
  return Json(200, JsonObject().text("key", issueKey(email)).raw("account", accountJson(email)).str());
}

HttpAnswer ServiceModel::switchEnd(const brindle::LicenseJson& body, bool confirm) {
  const auto found = switches_.find(body.Text("switch_id"));
  if (found == switches_.end()) return Error(404, "switch_not_found");
  // Only the key made together with the switch may end it. On a mismatch the switch stays open and
  // no key changes.
  if (found->second.newKey != body.Text("key")) {
    return Error(409, "switch_key_mismatch", "The switch belongs to another sign-in.");
  }
  // Confirming frees the previous account's place; aborting gives up the new sign-in's.
  setKeyState(confirm ? found->second.oldKey : found->second.newKey, ServiceKeyState::notActivated);
  // Erased last, because the key names above are read from this entry. Repeating the request then
  // gives 404.
  switches_.erase(found);
  return Json(200, "{}");
}

HttpAnswer ServiceModel::deactivate(const brindle::LicenseJson& body) {
  const std::string held = body.Text("key");
  if (auto refusal = keyRefusal(held)) return *refusal;
  // The key stays in keys_, so later calls with it answer not_activated and not invalid_key.
  setKeyState(held, ServiceKeyState::notActivated);
  return Json(200, "{}");
}

HttpAnswer ServiceModel::download(const std::string& path) {
  const std::string rest = path.substr(std::string("/v1/download/").size());
  // Only the id decides; the file name after it is not compared. An unknown id gives 404 and an
  // expired one 410, so a client can tell when to fetch a new release text.
  const auto found = links_.find(rest.substr(0, rest.find('/')));
  if (found == links_.end()) return Error(404, "not_found");
  if (found->second.expired) return Error(410, "link_expired", "The download link ran out.");
  const std::string* content = archive(found->second.name);
  if (content == nullptr) return Error(404, "not_found");
  HttpAnswer answer;
  answer.contentType = "application/zip";
  answer.body = *content;
  return answer;
}

HttpAnswer ServiceModel::connectPage(const std::string& query) {
  const std::string callback = connectCallback(query);
  if (callback.empty()) return Page(400, "Sign-in address not valid", "<p>This sign-in address is not valid.</p>");
  // The callback joins its items with "&", which must become "&amp;" in the page, while the
  // Location header takes it unescaped.
  HttpAnswer answer = Page(302, "Signing in", "<p><a href=\"" + EscapedHtml(callback) + "\">Continue</a></p>");
  answer.headers.emplace_back("Location", callback);
  return answer;
}

HttpAnswer ServiceModel::devicePage(const ServiceRequest& request) {
  const auto items = QueryItems(request.query);
  const auto code = items.find("user_code");
  Device* known = code == items.end() ? nullptr : device(code->second);
  if (known == nullptr) return Page(404, "Unknown code", "<p>No sign-in waits for this code.</p>");
  // Links carry the user code of the device that was found, whichever of its codes was in the
  // query.
  const std::string query = "?user_code=" + brindle::UrlEncode(known->userCode);
  if (request.path == "/device/approve") {
    // The empty e-mail makes approveDevice use the browser account, the same one the page then
    // names.
    approveDevice(known->userCode, "");
    return Page(200, "Approved", "<p>Signed in as " + EscapedHtml(browserEmail_) + ".</p>");
  }
  if (request.path == "/device/deny") {
    denyDevice(known->userCode);
    return Page(200, "Declined", "<p>Nothing was connected.</p>");
  }
  return Page(
      200, "Connect " + known->userCode,
      "<p><a href=\"/device/approve" + query + "\">Approve</a> <a href=\"/device/deny" + query + "\">Decline</a></p>");
}

HttpAnswer ServiceModel::accountPage() {
  return Page(200, "Account", "<p>Signed in as " + EscapedHtml(browserEmail_) + ".</p>");
}
