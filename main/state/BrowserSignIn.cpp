// The browser sign-in: the connect page opens in the default browser, the browser comes back to
// the loopback listener with a one-time code, the code is exchanged at "/v1/token", and the browser
// tab, held open meanwhile, gets one page with the outcome. The same steps run the sign-in of an
// account switch; its failures end in the switch note instead of the sign-in line.
#include <chrono>

#include "main/platform/signin/BrowserDonePage.h"
#include "main/platform/signin/LoopbackListener.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// How long the browser has to come back.
constexpr std::chrono::seconds kBrowserWait{600};

QString notFinishedLine() { return uiText("Sign-in did not finish. Try again."); }
QString notMatchedLine() { return uiText("The sign-in did not match. Please sign in again."); }
QString cancelledLine() { return fromUtf8(TWManagerCore::cancelledLine()); }

}  // namespace

// stopBrowserSignIn clears the switching flag and cancels the attempt before this one, so it has
// to run before setSwitching and begin(); after them it would undo both.
void ManagerState::startBrowserSignIn(bool switchingAccount) {
  stopBrowserSignIn();
  setSwitching(switchingAccount);
  setSignInLine(QString());
  removeError(ErrorKey::signIn);
  setBusy(false);

  auto listener = std::make_shared<LoopbackListener>(setup_.clock);
  if (!listener->start()) {
    if (switchingAccount) {
      switchFailed(notFinishedLine());
    } else {
      setSignInLine(notFinishedLine());
    }
    return;
  }
  // The sign-in is made for the port the listener got, so it can be created only after start()
  // succeeded.
  const std::int32_t port = listener->port();
  TWSignIn attempt = switchingAccount ? core_->newSwitchSignInWithPort(port) : core_->newSignInWithPort(port);
  browserAttemptId_ = attempt_.begin();
  signIn_ = attempt;
  // The member marks which wait is the current one: readBrowserCallback compares it with the
  // listener its own wait was given, and a stop or a newer start makes the two differ.
  listener_ = listener;
  setBrowserWaiting(true);
  setBrowserFinishing(false);
  // False when there is no connect URL, no desktop, or the desktop could not open the page. The
  // wait starts all the same, as openBrowserAgain and copyBrowserLink can still lead the user
  // there while signIn_ holds a URL.
  setBrowserOpened(attempt.connectURL && setup_.desktop && setup_.desktop->openUrl(*attempt.connectURL));

  waitForBrowser(listener, attempt.state, port);
}

// Holds one thread of the long-wait pool for up to 600 seconds. Both pages are built here, on the
// main thread, so the work needs only its own copies and nothing of the manager. The captured
// pointer keeps the listener alive after stopBrowserSignIn has reset the member.
void ManagerState::waitForBrowser(const std::shared_ptr<LoopbackListener>& listener, const std::string& state,
                                  std::int32_t port) {
  const std::string wrongPage = browserDonePage(utf8(notMatchedLine()));
  const std::string cancelledPage = browserDonePage(utf8(cancelledLine()));
  inLongWait(
      this,
      [listener, state, wrongPage] {
        std::shared_ptr<HeldCallback> held = listener->waitForCallback(state, kBrowserWait, wrongPage);
        // The listener closes as soon as the wait ends, whatever came of it; the held callback is
        // answered later, after this close.
        listener->close();
        return held;
      },
      [this, listener, port, cancelledPage](const std::shared_ptr<HeldCallback>& held) {
        readBrowserCallback(listener, held, port, cancelledPage);
      });
}

void ManagerState::readBrowserCallback(const std::shared_ptr<LoopbackListener>& listener,
                                       const std::shared_ptr<HeldCallback>& held, std::int32_t port,
                                       const std::string& cancelledPage) {
  // This check comes before any state is changed: when the wait was stopped or replaced meanwhile,
  // the flags belong to someone else, and only the tab that came back, if there is one, still
  // needs its page.
  if (!listener_ || listener_ != listener) {
    if (held) held->send(cancelledPage);
    return;
  }
  listener_.reset();
  setBrowserWaiting(false);

  // The target follows the port directly, so it has to bring its own leading slash. Without a
  // callback the address stays empty, and the branch below reports that the sign-in did not
  // finish.
  const QUrl address = held ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + fromUtf8(held->target())) : QUrl();
  if (!held || !address.isValid()) {
    // switchFailed drops signIn_ and writes the note itself, so only the plain sign-in does its
    // own tidying here.
    if (switching_) {
      switchFailed(notFinishedLine());
    } else {
      signIn_.reset();
      setSignInLine(notFinishedLine());
      setError(ErrorKey::signIn, shownError(kFailureSignInTimeout, 0));
    }
    return;
  }

  // From here on the tab waits for its page. Whoever answers takes the callback out of the member
  // with std::exchange, so it gets one page only.
  heldBrowser_ = held;
  if (!signIn_) {
    answerBrowser(notFinishedLine());
  } else {
    const TWCallback callback = core_->callbackFromURL(address.toString().toStdString(), &*signIn_);
    // A code is used only when the state matches, no error came along and the code is not empty. A
    // matching state without a usable code reads as cancelled; a state that differs gives the
    // not-matched line, even if a code came with it.
    if (!callback.stateMatches || !callback.error.empty() || callback.code.empty()) {
      const QString line = callback.stateMatches ? cancelledLine() : notMatchedLine();
      if (switching_) {
        switchFailed(line);
      } else {
        setSignInLine(line);
      }
      answerBrowser(line);
    } else {
      // The verifier lives inside signIn_, so it is copied out before the reset destroys it.
      const std::string verifier = signIn_->verifier;
      signIn_.reset();
      finishSignIn(callback.code, verifier);
    }
  }
  callBack(onWantsFront_);
}

void ManagerState::finishSignIn(const std::string& code, const std::string& verifier) {
  setBusy(true);
  setBrowserWaiting(true);
  setBrowserFinishing(true);
  // Both values are read now because the answer comes later: by then a new attempt may have
  // changed the number, and stopBrowserSignIn may have cleared the switching flag.
  const std::int32_t number = browserAttemptId_;
  const bool isSwitch = switching_;
  const std::optional<std::string> body =
      isSwitch ? core_->switchTokenBodyWithCode(code, verifier) : core_->tokenBodyWithCode(code, verifier);
  ask(QStringLiteral("/v1/token"), body, [this, number, isSwitch](const TWAnswer& answer) {
    setBusy(false);
    setBrowserFinishing(false);
    setBrowserWaiting(false);
    // An answer whose number is no longer accepted is dropped before anything of it is stored; the
    // tab, if still held, is told that the sign-in was cancelled.
    if (!attempt_.accepts(number)) {
      if (std::shared_ptr<HeldCallback> held = std::exchange(heldBrowser_, nullptr)) {
        held->send(browserDonePage(utf8(cancelledLine())));
      }
      return;
    }
    if (isSwitch) {
      handleSwitchSignIn(answer, number);
      // The outcome of a switch is read from the state the handler left: a key is there and no
      // bad-toned note stands. Otherwise the tab repeats the note's line, or the not-finished line
      // when there is no note.
      const bool switched = core_->hasKey() && (!switchNote_ || switchNote_->tone != NoteTone::bad);
      answerBrowser(switched ? std::nullopt
                             : std::optional<QString>(switchNote_ ? switchNote_->line : notFinishedLine()));
      return;
    }
    handleSignIn(answer, number);
    // handleSignIn returns nothing, so success is judged by its effects: a stored key and a screen
    // other than the sign-in screen.
    if (core_->hasKey() && screen_ != Screen::signIn) {
      answerBrowser(std::nullopt);
      return;
    }
    // The tab says what the window says: the sign-in line, followed by the error's action when it
    // has one. An empty line, as after a decision that is neither 0 nor 3, becomes the
    // not-finished line.
    QString page = signInLine_;
    if (page.isEmpty()) {
      page = notFinishedLine();
    } else if (errors_.contains(ErrorKey::signIn) && !errors_[ErrorKey::signIn].action.isEmpty()) {
      page += QLatin1Char(' ') + errors_[ErrorKey::signIn].action;
    }
    answerBrowser(page);
  });
}

// Serves the browser exchange and the device-code poll alike. Decision 0 takes the account in and
// 3 shows the failure; other decisions change nothing here. Without an attempt number the check
// for a stale answer is skipped.
void ManagerState::handleSignIn(const TWAnswer& answer, std::optional<std::int32_t> attemptNumber) {
  if (attemptNumber && !attempt_.accepts(*attemptNumber)) return;
  const std::int32_t decision = core_->decideSignIn(answer);
  if (decision == 0) {
    core_->storeAnswer(answer);
    attempt_.finish();
    setRowNotes({});
    setUpdateLine(QString());
    setSignInLine(QString());
    readSignIn();
    setScreen(homeScreen());
    stopBrowserSignIn();
    reloadRows();
    fetchRelease();
    return;
  }
  if (decision == 3) {
    setError(ErrorKey::signIn, shownError(TWManagerCore::failureOfSignIn(answer), answer.httpStatus));
    setSignInLine(fromUtf8(answer.line));
  }
}

// No error text means the success page. The callback is taken out of the member first, so a second
// call finds nothing and returns.
void ManagerState::answerBrowser(const std::optional<QString>& error) {
  std::shared_ptr<HeldCallback> held = std::exchange(heldBrowser_, nullptr);
  if (!held) return;
  if (error) {
    held->send(browserDonePage(utf8(*error)));
    return;
  }
  held->send(browserDonePage(
      L("You are signed in. You can close this page and return to {app}.", {{"app", TWManagerCore::name()}})));
}

// This clears the switching flag through stopBrowserSignIn, so a caller that chooses its branch by
// switching_ has to read it before calling.
void ManagerState::switchFailed(const QString& reason) {
  stopBrowserSignIn();
  signIn_.reset();
  setSwitchNote(SwitchNote{
      fromUtf8(TWManagerCore::switchLineForEnd(2, accountEmail_.toStdString(), std::string(), reason.toStdString())),
      NoteTone::bad, SwitchNote::Retry::start, QString()});
}

// Works with or without a sign-in under way, and the device-code sign-in calls it too. Cancelling
// the attempt makes late answers fail accepts(). signIn_ and heldBrowser_ are left alone: a tab
// held during the exchange gets its page when the token answer arrives.
void ManagerState::stopBrowserSignIn() {
  attempt_.cancel();
  if (listener_) {
    listener_->close();
    listener_.reset();
  }
  setBrowserWaiting(false);
  setBrowserFinishing(false);
  setSwitching(false);
}

void ManagerState::resetSignIn() {
  stopBrowserSignIn();
  setBusy(false);
}

// Uses the URL of the attempt under way; once the callback's code has been taken, signIn_ is empty
// and this does nothing.
void ManagerState::openBrowserAgain() {
  if (!signIn_) return;
  setBrowserOpened(signIn_->connectURL && setup_.desktop && setup_.desktop->openUrl(*signIn_->connectURL));
}

void ManagerState::copyBrowserLink() {
  if (!signIn_ || !signIn_->connectURL) return;
  copyText(QUrl(fromUtf8(*signIn_->connectURL)).toString());
}
