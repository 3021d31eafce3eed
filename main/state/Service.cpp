// The state's waits: requests to the account service off the main thread, and sleeps by the
// clock, each coming back on the main thread.
#include <QTimer>

#include "main/platform/server/ServerClient.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Task.h"
#include "main/state/Texts.h"

namespace {

// A request on the shared pool whose answer counts as in hand from its return until done has run
// with it on the context's thread.
template <class Work, class Done>
void answerInBackground(QObject* context, const std::shared_ptr<std::atomic<int>>& inHand, Work work, Done done) {
  inBackground(
      context,
      [inHand, work = std::move(work)]() mutable {
        auto answer = work();
        ++*inHand;
        return answer;
      },
      [inHand, done = std::move(done)](const auto& answer) mutable {
        --*inHand;
        done(answer);
      });
}

}  // namespace

void ManagerState::ask(const QString& path, const std::optional<std::string>& body,
                       std::function<void(const TWAnswer&)> done) {
  std::shared_ptr<TWManagerCore> core = core_;
  if (!body) {
    // Nothing to send (no stored sign-in for a body that needs one): read as no answer.
    QMetaObject::invokeMethod(
        this, [core, done = std::move(done)] { done(core->answerWithStatus(0, std::nullopt)); }, Qt::QueuedConnection);
    return;
  }
  answerInBackground(
      this, answersInHand_,
      [core, path = path.toStdString(), body = *body] { return ServerClient::ask(*core, path, body); },
      std::move(done));
}

void ManagerState::serverRelease(std::function<void(const ReleaseResult&)> done) {
  std::shared_ptr<TWManagerCore> core = core_;
  answerInBackground(
      this, answersInHand_, [core] { return ServerClient::release(*core); }, std::move(done));
}

void ManagerState::sleep(std::chrono::milliseconds span, const std::shared_ptr<Task>& task,
                         std::function<void()> done) {
  QTimer::singleShot(setup_.clock->timerMs(span), this, [task, done = std::move(done)] {
    if (task && task->cancelled()) return;
    done();
  });
}
