#include "main/design/text/LineBreaker.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <utility>

#include "main/design/brand/Brand.h"

namespace {

constexpr QChar kLineSeparator(0x2028);

// Where each line starts in the text and how long it is.
using Spans = QList<std::pair<int, int>>;

// Lays out `shown` (line feeds already turned into line separators) at that width.
Spans layOut(const QString& shown, double size, bool bold, double width) {
  QTextLayout layout(shown, Brand::font(size, bold));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  Spans spans;
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    spans.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  return spans;
}

QString forLayout(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), kLineSeparator);
  return shown;
}

// The text's lines at that width. Layouts ask for the same few texts at the same few widths many
// times over while a screen is built and drawn, and each answer lays the text out anew: answers
// are kept per text, font and width, as the text widths are.
Spans spansOf(const QString& text, double size, bool bold, double width) {
  thread_local QHash<QString, Spans> known;
  const QString key = text + QChar(0) + Brand::fontKey(size, bold) + QChar(0) + QString::number(width, 'g', 17);
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  if (known.size() >= 4096) known.clear();
  const Spans spans = layOut(forLayout(text), size, bold, width);
  known.insert(key, spans);
  return spans;
}

}  // namespace

QStringList TextLayoutBreaker::lines(const QString& text, double size, bool bold, double width) const {
  QStringList out;
  if (text.isEmpty()) return out;
  for (const auto& [start, length] : spansOf(text, size, bold, width)) out << text.mid(start, length);
  return out;
}

double TextLayoutBreaker::lineHeight(double size, bool bold) {
  return std::ceil(QFontMetricsF(Brand::font(size, bold)).lineSpacing());
}

double TextLayoutBreaker::height(const QString& text, double size, bool bold, double width) {
  const qsizetype count = text.isEmpty() ? 1 : spansOf(text, size, bold, width).size();
  return static_cast<double>(count) * lineHeight(size, bold);
}
