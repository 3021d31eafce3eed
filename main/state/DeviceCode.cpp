// The device-code sign-in: the service hands out a short code the user approves on its device
// page, and the state polls until the computer is approved, the code runs out, the service
// refuses, or the user cancels.
#include <algorithm>
#include <chrono>

#include "main/state/ManagerState.h"
#include "main/state/Task.h"
#include "main/state/Texts.h"

namespace {

// What a slow-down answer adds to the wait between polls.
constexpr int kSlowDownSeconds = 5;

}  // namespace

// The device code shares attempt_ with the browser sign-in. stopBrowserSignIn cancels that
// attempt, so it must come before begin(), or it would cancel the number just given out.
void ManagerState::useCode() {
  stopBrowserSignIn();
  setSignInLine(QString());
  removeError(ErrorKey::signIn);
  const std::int32_t number = attempt_.begin();
  setScreen(Screen::code);
  setUserCode(QString());
  setCodeLine(uiText("Asking for a code..."));
  setCodeProblem(false);
  if (pollTask_) pollTask_->cancel();
  // Each start gets a Task of its own. The loop before it holds on to its old, cancelled Task and
  // so stays stopped although pollTask_ now points to the new one.
  pollTask_ = std::make_shared<Task>();
  pollCode(number, pollTask_);
}

void ManagerState::pollCode(std::int32_t number, const std::shared_ptr<Task>& task) {
  ask(QStringLiteral("/v1/device/start"), core_->deviceStartBody(), [this, number, task](const TWAnswer& start) {
    if (!attempt_.accepts(number)) return;
    if (!start.ok || start.deviceCode.empty()) {
      setCodeLine(fromUtf8(start.line));
      setCodeProblem(true);
      return;
    }
    setUserCode(fromUtf8(start.userCode));
    setCodeLine(uiText("Approve this computer in the browser. Waiting..."));
    const QUrl page(fromUtf8(start.verificationUriComplete));
    if (!start.verificationUriComplete.empty() && page.isValid() && setup_.desktop) {
      setup_.desktop->openUrl(start.verificationUriComplete);
    }
    // A negative lifetime counts as 0, which makes the deadline now, and pollLoop ends at its
    // first look. An interval below 1 is raised to 1, so there is at least a second of waiting
    // before each poll.
    const Clock::Instant deadline = setup_.clock->now() + std::chrono::seconds(std::max(0, start.expiresIn));
    pollLoop(number, task, start, std::max(1, start.interval), deadline, 0);
  });
}

// One call is one round: look at the task and the deadline, sleep, ask, then call again with the
// next wait and error count. The loop's state travels in the parameters, and a round that does not
// call again ends the loop.
void ManagerState::pollLoop(std::int32_t number, const std::shared_ptr<Task>& task, const TWAnswer& start,
                            int waitSeconds, Clock::Instant deadline, int serverErrors) {
  if (task->cancelled()) return;
  if (setup_.clock->now() >= deadline) {
    setScreen(Screen::signIn);
    setSignInLine(uiText("The code ran out. Start again."));
    stopBrowserSignIn();
    setBusy(false);
    return;
  }
  sleep(std::chrono::seconds(waitSeconds), task, [this, number, task, start, waitSeconds, deadline, serverErrors] {
    ask(QStringLiteral("/v1/device/poll"), core_->devicePollBodyWithCode(start.deviceCode),
        [this, number, task, start, waitSeconds, deadline, serverErrors](const TWAnswer& answer) {
          if (!attempt_.accepts(number)) return;
          // Only server errors in a row count. Two errors, an ordinary answer and one more error
          // give 1, 2, 0, 1.
          const int errorsInARow = core_->pollAnswerIsServerError(answer) ? serverErrors + 1 : 0;
          switch (core_->decidePoll(answer, errorsInARow)) {
            case 0: pollLoop(number, task, start, waitSeconds, deadline, errorsInARow); return;
            // The longer wait is passed on, so it holds for the rounds after this one too:
            // starting from 5 seconds, two slow-down answers lead to 10 and then 15.
            case 1:
              if (task->cancelled()) return;
              pollLoop(number, task, start, waitSeconds + kSlowDownSeconds, deadline, errorsInARow);
              return;
            case 2: handleSignIn(answer, number); return;
            // A final stop: back to the sign-in screen with the reason as its line, and no further
            // round.
            case 5:
              setScreen(Screen::signIn);
              stopBrowserSignIn();
              setBusy(false);
              setSignInLine(fromUtf8(TWManagerCore::pollStopLineForAnswer(answer)));
              attempt_.finish();
              return;
            default: return;
          }
        });
  });
}

// Two things are stopped: the cancelled attempt makes an answer already asked for be dropped, and
// the cancelled task ends the loop at its next look.
void ManagerState::cancelCode() {
  attempt_.cancel();
  if (pollTask_) pollTask_->cancel();
  pollTask_.reset();
  setScreen(Screen::signIn);
  stopBrowserSignIn();
  setBusy(false);
}

void ManagerState::copyCode() {
  if (userCode_.isEmpty()) return;
  copyText(userCode_);
}
