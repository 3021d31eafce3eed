// Background work of the manager state: the work runs off the main thread, touching only what it
// was given, and its result comes back on the context object's thread. When the context is gone by
// then, the result is dropped.
#pragma once

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

// Work that ends soon and waits for no other background work (a service request, a download):
// the shared pool.
template <class Work, class Done>
void inBackground(QObject* context, Work&& work, Done&& done) {
  QtConcurrent::run(std::forward<Work>(work)).then(context, std::forward<Done>(done));
}

// The pool for waits: work that may block for minutes (the browser's callback, an install behind
// the password prompt) or waits for work of the shared pool (an install whose download link
// expired waits for a fresh release). Such work never holds a thread of the shared pool, so
// that pool never waits on itself, even with a single thread.
QThreadPool& longWaitPool();

template <class Work, class Done>
void inLongWait(QObject* context, Work&& work, Done&& done) {
  QtConcurrent::run(&longWaitPool(), std::forward<Work>(work)).then(context, std::forward<Done>(done));
}
