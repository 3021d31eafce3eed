// Test main for code that needs a Qt event loop but no window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  const int status = RUN_ALL_TESTS();
  // A test may end while a request it started still runs on the pool: let it finish before the
  // program's statics go away under it. A request that waits on a test clock nobody moves any more
  // never finishes; then the program ends without tearing its statics down.
  if (!QThreadPool::globalInstance()->waitForDone(20000)) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
