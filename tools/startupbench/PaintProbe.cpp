/*
 * Reports when an application first shows a frame, by watching its events as they are delivered.
 * The first qualifying event prints a monotonic time and starts a single timer, which prints the
 * caller's details after the settle delay.
 */
#include "tools/startupbench/PaintProbe.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

#include "tests/support/qt/OffscreenNotes.h"

PaintProbe::PaintProbe(int& argc, char** argv, std::function<QString()> details, std::chrono::milliseconds settle)
    : QApplication(argc, argv), details_(std::move(details)), settle_(settle) {
  quietOffscreenWindowNotes();
}

bool PaintProbe::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool result = QApplication::notify(receiver, event);
  // A window's frame is drawn and flushed when its expose or update request has been handled.
  if (!painted_ && (type == QEvent::Expose || type == QEvent::UpdateRequest)) {
    const auto* window = qobject_cast<QWindow*>(receiver);
    // Update requests also reach widgets, which fail the cast above.
    if (window != nullptr && window->isExposed() && window->isVisible()) painted();
  }
  return result;
}

void PaintProbe::painted() {
  painted_ = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The same clock as framewatch's lines, so the two times can be compared.
  std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  QTimer::singleShot(settle_, this, [this] {
    std::printf("idle %s\n", details_ ? qPrintable(details_()) : "");
    std::fflush(stdout);
  });
}
