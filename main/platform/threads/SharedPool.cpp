/*
 * One heap pool, never deleted, so no static destructor waits on its threads.
 */
#include "main/platform/threads/SharedPool.h"

#include <QThreadPool>

QThreadPool& sharedPool() {
  static QThreadPool* const pool = new QThreadPool;
  return *pool;
}
