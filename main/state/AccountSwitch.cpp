// The account switch: a browser sign-in to another account while signed in, then the completion
// with the service (confirm the switch, or release the old account), reported in one note.
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// The switch ends (the core's numbering).
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kOldAccountKept = 1;
constexpr std::int32_t kFailed = 2;
// Not a final end for a confirm: finishSwitch() answers it by releasing the old account from this
// side.
constexpr std::int32_t kUnknownSwitch = 3;

}  // namespace

void ManagerState::switchAccount() {
  if (!signedIn_ || busy_) return;
  // Clears the result of an earlier try, so it does not stand beside the new one.
  setSwitchNote(std::nullopt);
  startBrowserSignIn(true);
}

void ManagerState::retrySwitch() {
  if (!switchNote_) return;
  // start goes back to a new browser sign-in, while finish repeats only the requests for the
  // switch still pending in the core.
  switch (switchNote_->retry) {
    case SwitchNote::Retry::start: switchAccount(); return;
    case SwitchNote::Retry::finish: finishSwitch(); return;
    case SwitchNote::Retry::none: return;
  }
}

void ManagerState::noteSwitchEnd(std::int32_t end, const QString& from, const QString& to, const QString& reason) {
  const QString line = fromUtf8(TWManagerCore::switchLineForEnd(end, utf8(from), utf8(to), utf8(reason)));
  // An empty line from the core means this end has nothing to report, so an older note goes too.
  if (line.isEmpty()) {
    setSwitchNote(std::nullopt);
    return;
  }
  const NoteTone tone = end == kDone                                 ? NoteTone::good
                        : (end == kOldAccountKept || end == kFailed) ? NoteTone::bad
                                                                     : NoteTone::info;
  const SwitchNote::Retry retry =
      TWManagerCore::switchEndRetries(end) ? SwitchNote::Retry::finish : SwitchNote::Retry::none;
  setSwitchNote(SwitchNote{line, tone, retry, end == kOldAccountKept ? from : QString()});
}

void ManagerState::handleSwitchSignIn(const TWAnswer& answer, std::int32_t attemptNumber) {
  if (!attempt_.accepts(attemptNumber)) return;
  attempt_.finish();
  // Taken first, so the failure notes name the account held when the answer came, whatever the
  // calls below do to accountEmail_.
  const QString from = accountEmail_;
  stopBrowserSignIn();
  auto stillSignedIn = [this](const QString& email, const QString& reason, NoteTone tone, SwitchNote::Retry retry) {
    setSwitchNote(
        SwitchNote{fromUtf8(TWManagerCore::switchLineForEnd(kFailed, utf8(email), std::string(), utf8(reason))), tone,
                   retry, QString()});
  };
  if (core_->decideSignIn(answer) != 0) {
    stillSignedIn(from, fromUtf8(answer.line), NoteTone::bad, SwitchNote::Retry::start);
    return;
  }
  // 1 and 2 go on with the new account, 0 stays signed in with nothing to retry, and 3 reports a
  // failed save and offers a fresh start.
  switch (core_->beginSwitch(answer)) {
    case 1:
    case 2:
      setRowNotes({});
      setUpdateLine(QString());
      setAccountPageLink(std::nullopt);
      readSignIn();
      setScreen(homeScreen());
      reloadRows();
      // The release is fetched once the switch has ended, or at once if finishSwitch() finds
      // nothing to do.
      finishSwitch([this] { fetchRelease(); });
      return;
    case 0:
      readSignIn();
      reloadRows();
      stillSignedIn(accountEmail_, QString(), NoteTone::info, SwitchNote::Retry::none);
      return;
    case 3:
      if (const std::optional<std::string> abort = core_->switchAbortBodyForAnswer(answer)) {
        // The answer is ignored, and the note below does not wait for it.
        ask(QStringLiteral("/v1/switch/abort"), abort, [](const TWAnswer&) {});
      }
      stillSignedIn(from, fromUtf8(TWManagerCore::switchSaveFailedReason()), NoteTone::bad, SwitchNote::Retry::start);
      return;
    default: return;
  }
}

void ManagerState::finishSwitch(std::function<void()> done) {
  const std::optional<TWSwitch> pending = core_->pendingSwitch();
  // Only one run at a time. A caller who comes during a run, or with nothing pending, has done
  // called right away and not at the end of that run.
  if (finishingSwitch_ || !pending) {
    if (done) done();
    return;
  }
  finishingSwitch_ = true;
  const QString from = fromUtf8(pending->fromEmail);
  const QString to = fromUtf8(pending->toEmail);
  // Both requests and the path without a release body finish here. The flag is lowered before done
  // runs, so done may itself call finishSwitch().
  auto end = [this, from, to, done](std::int32_t switchEnd, const QString& reason) {
    noteSwitchEnd(switchEnd, from, to, reason);
    finishingSwitch_ = false;
    if (done) done();
  };
  auto release = [this, end] {
    const std::optional<std::string> body = core_->switchReleaseBody();
    // Without a body no request can be sent, so the switch ends with the old account kept.
    if (!body) {
      core_->endSwitch(kOldAccountKept);
      end(kOldAccountKept, QString());
      return;
    }
    ask(QStringLiteral("/v1/deactivate"), body, [this, end](const TWAnswer& answer) {
      const std::int32_t released = TWManagerCore::switchEndOfRelease(answer);
      core_->endSwitch(released);
      end(released, QString());
    });
  };
  const std::optional<std::string> confirm = core_->switchConfirmBody();
  // No confirm body means the confirm step is skipped and the old account is released directly.
  if (!confirm) {
    release();
    return;
  }
  ask(QStringLiteral("/v1/switch/confirm"), confirm, [this, end, release](const TWAnswer& answer) {
    const std::int32_t confirmed = TWManagerCore::switchEndOfConfirm(answer);
    if (confirmed == kUnknownSwitch) {
      // The core is told first that this side releases, and the switch stays pending: endSwitch()
      // waits for the outcome of the release.
      core_->switchReleasesByClient();
      release();
      return;
    }
    core_->endSwitch(confirmed);
    QString reason;
    // After a failed confirm the sign-in is read again and the home screen reloaded, and the
    // service's line becomes the reason. Other ends pass an empty one.
    if (confirmed == kFailed) {
      setRowNotes({});
      readSignIn();
      setScreen(homeScreen());
      reloadRows();
      reason = fromUtf8(answer.line);
    }
    end(confirmed, reason);
  });
}
