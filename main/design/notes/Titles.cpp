/*
 * Lays out a back button with a heading, and paints the product's mark and two-coloured name. The
 * logo is drawn by hand in paintEvent(), while sizeHint() measures the same parts so that a layout
 * reserves room for them. Both ask whether the mark's image exists and use the same gap, so a
 * change to one has to be made in the other.
 */
#include "main/design/notes/Titles.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"

BackTitle::BackTitle(const QString& title, std::function<void()> back, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 6, 20, 0);
  row->setSpacing(4);
  auto* button = new IconButton("chevron.left", {14, &Palette::ink, 32}, lookedUp("Back"));
  // The callback is moved into the connection and lives as long as it. It is called without a
  // check, so callers must pass one that is not empty.
  connect(button, &QAbstractButton::clicked, this, [back = std::move(back)] { back(); });
  row->addWidget(button);
  auto* words = new OneLine(title, {18, true, false, &Palette::ink, 1});
  readAs(words, ReadAs::heading);
  row->addWidget(words, 1);
}

BrandLogo::BrandLogo(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  makeOneElement(this);
  setAccessibleName(QStringLiteral("Tarnwick"));
}

std::pair<QString, QString> BrandLogo::nameHalves() {
  const QString name = QStringLiteral("Tarnwick");
  return {name.left(4), name.mid(4)};
}

QSize BrandLogo::sizeHint() const {
  // Without the image neither the mark nor its gap of 8 is counted, and the name starts at the
  // left edge; with it the name starts at 24 + 8 = 32.
  const double mark = Brand::image(QStringLiteral("LogoMark")) ? markSize + 8 : 0;
  const double name = Brand::textWidth(QStringLiteral("Tarnwick"), nameSize, true);
  return {static_cast<int>(mark + name), static_cast<int>(markSize)};
}

void BrandLogo::paintEvent(QPaintEvent*) {
  const bool dark = paletteOf(this).dark;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  double x = 0;
  if (const auto mark = Brand::image(QStringLiteral("LogoMark"))) {
    painter.drawPixmap(QRectF(0, (height() - markSize) / 2, markSize, markSize), *mark, QRectF(mark->rect()));
    x = markSize + 8;
  }
  const QFont font = Brand::font(nameSize, true);
  painter.setFont(font);
  const auto [first, second] = nameHalves();
  const QFontMetricsF metrics(font);
  const double firstWidth = metrics.horizontalAdvance(first);
  const double secondWidth = metrics.horizontalAdvance(second);
  // The extra 2 gives the text some slack, since drawText() clips to its rectangle.
  const QRectF line(x, 0, firstWidth + secondWidth + 2, height());
  painter.setPen(dark ? QColor(Qt::white) : Palette::c(Palette::light.ink));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, first);
  // The gradient is in the widget's coordinates, not the text's: it has to start where the second
  // half starts, or the letters would show only part of its range.
  QLinearGradient gradient(QPointF(x + firstWidth, 0), QPointF(x + firstWidth + secondWidth, 0));
  gradient.setColorAt(0, Palette::c(dark ? 0x7088FA : 0x3A52F4));
  gradient.setColorAt(1, Palette::c(dark ? 0xA184FA : 0x6748EF));
  painter.setPen(QPen(QBrush(gradient), 1));
  painter.drawText(line.adjusted(firstWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, second);
}
