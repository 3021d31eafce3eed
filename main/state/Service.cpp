// The state's waits: requests to the account service off the main thread, and sleeps by the
// clock, each coming back on the main thread.
#include <QTimer>

#include "main/platform/server/ServerClient.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Task.h"
#include "main/state/Texts.h"

void ManagerState::ask(const QString& path, const std::optional<std::string>& body,
                       std::function<void(const TWAnswer&)> done) {
  std::shared_ptr<TWManagerCore> core = core_;
  if (!body) {
    // Nothing to send (no stored sign-in for a body that needs one): read as no answer.
    QMetaObject::invokeMethod(
        this, [core, done = std::move(done)] { done(core->answerWithStatus(0, std::nullopt)); }, Qt::QueuedConnection);
    return;
  }
  inBackground(
      this,
      [core, path = path.toStdString(), body = *body, inHand = answersInHand_] {
        TWAnswer answer = ServerClient::ask(*core, path, body);
        ++*inHand;
        return answer;
      },
      [done = std::move(done), inHand = answersInHand_](const TWAnswer& answer) {
        --*inHand;
        done(answer);
      });
}

void ManagerState::serverRelease(std::function<void(const ReleaseResult&)> done) {
  std::shared_ptr<TWManagerCore> core = core_;
  inBackground(
      this,
      [core, inHand = answersInHand_] {
        ReleaseResult result = ServerClient::release(*core);
        ++*inHand;
        return result;
      },
      [done = std::move(done), inHand = answersInHand_](const ReleaseResult& result) {
        --*inHand;
        done(result);
      });
}

void ManagerState::sleep(std::chrono::milliseconds span, const std::shared_ptr<Task>& task,
                         std::function<void()> done) {
  QTimer::singleShot(setup_.clock->timerMs(span), this, [task, done = std::move(done)] {
    if (task && task->cancelled()) return;
    done();
  });
}
