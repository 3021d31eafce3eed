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

// The column the rows lie in. Never squeezed below the rows' heights: rows whose height follows
// their width are measured at it (the scroll area asks heightForWidth), the others keep their
// hinted heights; never held to the taller height one-line hints of wrapping rows add up to
// either. The bar scrolls only what does not fit.
class RowsColumn : public QWidget {
 public:
  QSize minimumSizeHint() const override {
    QSize least = QWidget::minimumSizeHint();
    if (!hasHeightForWidth()) least.setHeight(sizeHint().height());
    return least;
  }
};

}  // namespace

RowsScroll::RowsScroll(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new ThinBar);
  setWidgetResizable(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* content = new RowsColumn;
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
        if (viewport()->height() < leastHeight(width())) return;
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && widget()->isAncestorOf(focused)) ensureWidgetVisible(focused, 0, 0);
      },
      Qt::QueuedConnection);
}

int RowsScroll::wholeHeight(int width) const {
  const QWidget* content = widget();
  const int at = std::max(width, content->minimumSizeHint().width());
  const int fitted = content->hasHeightForWidth() ? content->heightForWidth(at) : -1;
  return fitted > 0 ? fitted : content->sizeHint().height();
}

int RowsScroll::leastHeight(int width) const { return std::min(wholeHeight(width), kLeastHeight); }

void RowsScroll::setShortBy(int pixels) {
  pixels = std::max(pixels, 0);
  if (pixels == shortBy_) return;
  shortBy_ = pixels;
  // The bar is there exactly while rows are given up: the rows' width is known before they are
  // laid out, and no bar that comes later makes them narrower and taller than measured.
  setVerticalScrollBarPolicy(shortBy_ > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  remeasure();
}

void RowsScroll::remeasure() {
  // Every layout above keeps the heights it measured for its children: each one up to the window
  // measures again, in this turn, not one a turn as the layouts would tell each other.
  for (QWidget* at = this; at != nullptr && !at->isWindow(); at = at->parentWidget()) at->updateGeometry();
}

int RowsScroll::givenUp() const {
  return measuredWidth_ < 0 ? 0 : wholeHeight(measuredWidth_) - heightAt(measuredWidth_);
}

int RowsScroll::mostToGive() const {
  return measuredWidth_ < 0 ? 0 : wholeHeight(measuredWidth_) - leastHeight(measuredWidth_);
}

int RowsScroll::heightAt(int width) const {
  const int whole = wholeHeight(width);
  return std::max(whole - shortBy_, std::min(whole, kLeastHeight));
}

int RowsScroll::heightForWidth(int width) const {
  measuredWidth_ = width;
  return heightAt(width);
}

QSize RowsScroll::sizeHint() const { return {widget()->sizeHint().width(), heightAt(width())}; }

QSize RowsScroll::minimumSizeHint() const { return {widget()->minimumSizeHint().width(), sizeHint().height()}; }

bool RowsScroll::eventFilter(QObject* watched, QEvent* event) {
  // Rows added, removed or laid out anew change the height the rows ask for.
  if (watched == widget() && event->type() == QEvent::LayoutRequest) remeasure();
  return QScrollArea::eventFilter(watched, event);
}

void RowsScroll::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Less room keeps the row that has the focus in view.
  keepFocusInView();
}
