// Sign-out (releasing this computer at the service, or forgetting the sign-in here only) and the
// small operations of the account screen.
#include <QUrl>

#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {}  // namespace

void ManagerState::signOut(bool localOnly) {
  setBusy(true);
  setSignOutChoice(std::nullopt);
  const QString email = accountEmail_;

  auto apply = [this, email, localOnly](TWReleaseOutcome outcome, const QString& reason) {
    const TWSignOutView view = TWManagerCore::signOutViewForOutcome(outcome, utf8(email), utf8(reason), localOnly);
    setBusy(false);
    if (!view.signedOut) {
      setError(ErrorKey::signOut, shownError(TWManagerCore::failureOfSignOutOutcome(outcome), 0));
      setSignOutChoice(SignOutChoice{fromUtf8(view.line), fromUtf8(view.note), fromUtf8(view.reason),
                                     fromUtf8(view.primary), fromUtf8(view.secondary)});
      return;
    }
    core_->forgetLicence();
    readSignIn();
    setInstallLine(QString());
    setRowNotes({});
    setUpdateLine(QString());
    setSwitchNote(std::nullopt);
    setSignInLine(fromUtf8(view.line));
    setSignOutLink(fromUtf8(view.link));
    setSignOutDetails(fromUtf8(view.details));
    setScreen(Screen::signIn);
    reloadRows();
    stopBrowserSignIn();
    setBusy(false);
  };

  if (localOnly) {
    // Reuses the last request's outcome, so the line says why it was needed; nothing is sent.
    const TWReleaseOutcome outcome = lastSignOutOutcome_;
    const QString reason = lastSignOutReason_;
    QMetaObject::invokeMethod(
        this, [apply, outcome, reason] { apply(outcome, reason); }, Qt::QueuedConnection);
    return;
  }
  const std::optional<std::string> body = core_->deactivateBody();
  if (!body) {
    lastSignOutOutcome_ = 0;
    lastSignOutReason_.clear();
    QMetaObject::invokeMethod(
        this, [apply] { apply(0, QString()); }, Qt::QueuedConnection);
    return;
  }
  ask(QStringLiteral("/v1/deactivate"), body, [this, apply](const TWAnswer& answer) {
    lastSignOutOutcome_ = answer.releaseOutcome;
    lastSignOutReason_ = answer.ok ? QString() : fromUtf8(answer.line);
    apply(lastSignOutOutcome_, lastSignOutReason_);
  });
}

void ManagerState::showProfile() {
  setScreen(Screen::profile);
  reloadLicence();
}

void ManagerState::backHome() {
  setScreen(homeScreen());
  reloadLicence();
  reloadRows();
  refreshIfDue(false);
  finishSwitch();
}

void ManagerState::openAccountInBrowser() {
  const std::optional<std::string> address = core_->accountURL();
  openAccountPage(address ? QUrl(fromUtf8(*address)) : QUrl());
}

void ManagerState::openAccountPage(const QUrl& address) {
  const bool opened = address.isValid() && setup_.desktop && setup_.desktop->openUrl(utf8(address.toString()));
  setAccountPageLink(opened ? std::nullopt : std::optional<QUrl>(address));
}

void ManagerState::copyAccountPageLink() {
  if (!accountPageLink_) return;
  copyText(accountPageLink_->toString());
}

QString ManagerState::webHost() const { return QUrl(fromUtf8(core_->server())).host(); }
