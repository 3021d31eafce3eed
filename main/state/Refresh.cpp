// The sign-in refresh: asking the service whether the stored sign-in still holds, and re-reading
// the stored sign-in into the state after any change of it.
#include <chrono>

#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

void ManagerState::refreshIfDue(bool force) {
  if (lastRefresh_ && !force) {
    // A start time in the future gives a negative gap, which is never due.
    const std::chrono::duration<double> since = now() - *lastRefresh_;
    if (refreshGap_ > since.count()) return;
  }
  lastRefresh_ = now();
  refresh([this](const QString&) { fetchRelease(); });
}

void ManagerState::refresh(std::function<void(QString)> done) {
  const std::optional<std::string> body = core_->refreshBody();
  if (!body) {
    setCheckFailureLine(QString());
    if (done) done(QString());
    return;
  }
  ask(QStringLiteral("/v1/refresh"), body, [this, done = std::move(done)](const TWAnswer& answer) {
    const std::int32_t action = core_->applyRefresh(answer, false);
    if (action == 0) {
      reloadLicence();
    } else if (action >= 2 && action <= 4) {
      readSignIn();
      setScreen(Screen::signIn);
      setSignInLine(fromUtf8(TWManagerCore::signInStripLine(TWManagerCore::signInReasonOfRefresh(action))));
      stopBrowserSignIn();
      setBusy(false);
    }
    reloadRows();
    const QString failureLine = fromUtf8(TWManagerCore::refreshFailureLine(answer, action));
    if (failureLine.isEmpty()) setCheckFailureLine(QString());
    if (done) done(failureLine);
  });
}

void ManagerState::reloadLicence() {
  readSignIn();
  const bool onSignedInScreen =
      screen_ == Screen::home || screen_ == Screen::profile || screen_ == Screen::setup || screen_ == Screen::setupDone;
  if (!signedIn_ && onSignedInScreen) {
    setScreen(Screen::signIn);
    stopBrowserSignIn();
    setBusy(false);
    reloadRows();
    return;
  }
  if (signedIn_ && screen_ == Screen::signIn && signInLine_.isEmpty()) {
    stopBrowserSignIn();
    setScreen(homeScreen());
  }
  reloadRows();
}
