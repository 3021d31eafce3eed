/*
 * Keeps QScrollBar's own behaviour and replaces its drawing: the style is asked for the handle's
 * rectangle, and a narrower rounded shape is painted inside it.
 */
#include "main/design/controls/ThinBar.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

#include <algorithm>

#include "main/design/palette/Palette.h"

namespace {

constexpr int kBarWidth = 10;
constexpr double kHandleWidth = 6;

}  // namespace

ThinBar::ThinBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize ThinBar::sizeHint() const { return {kBarWidth, QScrollBar::sizeHint().height()}; }

void ThinBar::paintEvent(QPaintEvent*) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  if (handle.isEmpty()) return;
  const Palette& colours = paletteOf(this);
  const bool strong = isSliderDown() || underMouse();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // In a bar 10 wide the handle spans 2 to 8. It is inset by 2 at top and bottom, so a handle 40
  // high is drawn 36 high, with a floor of 12 for short ones.
  const QRectF shape((width() - kHandleWidth) / 2, handle.top() + 2, kHandleWidth, std::max(handle.height() - 4, 12));
  QPainterPath path;
  path.addRoundedRect(shape, kHandleWidth / 2, kHandleWidth / 2);
  painter.fillPath(path, Palette::c(colours.secondary, strong ? 0.75 : 0.45));
}
