/*
 * Builds a page as one column of widgets and turns it into an image. The constructor fixes
 * appearance and width, and each add appends to the column. Saving comes last, since it measures
 * what has been added by then.
 */
#include "tools/screenshots/Sheet.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "main/design/brand/Brand.h"
#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/OneLine.h"

Sheet::Sheet(bool dark, int width) : column_(new QVBoxLayout(this)), dark_(dark) {
  carryPalette(this, dark);
  setFixedWidth(width);
  column_->setContentsMargins(12, 12, 12, 12);
  column_->setSpacing(6);
}

void Sheet::add(const QString& caption, QWidget* widget) {
  column_->addSpacing(6);
  column_->addWidget(new OneLine(caption, {10, true, false, &Palette::secondary, 1}));
  add(widget);
}

void Sheet::add(QWidget* widget) { column_->addWidget(widget); }

bool Sheet::save(const QString& path) {
  QApplication::setPalette(applicationPaletteFor(dark_));
  column_->activate();
  // The width is fixed, so the height must follow from it: wrapped text needs more lines in less
  // width.
  resize(width(), column_->totalHeightForWidth(width()));
  show();
  QApplication::processEvents();
  const bool ok = grab().save(path);
  hide();
  return ok;
}

void Sheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Brand::windowGround(dark_));
}
