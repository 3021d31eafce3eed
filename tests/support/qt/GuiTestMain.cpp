// Test main for widgets: an offscreen application unless a display platform is named.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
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
