// What framewatch saw of a program's window (its first mapped top-level window), read line by
// line: the sizes it took and its frames, a frame being the first drawing after the window was
// mapped or changed its size by which everything drawn since it was mapped covers it whole.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegion>
#include <QSize>

#include <optional>

class FrameLog {
 public:
  struct Frame {
    long long ns = 0;  // CLOCK_MONOTONIC
    QSize size;
  };

  // Takes one line of framewatch's output; false for a line it does not know.
  bool read(const QByteArray& line);

  bool mapped() const { return window_ != 0; }
  const QList<Frame>& frames() const { return frames_; }
  // Every size the window had once mapped, in order.
  const QList<QSize>& sizes() const { return sizes_; }
  // The first frame drawn at the size the window has now, after its last change of size: the
  // frame a user sees the window settled in.
  std::optional<Frame> settledFrame() const;

 private:
  unsigned window_ = 0;
  QSize size_;
  QRegion drawn_;
  bool covered_ = false;
  QList<Frame> frames_;
  QList<QSize> sizes_;
};
