/*
 * Draws a program's icon: setFile settles which icon to use, paintEvent falls back to the tile,
 * and both setters repaint only on a change.
 */
#include "main/design/controls/AppIcon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include "main/design/brand/Brand.h"
#include "main/design/palette/Palette.h"

AppIcon::AppIcon(const QString& file, QWidget* parent) : QWidget(parent) {
  setFixedSize(32, 32);
  setFile(file);
}

void AppIcon::setFile(const QString& file) {
  // Each refresh hands the file again: look it up only when it changed.
  if (file_ == file) return;
  // file_ starts without a value, so the constructor's call gets past the comparison even with an
  // empty name and the theme's icon is still looked up.
  file_ = file;
  icon_ = QIcon();
  if (!file.isEmpty() && QFile::exists(file)) icon_ = QIcon(file);
  if (icon_.isNull()) icon_ = QIcon::fromTheme(QStringLiteral("application-x-executable"));
  update();
}

void AppIcon::setFaded(bool faded) {
  if (faded == faded_) return;
  faded_ = faded;
  update();
}

void AppIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(faded_ ? 0.5 : 1.0);
  // An icon can be non-null and still offer no sizes. Without the second test such an icon would
  // leave the square empty.
  if (!icon_.isNull() && !icon_.availableSizes().isEmpty()) {
    icon_.paint(&painter, rect());
    return;
  }
  const Palette& p = paletteOf(this);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
  painter.fillPath(tile, Palette::c(p.tile));
  painter.setPen(Palette::c(p.accentWords));
  painter.setFont(Brand::font(12, true));
  painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Ai"));
}
