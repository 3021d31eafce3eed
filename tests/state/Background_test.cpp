// Results of background work coming back while the main thread deletes their context: every pool
// thread hands its result over at the same moment as the context goes. Nothing reaches the gone
// context, nothing is delivered for it, and the program does not crash; a live context gets its
// results.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <thread>

#include "main/state/Background.h"
#include "state/StateWorld.h"
#include "support/WaitBound.h"

using statetest::waitUntil;

namespace {

TEST(Background, ResultsForAContextDeletedAsTheyArriveAreDropped) {
  const int workers = std::max(2, sharedPool().maxThreadCount());
  for (int round = 0; round < 200; ++round) {
    auto* context = new QObject;
    std::atomic<bool> go{false};
    int delivered = 0;
    for (int i = 0; i < workers; ++i) {
      inBackground(
          context,
          [&go] {
            while (!go.load()) std::this_thread::yield();
            return 1;
          },
          [&delivered](int) { ++delivered; });
    }
    go = true;
    delete context;
    ASSERT_TRUE(sharedPool().waitForDone(testsupport::WaitBoundMs()));
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered, 0) << "round " << round;
  }

  QObject alive;
  int delivered = 0;
  for (int i = 0; i < workers; ++i)
    inBackground(
        &alive, [] { return 1; }, [&delivered](int) { ++delivered; });
  EXPECT_TRUE(waitUntil([&] { return delivered == workers; }));
}

}  // namespace
