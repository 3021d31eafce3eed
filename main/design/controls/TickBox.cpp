#include "main/design/controls/TickBox.h"

#include <QPainter>
#include <QPainterPath>

#include "main/design/controls/OuterRing.h"
#include "main/design/palette/Palette.h"

namespace {
constexpr int kSide = 16;
constexpr double kRadius = 3.5;
}  // namespace

TickBox::TickBox(QWidget* parent) : QCheckBox(parent) {
  setFixedSize(kSide, kSide);
  setFocusPolicy(Qt::TabFocus);
}

QSize TickBox::sizeHint() const { return {kSide, kSide}; }

void TickBox::focusInEvent(QFocusEvent* event) {
  QCheckBox::focusInEvent(event);
  showOuterRing(this);
}

bool TickBox::hitButton(const QPoint& position) const { return rect().contains(position); }

void TickBox::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  const bool enabled = isEnabled();
  const bool on = isChecked();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Off: the field with its edge; on: the accent. A box that cannot be changed is flat, in the
  // fill and outline of a disabled button, and its tick in the disabled words colour.
  QColor fill = Palette::c(p.field);
  QColor edge = Palette::c(p.fieldEdge);
  QColor tick = Palette::c(p.onAccent);
  if (!enabled) {
    fill = Palette::c(p.disabled);
    edge = Palette::c(p.disabledEdge);
    tick = Palette::c(p.disabledWords);
  } else if (on) {
    fill = Palette::c(isDown() ? p.accentDown : p.accent);
    edge = fill;
  }
  painter.setPen(QPen(edge, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, kRadius, kRadius);
  if (!on) return;
  QPainterPath mark;
  mark.moveTo(4.5, 8.5);
  mark.lineTo(7, 11);
  mark.lineTo(11.5, 5.5);
  painter.setPen(QPen(tick, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(mark);
}
