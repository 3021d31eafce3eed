/*
 * Draws wrapped text and answers how tall it stands at a given width. Sizing and painting both go
 * through layoutFor, so the height promised to the parent layout and the lines drawn come from the
 * same wrapped form. Two texts are kept in step: text_ as given, used for the accessible name and
 * the size hint, and laid_ with its held breaks, used for layout and drawing. Layouts are worked
 * out afresh on each request, so a change of text or look needs no invalidation here beyond the
 * widget updates.
 */
#include "main/design/text/Wrapped.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/PrettyWrap.h"

Wrapped::Wrapped(const QString& text, Look look, QWidget* parent)
    : QWidget(parent), text_(text), laid_(heldBreaks(text)), look_(look) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  makeOneElement(this);
  setAccessibleName(text_);
}

// Both text_ and laid_ have to change together, or the spoken and drawn words would differ. A new
// text may need another height, hence updateGeometry besides the repaint; setColor needs the
// repaint alone.
void Wrapped::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  laid_ = heldBreaks(text);
  setAccessibleName(text_);
  updateGeometry();
  update();
}

void Wrapped::setColor(const Tint& color) {
  if (color == look_.color) return;
  look_.color = color;
  update();
}

Wrapped::Layout Wrapped::layoutAt(PrettyWrap& wrap, const QString& text, double size, bool bold, double width,
                                  int maxLines) {
  const double plainHeight = TextLayoutBreaker::height(text, size, bold, width);
  if (!(width > 0) || !std::isfinite(width)) return {text, width, plainHeight};
  // A text the cap cuts anyway stays as plain wrapping lays it out: a narrower form would push
  // more of it past the cap.
  if (maxLines > 0 && plainHeight > maxLines * TextLayoutBreaker::lineHeight(size, bold) + 0.5)
    return {text, width, plainHeight};
  const QStringList variants = PrettyWrap::variants(text);
  const PrettyWrap::Pick pick = wrap.pick(text, variants, size, bold, width);
  // An index past the list falls back to the first variant. That one may still come with a
  // narrower width, so it goes on to the height check below.
  const int index = pick.index < variants.size() ? pick.index : 0;
  if (index == 0 && pick.width >= width) return {text, width, plainHeight};
  const double height = TextLayoutBreaker::height(variants[index], size, bold, pick.width);
  // A balanced form that would stand taller than the plain text is not worth it.
  if (height > plainHeight + 0.5) return {text, width, plainHeight};
  return {variants[index], pick.width, height};
}

Wrapped::Layout Wrapped::layoutFor(int width) const {
  if (look_.plain)
    return {laid_, static_cast<double>(width), TextLayoutBreaker::height(laid_, look_.size, look_.bold, width)};
  return layoutAt(PrettyWrap::shared(), laid_, look_.size, look_.bold, width, look_.maxLines);
}

double Wrapped::cappedHeight(double height) const {
  if (look_.maxLines <= 0) return height;
  return std::min(height, look_.maxLines * lineHeight());
}

int Wrapped::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const Layout layout = layoutFor(width - margins.left() - margins.right());
  return static_cast<int>(std::ceil(cappedHeight(layout.height))) + margins.top() + margins.bottom();
}

// Asks for the whole text on one line; a narrower widget gets its real height from heightForWidth.
QSize Wrapped::sizeHint() const {
  const QMargins margins = contentsMargins();
  return QSize(static_cast<int>(std::ceil(Brand::textWidth(text_, look_.size, look_.bold))),
               static_cast<int>(lineHeight())) +
         QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize Wrapped::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  return {margins.left() + margins.right(), static_cast<int>(lineHeight()) + margins.top() + margins.bottom()};
}

double Wrapped::lineHeight() const { return TextLayoutBreaker::lineHeight(look_.size, look_.bold); }

QStringList Wrapped::shownLines() const {
  const Layout layout = layoutFor(contentsRect().width());
  return linesAt(layout.shown, look_.size, look_.bold, layout.width, look_.maxLines);
}

QStringList Wrapped::linesAt(const QString& shown, double size, bool bold, double lineWidth, int maxLines) {
  QString text = shown;
  // QTextLayout breaks lines at U+2028, not at a newline. The swap is one character for one, so
  // the line offsets stay valid in text.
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
    // With maxLines 3 this holds once two lines are stored, so the third takes all that remains.
    // Its forced breaks become spaces, because it is drawn as a single line.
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
  const QStringList lines = shownLines();
  const QFont font = Brand::font(look_.size, look_.bold);
  const QFontMetricsF metrics(font);
  const double height = lineHeight();
  const QRect box = contentsRect();
  // Lines end at the right edge when they end at the trailing edge of a left-to-right text, or
  // start at the leading edge of a right-to-left one.
  const bool toRight = (layoutDirection() == Qt::RightToLeft) != look_.trailing;
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(look_.color.on(paletteOf(this)));
  double top = box.top();
  for (const QString& line : lines) {
    const double x = toRight ? box.left() + box.width() - metrics.horizontalAdvance(line) : box.left();
    // drawText takes the baseline: the font's height is centred in the line, then its ascent
    // added. With a line of 20, a font height of 16 and an ascent of 12, the baseline lies 14
    // below the line's top.
    painter.drawText(QPointF(x, top + (height - metrics.height()) / 2 + metrics.ascent()), line);
    top += height;
  }
}
