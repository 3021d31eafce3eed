// The small activity indicator: a turning arc, `side` points square; still when motion is reduced.
#pragma once

#include <QTimer>
#include <QWidget>

class Spinner : public QWidget {
  Q_OBJECT
 public:
  explicit Spinner(double side = 14, QWidget* parent = nullptr);
  double side() const { return side_; }
  bool turning() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  double side_;
  int step_ = 0;
  QTimer timer_;
};
