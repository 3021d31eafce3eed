#include "tools/startupbench/FrameLog.h"

#include <QList>

bool FrameLog::read(const QByteArray& line) {
  const QList<QByteArray> words = line.trimmed().split(' ');
  if (words.size() < 4) return words.value(0) == "ready";
  const QByteArray& kind = words[0];
  const long long ns = words[1].toLongLong();
  const unsigned window = words[2].toUInt();
  const auto size = [](const QByteArray& word) {
    const QList<QByteArray> sides = word.split('x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
  };
  if (kind == "map") {
    if (window_ != 0) return true;  // a second window (a menu, a tool tip) is not the program's window
    window_ = window;
    size_ = size(words[3]);
    sizes_.append(size_);
    return true;
  }
  if (window != window_) return kind == "size" || kind == "drawn";
  if (kind == "size") {
    // What was drawn stays on the screen; a window grown has its new part still to draw, and
    // the frame it settles in is the next one drawn either way.
    size_ = size(words[3]);
    sizes_.append(size_);
    covered_ = false;
    return true;
  }
  if (kind == "drawn" && words.size() == 5) {
    const QList<QByteArray> at = words[3].split(',');
    const QSize area = size(words[4]);
    drawn_ += QRect(at.value(0).toInt(), at.value(1).toInt(), area.width(), area.height());
    if (!covered_ && QRegion(QRect(QPoint(0, 0), size_)).subtracted(drawn_).isEmpty()) {
      covered_ = true;
      frames_.append({ns, size_});
    }
    return true;
  }
  return false;
}

std::optional<FrameLog::Frame> FrameLog::settledFrame() const {
  if (frames_.isEmpty() || !covered_) return std::nullopt;
  // The last covered frame is at the present size; the first one after the last change is it.
  return frames_.last();
}
