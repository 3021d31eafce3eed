// Sign-in: decisions on the service's answers, storing a sign-in or a refresh, the browser
// sign-in's attempt and callback, and the account page.
#include "core/account/AccountSwitch.h"
#include "core/account/BrowserSignIn.h"
#include "core/account/SignInDecisions.h"
#include "core/account/SignInReason.h"
#include "core/account/SignInRefresh.h"
#include "core/account/WebNavigation.h"
#include "core/encoding/Base64Url.h"
#include "core/encoding/Url.h"
#include "facade/Conversions.h"
#include "facade/Platform.h"
#include "facade/TWManagerCore.h"

namespace {

// Base64url of fresh random bytes; empty when the random source fails.
std::string RandomText(std::size_t count, bool asVerifier) {
  unsigned char bytes[32] = {};
  if (count > sizeof bytes || !TWSecureRandom(bytes, count)) return "";
  return asVerifier ? brindle::PkceVerifier(bytes, count) : brindle::Base64UrlEncode(bytes, count);
}

}  // namespace

std::int32_t TWManagerCore::decideSignIn(const TWAnswer& answer) const { return brindle::DecideSignIn(answer.record); }

std::int32_t TWManagerCore::decidePoll(const TWAnswer& answer) const { return brindle::DecidePoll(answer.record); }

std::int32_t TWManagerCore::decidePoll(const TWAnswer& answer, std::int32_t serverErrorsInARow) const {
  return brindle::DecidePoll(answer.record, serverErrorsInARow);
}

bool TWManagerCore::pollAnswerIsServerError(const TWAnswer& answer) const {
  return brindle::PollAnswerIsServerError(answer.record);
}

bool TWManagerCore::storeAnswer(const TWAnswer& answer, const std::optional<std::string>& key) {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  brindle::LicenseFile record = readFile();
  brindle::StoreLicenseAnswer(record, key.value_or(answer.record.key), answer.record);
  const bool written = writeFile(record);
  // A new sign-in clears the reason shown before it.
  if (written) removeFile(reasonPath());
  return written;
}

std::int32_t TWManagerCore::applyRefresh(const TWAnswer& answer, bool hasAccountSession) {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  const brindle::RefreshAction action = brindle::DecideRefresh(answer.record, hasAccountSession);
  if (action == brindle::kRefreshNothing) return action;
  brindle::LicenseFile record = readFile();
  // The answer was for a key that is gone: this computer was signed out while the refresh ran.
  // A replacement key in the answer must not sign it in again, and a sign-out the user made
  // is not to be shown at the next start as one the service made.
  if (record.key.empty()) return action;

  brindle::ApplyRefresh(record, answer.record, action);
  if (!record.key.empty()) {
    writeFile(record);
  } else {
    forgetLicenceLocked();
  }
  const std::string code = brindle::SignInReasonCode(brindle::SignInReasonOf(action));
  if (!code.empty() && record.key.empty()) writePrivate(reasonPath(), code + "\n");
  return action;
}

std::int32_t TWManagerCore::signInReasonAtStart() const {
  return brindle::SignInReasonAtStart(ReadWhole(reasonPath()), hasKey());
}

TWSignIn TWManagerCore::newSignIn() const {
  std::uint32_t number = 0;
  if (!TWSecureRandom(reinterpret_cast<unsigned char*>(&number), sizeof number)) number = 0;
  return newSignInWithPort(brindle::ManagerCallbackPort(number));
}

TWSignIn TWManagerCore::newSignInWithPort(std::int32_t port) const {
  TWSignIn signIn;
  signIn.verifier = RandomText(32, true);
  signIn.state = RandomText(24, false);
  signIn.port = port;
  signIn.connectURL =
      TWUrl(brindle::ManagerConnectUrl(server_, port, signIn.state, brindle::PkceChallenge(signIn.verifier),
                                       machineIdValue(), settings_.platform, appVersion()));
  return signIn;
}

TWSignIn TWManagerCore::newSwitchSignInWithPort(std::int32_t port) const {
  TWSignIn signIn = newSignInWithPort(port);
  signIn.connectURL = TWUrl(brindle::ManagerSwitchConnectUrl(signIn.connectURL.value_or("")));
  return signIn;
}

TWCallback TWManagerCore::callbackFromURL(const std::string& url, const TWSignIn* signIn) const {
  // The listener has already matched scheme, host, port and path; only the query counts here.
  const std::string query = brindle::UrlQuery(url);
  const brindle::LicenseCallback read = brindle::ReadLicenseCallback(query.empty() ? "/cb" : "/cb?" + query);
  TWCallback callback;
  callback.stateMatches = !read.state.empty() && signIn != nullptr && read.state == signIn->state;
  callback.code = TWText(read.code);
  callback.error = TWText(read.error);
  return callback;
}

std::int32_t TWManagerCore::navigationFor(const std::string& url, std::int32_t callbackPort, bool mainFrame) const {
  return brindle::DecideWebNavigation(url, server_, callbackPort, mainFrame);
}

std::optional<std::string> TWManagerCore::accountURL() const { return TWUrl(brindle::ManagerAccountUrl(server_)); }

bool TWManagerCore::isAccountSessionCookie(const std::string& name) { return brindle::IsAccountSessionCookie(name); }
