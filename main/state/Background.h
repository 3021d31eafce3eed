// Background work of the manager state: the work runs off the main thread, touching only what it
// was given, and its result comes back on the context object's thread. When the context is gone by
// then, the result is dropped.
#pragma once

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

// Work that ends soon (a service request, a download, an install): the shared pool.
template <class Work, class Done>
void inBackground(QObject* context, Work&& work, Done&& done) {
  QtConcurrent::run(std::forward<Work>(work)).then(context, std::forward<Done>(done));
}

// The pool for waits that may block for minutes (the browser's callback), so they never hold a
// thread of the shared pool.
QThreadPool& longWaitPool();

template <class Work, class Done>
void inLongWait(QObject* context, Work&& work, Done&& done) {
  QtConcurrent::run(&longWaitPool(), std::forward<Work>(work)).then(context, std::forward<Done>(done));
}
