#include "main/screens/kit/RowsScroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "main/design/controls/ThinBar.h"

namespace {

// About three rows.
constexpr int kLeastHeight = 160;

}  // namespace

RowsScroll::RowsScroll(QWidget* parent) : QScrollArea(parent), room_(QWIDGETSIZE_MAX) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new ThinBar);
  setWidgetResizable(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* content = new QWidget;
  // Never squeezed below the rows' own heights: the bar scrolls instead.
  content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  setWidget(content);
  // The card draws the ground; the rows lie on it as they would without the scroll area.
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && widget()->isAncestorOf(now)) keepFocusInView();
  });
}

void RowsScroll::keepFocusInView() {
  // Once the layout has given the rows their room: a focus that comes with the window or a
  // screen, or a resize, finds the rows in passing sizes.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Below the least room the rows are still being laid out.
        if (viewport()->height() < leastHeight()) return;
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && widget()->isAncestorOf(focused)) ensureWidgetVisible(focused, 0, 0);
      },
      Qt::QueuedConnection);
}

int RowsScroll::wholeHeight() const {
  const QWidget* content = widget();
  const int width = std::max(this->width(), content->minimumSizeHint().width());
  const int fitted = content->hasHeightForWidth() ? content->heightForWidth(width) : -1;
  return fitted > 0 ? fitted : content->sizeHint().height();
}

int RowsScroll::leastHeight() const { return std::min(wholeHeight(), kLeastHeight); }

void RowsScroll::setRoom(int height) {
  if (height == room_) return;
  room_ = height;
  updateGeometry();
}

QSize RowsScroll::sizeHint() const { return {widget()->sizeHint().width(), std::min(wholeHeight(), room_)}; }

QSize RowsScroll::minimumSizeHint() const { return {widget()->minimumSizeHint().width(), sizeHint().height()}; }

bool RowsScroll::eventFilter(QObject* watched, QEvent* event) {
  // Rows added, removed or laid out anew change the height the rows ask for.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}

void RowsScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Rows whose text wraps are higher when narrower.
  if (widget()->hasHeightForWidth()) updateGeometry();
  // Less room keeps the row that has the focus in view.
  keepFocusInView();
}
