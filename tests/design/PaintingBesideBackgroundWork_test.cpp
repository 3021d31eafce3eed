// The window keeps painting while every thread of the manager's background work waits (a request
// for an answer that does not come): Qt's raster painting splits a large fill over a thread pool
// and waits for the parts, so it must never be the pool that work of ours holds.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QPainter>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "main/platform/threads/SharedPool.h"
#include "main/state/Background.h"
#include "support/WaitBound.h"

namespace {

// A gate the background work waits at; a watchdog opens it after the tests' bound, so that a
// painting held behind the work ends the test instead of hanging it, and says so.
struct Gate {
  void open() {
    std::lock_guard<std::mutex> lock(mutex);
    opened = true;
    changed.notify_all();
  }
  void pass() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return opened; });
  }
  bool waitOpened(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, bound, [this] { return opened; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool opened = false;
};

TEST(PaintingBesideBackgroundWork, AFillIsDrawnWhileEveryBackgroundThreadWaits) {
  Gate gate;
  std::atomic<int> waiting{0};
  QObject context;
  const int threads = std::max(1, sharedPool().maxThreadCount());
  for (int i = 0; i < threads; ++i) {
    inBackground(
        &context,
        [&] {
          ++waiting;
          gate.pass();
        },
        [] {});
  }
  const auto started = std::chrono::steady_clock::now();
  while (waiting.load() < threads) {
    if (std::chrono::steady_clock::now() - started > testsupport::WaitBound()) {
      gate.open();
      FAIL() << "the background work did not start";
    }
    std::this_thread::yield();
  }

  std::atomic<bool> rescued{false};
  Gate painted;
  std::thread watchdog([&] {
    if (painted.waitOpened(testsupport::WaitBound())) return;
    rescued = true;
    gate.open();
  });

  // A translucent, antialiased shape over a large image: filled in parts, side by side.
  QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 90, 200, 128));
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(3, 3, -3, -3), 40, 40);
  }
  painted.open();
  watchdog.join();
  gate.open();
  EXPECT_FALSE(rescued.load()) << "the painting waited for the background work to end";
  EXPECT_NE(image.pixel(600, 600), qRgb(255, 255, 255));
  ASSERT_TRUE(sharedPool().waitForDone(testsupport::WaitBoundMs()));
}

}  // namespace
