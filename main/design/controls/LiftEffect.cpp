/*
 * Paints a widget lifted off its place, with a shadow below it, by a fraction that the owner sets
 * from 0 to 1. At rest the source is drawn directly; otherwise the shadow goes down first and a
 * pixmap of the source is drawn over it, moved up.
 */
#include "main/design/controls/LiftEffect.h"

#include <QPainter>

#include "main/design/brand/Brand.h"
#include "main/design/controls/ButtonStyle.h"

void LiftEffect::setRisen(double risen) {
  if (risen == risen_) return;
  risen_ = risen;
  update();
}

// Room for the fully risen state, whatever risen_ is now, so the bounds stay the same while the
// lift is animated and neither shadow nor button is cut off.
QRectF LiftEffect::boundingRectFor(const QRectF& rect) const {
  return rect.adjusted(-Brand::buttonLiftShadowBlur / 2, -Brand::buttonLift, Brand::buttonLiftShadowBlur / 2,
                       Brand::buttonLiftShadowY + Brand::buttonLiftShadowBlur / 2);
}

void LiftEffect::draw(QPainter* painter) {
  if (risen_ <= 0) {
    drawSource(painter);
    return;
  }
  QPoint offset;
  const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
  // The shadow of the button's shape inset by 8, moved down 8 and blurred by 8: layers from
  // the inset shape outwards, each a little more transparent.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const QRectF shadowRect = bounds.translated(0, Brand::buttonLiftShadowY);
  const int steps = 8;
  // Nine layers overlap, so the shadow builds up towards the middle. At i = 8 the inset is 0 and
  // the weight 1/9; at i = 0 the inset is 8 and the weight 1. Divided by 4, a full lift scales the
  // shadow's alpha by 1/36 up to 1/4.
  for (int i = steps; i >= 0; --i) {
    QColor colour = Brand::buttonLiftShadow();
    colour.setAlphaF(colour.alphaF() * risen_ * (1.0 - i / double(steps + 1)) / 4.0);
    const double inset = 8.0 - i;
    painter->fillPath(ButtonShape{radius_, inset}.path(shadowRect.adjusted(0, 0, 0, 0)), colour);
  }
  painter->restore();
  painter->drawPixmap(QPointF(offset) - QPointF(0, Brand::buttonLift * risen_), pixmap);
}
