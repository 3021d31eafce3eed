// Background work of the manager state: the work runs off the main thread, touching only what it
// was given, and its result comes back on the context object's thread. When the context is gone by
// then, the result is dropped.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

#include "main/platform/threads/HandOff.h"

// The work on one of the pool's threads, then done with its result on the context's thread. The
// result is posted to the context from the pool's thread, so only our own callables cross threads.
template <class Work, class Done>
void inPool(QThreadPool* pool, QObject* context, Work&& work, Done&& done) {
  using Result = std::invoke_result_t<std::decay_t<Work>&>;
  const HandOff handOff;
  auto future = QtConcurrent::run(pool, handedOver(handOff, std::forward<Work>(work)));
  QPointer<QObject> target(context);
  if constexpr (std::is_void_v<Result>) {
    future.then(handedOver(handOff, [handOff, target, done = std::forward<Done>(done)]() mutable {
      QMetaObject::invokeMethod(target, handedOver(handOff, std::move(done)), Qt::QueuedConnection);
    }));
  } else {
    future.then(handedOver<Result>(handOff, [handOff, target, done = std::forward<Done>(done)](Result result) mutable {
      QMetaObject::invokeMethod(
          target,
          handedOver(handOff, [done = std::move(done), result = std::move(result)]() mutable { done(result); }),
          Qt::QueuedConnection);
    }));
  }
}

// Work that ends soon and waits for no other background work (a service request, a download):
// the shared pool.
template <class Work, class Done>
void inBackground(QObject* context, Work&& work, Done&& done) {
  inPool(QThreadPool::globalInstance(), context, std::forward<Work>(work), std::forward<Done>(done));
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
