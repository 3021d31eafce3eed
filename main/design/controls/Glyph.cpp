#include "main/design/controls/Glyph.h"

#include <QPainter>
#include <QPainterPath>

#include "main/design/brand/Symbols.h"

Glyph::Glyph(const QString& name, double size, Tint color, double box, QWidget* parent)
    : QWidget(parent), name_(name), size_(size), color_(color), box_(box) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(sizeHint());
}

void Glyph::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  update();
}

void Glyph::setColor(const Tint& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

QSize Glyph::sizeHint() const {
  const int side = static_cast<int>(box_ > 0 ? box_ : Symbols::side(size_));
  return {side, side};
}

void Glyph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Symbols::paint(painter, name_, size_, color_.on(paletteOf(this)), rect());
}

Divider1::Divider1(QWidget* parent) : QWidget(parent) {
  setFixedHeight(1);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Divider1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::c(paletteOf(this).divider));
}

Card::Card(Tint fill, Tint edge, double radius, QWidget* parent)
    : QWidget(parent), fill_(fill), edge_(edge), radius_(radius) {}

void Card::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF outer = QRectF(rect());
  QPainterPath shape;
  shape.addRoundedRect(outer, radius_, radius_);
  painter.fillPath(shape, fill_.on(p));
  QPainterPath edge;
  edge.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius_ - 0.5, radius_ - 0.5);
  painter.setPen(QPen(edge_.on(p), 1));
  painter.drawPath(edge);
}
