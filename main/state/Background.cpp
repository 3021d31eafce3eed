#include "main/state/Background.h"

QThreadPool& longWaitPool() {
  static QThreadPool* pool = [] {
    auto* made = new QThreadPool;
    // Each wait holds its thread until it ends; waits never queue behind one another.
    made->setMaxThreadCount(64);
    return made;
  }();
  return *pool;
}
