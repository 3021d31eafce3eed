/*
 * Draws the plain pieces other controls are built from: symbols, divider lines and card
 * backgrounds. Each widget keeps its colours as tints or palette members and resolves them against
 * its palette while painting, so no resolved colour is stored. A card also tells its descendants
 * how far they may paint, which they use by finding it with around() and then asking insideFor().
 */
#include "main/design/controls/Glyph.h"

#include <QPainter>
#include <QPainterPath>

#include "main/design/brand/Symbols.h"

Glyph::Glyph(const QString& name, double size, Tint color, double box, QWidget* parent)
    : QWidget(parent), name_(name), size_(size), color_(color), box_(box) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The size is fixed once, here; the later setters change only the name or colour, so they
  // repaint without a new layout.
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
  // A fraction is dropped, so a side of 12.8 gives a widget 12 wide.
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

// The fill covers the whole bounds, while the edge runs half a point further in with a radius
// smaller by the same half. Its stroke of 1 then covers the outermost point and nothing outside
// the bounds.
void paintCardShape(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& edge, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(bounds, radius, radius);
  painter.fillPath(shape, fill);
  QPainterPath inner;
  inner.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
  painter.setPen(QPen(edge, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(inner);
  painter.restore();
}

// Leaves out the one-point edge and shifts the rest into the widget's coordinates. A card of 100
// by 60 with radius 8 gives 98 by 58 with radius 7; for a child at (10, 10) that shape starts at
// (-9, -9). The widget must be the card or lie inside it, as mapTo requires.
QPainterPath Card::insideFor(const QWidget& widget) const {
  QPainterPath inside;
  const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
  inside.addRoundedRect(bounds, radius_ - 1, radius_ - 1);
  return inside.translated(-QPointF(widget.mapTo(this, QPoint(0, 0))));
}

// The search starts at the parent, so a card asked about itself finds an outer card or null, and
// among nested cards the nearest wins.
const Card* Card::around(const QWidget& widget) {
  for (const QWidget* at = widget.parentWidget(); at != nullptr; at = at->parentWidget())
    if (const auto* card = qobject_cast<const Card*>(at)) return card;
  return nullptr;
}

void Card::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  paintCardShape(painter, QRectF(rect()), fill_.on(p), edge_.on(p), radius_);
}
