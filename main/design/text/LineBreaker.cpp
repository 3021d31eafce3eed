#include "main/design/text/LineBreaker.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "main/design/brand/Brand.h"

namespace {

constexpr QChar kLineSeparator(0x2028);

// Lays out `text` (line feeds already turned into line separators) and hands each line's start
// and length to `visit`.
template <typename Visit>
int layOut(const QString& shown, double size, bool bold, double width, Visit visit) {
  QTextLayout layout(shown, Brand::font(size, bold));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int count = 0;
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    visit(line.textStart(), line.textLength());
    ++count;
  }
  layout.endLayout();
  return count;
}

QString forLayout(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), kLineSeparator);
  return shown;
}

}  // namespace

QStringList TextLayoutBreaker::lines(const QString& text, double size, bool bold, double width) const {
  QStringList out;
  if (text.isEmpty()) return out;
  layOut(forLayout(text), size, bold, width, [&](int start, int length) { out << text.mid(start, length); });
  return out;
}

double TextLayoutBreaker::lineHeight(double size, bool bold) {
  return std::ceil(QFontMetricsF(Brand::font(size, bold)).lineSpacing());
}

double TextLayoutBreaker::height(const QString& text, double size, bool bold, double width) {
  const int count = text.isEmpty() ? 1 : layOut(forLayout(text), size, bold, width, [](int, int) {});
  return count * lineHeight(size, bold);
}
