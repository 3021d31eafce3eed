// Test main for code that needs a Qt event loop but no window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  const int status = RUN_ALL_TESTS();
  // A test may end while a request it started still runs on the pool: let it finish before the
  // program's statics go away under it.
  QThreadPool::globalInstance()->waitForDone();
  return status;
}
