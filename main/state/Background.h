// Background work of the manager state: the work runs off the main thread, touching only what it
// was given, and its result comes back on the main thread, where the context object lives. When
// the context is gone by then, the result is dropped.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>

#include <type_traits>
#include <utility>

#include "main/platform/threads/HandOff.h"
#include "main/platform/threads/SharedPool.h"

// The application object, on the main thread, takes the results. Work may end after the
// application has gone (a wait on the long-wait pool, which nothing waits for at the end): `post`
// runs with the application object while it takes results, under a lock its end waits for, and
// not at all once it has gone.
void openMainThreadMailbox();
void handToMainThread(const std::function<void(QObject* mailbox)>& post);

// The work on one of the pool's threads, then done with its result on the main thread while the
// context (a main-thread object) still exists. The pool's thread posts the result to the
// application object, and the context is looked at on the main thread only: the main thread may
// delete the context at any moment, and a pool thread that looked at it or posted to it meanwhile
// would reach an object half torn down. Nothing but our own callables crosses threads. The work
// catches what it expects: an exception leaving it ends the program.
template <class Work, class Done>
void inPool(QThreadPool* pool, QObject* context, Work&& work, Done&& done) {
  using Result = std::invoke_result_t<std::decay_t<Work>&>;
  openMainThreadMailbox();
  const HandOff handOff;
  QPointer<QObject> target(context);
  pool->start(handedOver(handOff, [handOff, target, work = std::forward<Work>(work),
                                   done = std::forward<Done>(done)]() mutable {
    if constexpr (std::is_void_v<Result>) {
      work();
      handToMainThread([&](QObject* mailbox) {
        QMetaObject::invokeMethod(mailbox,
                                  handedOver(handOff,
                                             [target, done = std::move(done)]() mutable {
                                               if (target) done();
                                             }),
                                  Qt::QueuedConnection);
      });
    } else {
      auto answer = work();
      handToMainThread([&](QObject* mailbox) {
        QMetaObject::invokeMethod(mailbox,
                                  handedOver(handOff,
                                             [target, done = std::move(done), result = std::move(answer)]() mutable {
                                               if (target) done(std::as_const(result));
                                             }),
                                  Qt::QueuedConnection);
      });
    }
  }));
}

// Work that ends soon and waits for no other background work (a service request, a download):
// the shared pool.
template <class Work, class Done>
void inBackground(QObject* context, Work&& work, Done&& done) {
  inPool(&sharedPool(), context, std::forward<Work>(work), std::forward<Done>(done));
}

// The pool for waits: work that may block for minutes (the browser's callback, an install behind
// the password prompt) or waits for work of the shared pool (an install whose download link
// expired waits for a fresh release). Such work never holds a thread of the shared pool, so
// that pool never waits on itself, even with a single thread.
QThreadPool& longWaitPool();

template <class Work, class Done>
void inLongWait(QObject* context, Work&& work, Done&& done) {
  inPool(&longWaitPool(), context, std::forward<Work>(work), std::forward<Done>(done));
}
