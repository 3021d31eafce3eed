/*
 * Focus helpers the controls share: the ring and its colour, the hold on focus while switched off,
 * and Return as a click. They keep no state of their own; a control calls each from its matching
 * paint, key or focus handler.
 */
#include "main/design/controls/FocusRing.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "main/design/palette/Palette.h"

namespace {

constexpr double kRingWidth = 2;

}  // namespace

QColor focusRingColour(const Palette& p) { return Palette::c(p.accent); }

void paintFocusRing(QPainter& painter, const QRectF& outline, double radius, const QColor& colour) {
  const double half = kRingWidth / 2;
  // A pen straddles its path, so the path moves in by half the pen's width: 1 for a ring 2 wide,
  // which puts the stroke's outer edge exactly on the outline.
  const QRectF line = outline.adjusted(half, half, -half, -half);
  if (line.width() <= 0 || line.height() <= 0) return;
  const double corner = std::clamp(radius - half, 0.0, std::min(line.width(), line.height()) / 2);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, kRingWidth));
  painter.drawRoundedRect(line, corner, corner);
  painter.restore();
}

bool holdsFocusWhileOff(const QWidget& control) { return !control.isEnabled() && control.hasFocus(); }

bool pressOnReturn(QAbstractButton* button, QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  // Enter on the number pad carries the keypad modifier, so that one is let through; with Ctrl,
  // Shift or another modifier the key is left to the caller.
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  // A repeat, or a press on a disabled button, clicks nothing but is still taken, so it goes no
  // further.
  if (!event->isAutoRepeat() && button->isEnabled()) button->click();
  event->accept();
  return true;
}
