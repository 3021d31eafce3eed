#include "main/design/text/Wrapped.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/PrettyWrap.h"

Wrapped::Wrapped(const QString& text, Look look, QWidget* parent) : QWidget(parent), text_(text), look_(look) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAccessibleName(text_);
}

void Wrapped::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  updateGeometry();
  update();
}

void Wrapped::setColor(const Tint& color) {
  if (color == look_.color) return;
  look_.color = color;
  update();
}

Wrapped::Layout Wrapped::layoutAt(PrettyWrap& wrap, const QString& text, double size, bool bold, double width) {
  const double plainHeight = TextLayoutBreaker::height(text, size, bold, width);
  if (!(width > 0) || !std::isfinite(width)) return {text, width, plainHeight};
  const QStringList variants = PrettyWrap::variants(text);
  const PrettyWrap::Pick pick = wrap.pick(text, variants, size, bold, width);
  const int index = pick.index < variants.size() ? pick.index : 0;
  if (index == 0 && pick.width >= width) return {text, width, plainHeight};
  const double height = TextLayoutBreaker::height(variants[index], size, bold, pick.width);
  // A balanced form that would stand taller than the plain text is not worth it.
  if (height > plainHeight + 0.5) return {text, width, plainHeight};
  return {variants[index], pick.width, height};
}

double Wrapped::cappedHeight(double height) const {
  if (look_.maxLines <= 0) return height;
  return std::min(height, look_.maxLines * TextLayoutBreaker::lineHeight(look_.size, look_.bold));
}

int Wrapped::heightForWidth(int width) const {
  const Layout layout = layoutAt(PrettyWrap::shared(), text_, look_.size, look_.bold, width);
  return static_cast<int>(std::ceil(cappedHeight(layout.height)));
}

QSize Wrapped::sizeHint() const {
  return {static_cast<int>(Brand::textWidth(text_, look_.size, look_.bold)),
          static_cast<int>(TextLayoutBreaker::lineHeight(look_.size, look_.bold))};
}

QSize Wrapped::minimumSizeHint() const {
  return {0, static_cast<int>(TextLayoutBreaker::lineHeight(look_.size, look_.bold))};
}

void Wrapped::paintEvent(QPaintEvent*) {
  const Layout layout = layoutAt(PrettyWrap::shared(), text_, look_.size, look_.bold, width());
  QString shown = layout.shown;
  shown.replace(QLatin1Char('\n'), QChar(0x2028));
  QTextLayout textLayout(shown, Brand::font(look_.size, look_.bold));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
  textLayout.setTextOption(option);
  const double lineHeight = TextLayoutBreaker::lineHeight(look_.size, look_.bold);
  const double limit = cappedHeight(1e9);
  textLayout.beginLayout();
  double y = 0;
  int lineCount = 0;
  for (;;) {
    QTextLine line = textLayout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(layout.width);
    line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
    y += lineHeight;
    ++lineCount;
  }
  textLayout.endLayout();
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(look_.color.on(paletteOf(this)));
  if (look_.maxLines > 0 && lineCount > look_.maxLines) painter.setClipRect(QRectF(0, 0, width(), limit));
  textLayout.draw(&painter, QPointF(0, 0));
}
