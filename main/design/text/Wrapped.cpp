#include "main/design/text/Wrapped.h"

#include <QFontMetricsF>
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

QStringList Wrapped::linesAt(const QString& shown, double size, bool bold, double lineWidth, int maxLines) {
  QString text = shown;
  text.replace(QLatin1Char('\n'), QChar(0x2028));
  const QFont font = Brand::font(size, bold);
  QTextLayout textLayout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  textLayout.setTextOption(option);
  QStringList lines;
  textLayout.beginLayout();
  for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
    line.setLineWidth(lineWidth);
    if (maxLines > 0 && lines.size() == maxLines - 1) {
      // The last line there is room for takes the rest of the text, cut with an ellipsis when it is longer.
      QString rest = text.mid(line.textStart());
      rest.replace(QChar(0x2028), QLatin1Char(' '));
      lines.append(QFontMetricsF(font).elidedText(rest.trimmed(), Qt::ElideRight, lineWidth));
      break;
    }
    lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
  }
  textLayout.endLayout();
  return lines;
}

void Wrapped::paintEvent(QPaintEvent*) {
  const Layout layout = layoutAt(PrettyWrap::shared(), text_, look_.size, look_.bold, width());
  const QStringList lines = linesAt(layout.shown, look_.size, look_.bold, layout.width, look_.maxLines);
  const QFont font = Brand::font(look_.size, look_.bold);
  const QFontMetricsF metrics(font);
  const double lineHeight = TextLayoutBreaker::lineHeight(look_.size, look_.bold);
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(look_.color.on(paletteOf(this)));
  double top = 0;
  for (const QString& line : lines) {
    const double x = rightToLeft ? width() - metrics.horizontalAdvance(line) : 0;
    painter.drawText(QPointF(x, top + (lineHeight - metrics.height()) / 2 + metrics.ascent()), line);
    top += lineHeight;
  }
}
