// What both measured programs share: an application that notes the end of its first painted
// frame and, a while later, that it has settled. It writes to standard output
//   painted <CLOCK_MONOTONIC nanoseconds>     once the first window frame was drawn and flushed
//   idle <details>                            `settle` after that
// so the bench reads both programs the same way.
#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

class PaintProbe : public QApplication {
 public:
  // `details` gives the text after "idle" (what the program shows then).
  PaintProbe(int& argc, char** argv, std::function<QString()> details = {},
             std::chrono::milliseconds settle = std::chrono::milliseconds(2000));

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void painted();

  std::function<QString()> details_;
  std::chrono::milliseconds settle_;
  bool painted_ = false;
};
