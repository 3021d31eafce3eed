// Draws a risen button: a soft shadow under it and the button itself moved up.
#pragma once

#include <QGraphicsEffect>
#include <optional>

class LiftEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  explicit LiftEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}
  // 0 at rest, 1 fully risen.
  void setRisen(double risen);
  double risen() const { return risen_; }
  void setRadius(std::optional<double> radius) { radius_ = radius; }
  QRectF boundingRectFor(const QRectF& rect) const override;

 protected:
  void draw(QPainter* painter) override;

 private:
  double risen_ = 0;
  std::optional<double> radius_;
};
