// How a Qt test program ends once its tests ran.
#pragma once

#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

#include "main/platform/threads/SharedPool.h"

// A test may end while a request it started still runs on the pool: let it finish before the
// program's statics go away under it. A request that waits on a test clock nobody moves any more
// never finishes; then the program ends without tearing its statics down.
inline int endTestProgram(int status) {
  if (!sharedPool().waitForDone(20000)) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
