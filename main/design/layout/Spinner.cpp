/*
 * Draws eight spokes whose opacity steps round the circle, and moves the pattern on by one spoke
 * at each timer tick. The timer runs between show and hide, so a hidden spinner causes no
 * repaints; the reduced-motion setting is read at each show.
 */
#include "main/design/layout/Spinner.h"

#include <QPainter>
#include <cmath>

#include "main/design/controls/Motion.h"
#include "main/design/palette/Palette.h"

namespace {
constexpr int kSpokes = 8;
}

Spinner::Spinner(double side, QWidget* parent) : QWidget(parent), side_(side) {
  setFixedSize(static_cast<int>(std::ceil(side_)), static_cast<int>(std::ceil(side_)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Eight steps of 90 ms make a full turn in 720 ms.
  timer_.setInterval(90);
  connect(&timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % kSpokes;
    update();
  });
}

void Spinner::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!reduceMotion()) timer_.start();
}

void Spinner::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

void Spinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = Palette::c(paletteOf(this).secondary);
  const QPointF centre = QRectF(rect()).center();
  const double outer = side_ * 0.5;
  const double inner = side_ * 0.25;
  QPen pen(ink, std::max(1.2, side_ / 9.0), Qt::SolidLine, Qt::RoundCap);
  for (int i = 0; i < kSpokes; ++i) {
    QColor spoke = ink;
    // Opacity runs from 0.25 to 1. At step 0 spoke 0 has 0.25 and spoke 7 has 1; at step 1 spoke 0
    // has 1 and spoke 1 has 0.25.
    spoke.setAlphaF(0.25 + 0.75 * ((kSpokes + i - step_) % kSpokes) / double(kSpokes - 1));
    pen.setColor(spoke);
    painter.setPen(pen);
    const double angle = -2 * M_PI * i / kSpokes - M_PI / 2;
    const QPointF direction(std::cos(angle), std::sin(angle));
    // Half the pen's width is taken off the outer end so that the round cap stays inside the
    // square.
    painter.drawLine(centre + direction * inner, centre + direction * (outer - pen.widthF() / 2));
  }
}
