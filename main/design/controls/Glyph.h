// A named symbol in a colour; centred in a `box` × `box` square when box > 0.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

class QPainter;

#include "main/design/palette/Tint.h"

class Glyph : public QWidget {
  Q_OBJECT
 public:
  Glyph(const QString& name, double size = 12, Tint color = &Palette::ink, double box = 0, QWidget* parent = nullptr);
  void setName(const QString& name);
  void setColor(const Tint& color);
  const QString& name() const { return name_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  double size_;
  Tint color_;
  double box_;
};

// A one-point rule in the divider colour, as wide as it is given.
class Divider1 : public QWidget {
  Q_OBJECT
 public:
  explicit Divider1(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A rounded rectangle filled and edged with one point inside its bounds.
void paintCardShape(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& edge, double radius);

// A card background behind whatever the widget holds: a rounded rectangle filled and edged
// with one point.
class Card : public QWidget {
  Q_OBJECT
 public:
  explicit Card(Tint fill = &Palette::card, Tint edge = &Palette::cardEdge, double radius = 8,
                QWidget* parent = nullptr);
  // The inside of its rounded outline, in the coordinates of `widget` (the card or one inside it):
  // what a child drawing a fill of its own keeps within.
  QPainterPath insideFor(const QWidget& widget) const;
  // The card `widget` lies in, if any.
  static const Card* around(const QWidget& widget);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Tint fill_;
  Tint edge_;
  double radius_;
};
