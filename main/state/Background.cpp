#include "main/state/Background.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// Kept to the very end of the process: pool threads may still look at them as it ends.
std::mutex& mailboxLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
QObject* mailbox = nullptr;
bool mailboxOpened = false;

}  // namespace

void openMainThreadMailbox() {
  const std::lock_guard<std::mutex> held(mailboxLock());
  if (mailboxOpened) return;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  mailboxOpened = true;
  mailbox = application;
  // Emitted on the main thread as the application object is torn down, before its queued events go.
  QObject::connect(application, &QObject::destroyed, [] {
    const std::lock_guard<std::mutex> closing(mailboxLock());
    mailbox = nullptr;
  });
}

void handToMainThread(const std::function<void(QObject* mailbox)>& post) {
  const std::lock_guard<std::mutex> held(mailboxLock());
  if (mailbox != nullptr) post(mailbox);
}

QThreadPool& longWaitPool() {
  static QThreadPool* pool = [] {
    auto* made = new QThreadPool;
    // Each wait holds its thread until it ends; waits never queue behind one another.
    made->setMaxThreadCount(64);
    return made;
  }();
  return *pool;
}
