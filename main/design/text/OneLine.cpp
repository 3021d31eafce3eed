/*
 * Draws a string on one row, choosing the font size anew at each paint from the width the widget
 * then has. `paintEvent` hands the stored text and look to the static `shownAt`, which settles
 * size and words without touching the widget. The size hints are measured at the full size, so
 * shrinking never feeds back into the layout.
 */
#include "main/design/text/OneLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/text/LineBreaker.h"

OneLine::OneLine(const QString& text, Look look, QWidget* parent) : QWidget(parent), text_(text), look_(look) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  makeOneElement(this);
  setAccessibleName(text_);
}

void OneLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  updateGeometry();
  update();
}

void OneLine::setLook(const Look& look) {
  look_ = look;
  updateGeometry();
  update();
}

void OneLine::setColor(const Tint& color) {
  if (color == look_.color) return;
  // A colour changes no measurement, so unlike the other setters this needs only a repaint.
  look_.color = color;
  update();
}

OneLine::Shown OneLine::shownAt(const QString& text, const Look& look, double width) {
  const auto advance = [&](double size) {
    return QFontMetricsF(Brand::font(size, look.bold, look.mono)).horizontalAdvance(text);
  };
  const double natural = advance(look.size);
  if (natural <= width + 0.01) return {look.size, text};
  // Fonts draw at whole pixel sizes: from the proportional size, step down until the words fit
  // or the smallest size allowed is reached.
  const double smallest = look.size * std::min(1.0, look.fit);
  // With size 13, fit 0.8, a natural width of 100 and 90 available, this tries 11.7, 11.2 and
  // 10.7; the next step, 10.2, is below 10.4, so the loop ends and the smallest size is tried on
  // its own.
  for (double size = look.size * std::max(smallest / look.size, width / natural); size > smallest - 0.01; size -= 0.5) {
    if (size < look.size && advance(size) <= width + 0.01) return {size, text};
  }
  const QFontMetricsF metrics(Brand::font(smallest, look.bold, look.mono));
  if (metrics.horizontalAdvance(text) <= width + 0.01) return {smallest, text};
  return {smallest, metrics.elidedText(text, Qt::ElideRight, width)};
}

QSize OneLine::sizeHint() const {
  const double width = Brand::textWidth(text_, look_.size, look_.bold, look_.mono);
  return {static_cast<int>(width), static_cast<int>(TextLayoutBreaker::lineHeight(look_.size, look_.bold))};
}

// A zero minimum width lets a layout squeeze the widget below its text, which is when shrinking
// and eliding set in.
QSize OneLine::minimumSizeHint() const { return {0, sizeHint().height()}; }

void OneLine::paintEvent(QPaintEvent*) {
  const Shown shown = shownAt(text_, look_, width());
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(Brand::font(shown.size, look_.bold, look_.mono));
  painter.setPen(look_.color.on(paletteOf(this)));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown.words);
}
