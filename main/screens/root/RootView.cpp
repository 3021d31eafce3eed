#include "main/screens/root/RootView.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPainter>
#include <QTimer>

#include "main/design/brand/Brand.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/palette/Palette.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/screens/kit/StateView.h"
#include "main/screens/kit/TabStops.h"
#include "main/screens/root/ScreenTable.h"
#include "main/screens/root/SupportAddressOverlay.h"
#include "main/screens/root/TitleBar.h"
#include "main/state/ManagerState.h"

RootView::RootView(ManagerState& state, bool dark, QWidget* parent) : QWidget(parent), state_(state), dark_(dark) {
  carryPalette(this, dark_);
  columnOn(this);
  connect(&state_, &ManagerState::changed, this, &RootView::schedule);
  // A control that goes with the focus (a card made anew) leaves it on nothing.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
    if (now == nullptr && before != nullptr && isAncestorOf(before)) QTimer::singleShot(0, this, &RootView::keepFocus);
  });
  // Views made before they joined this tree read their colours again here.
  refreshNow();
}

void RootView::setDark(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  carryPalette(this, dark_);
  // Views that hand colours to Qt's own widgets take the new set on their next refresh.
  refreshNow();
}

QWidget* RootView::screenView() const { return screen_->child(); }
QWidget* RootView::supportFoot() const { return foot_->child(); }
QWidget* RootView::closeNote() const { return closeNote_->child(); }

void RootView::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    if (scheduled_) refreshNow();
  });
}

void RootView::rebuild() {
  delete content_;
  content_ = new QWidget(this);
  layout()->addWidget(content_);
  QVBoxLayout* column = columnOn(content_);
  titleBar_ = new TitleBar(state_);
  column->addWidget(titleBar_);
  closeNote_ = new Slot(pad(16, 8, 16, 0));
  column->addWidget(closeNote_);
  screen_ = new Slot;
  column->addWidget(screen_);
  foot_ = new Slot;
  column->addWidget(foot_);
  column->addStretch(1);
  builtTick_ = state_.languageTick();
  plan_ = screenPlan(state_.screen(), state_.switching(), state_.browserWaiting());
  screen_->put(makeScreenView(plan_.content, state_));
  if (plan_.supportFoot) foot_->put(makeSupportFoot(state_));
  // Shown whole, now: a child added to a shown widget's layout is shown only in a later turn, and
  // a window measured meanwhile would be 0 high, which takes it off the screen and its keyboard
  // focus with it.
  content_->show();
  if (overlay_) overlay_->raise();
}

void RootView::refreshNow() {
  scheduled_ = false;
  bool placed = false;
  if (state_.languageTick() != builtTick_) {
    rebuild();
    placed = true;
  } else {
    const ScreenPlan plan = screenPlan(state_.screen(), state_.switching(), state_.browserWaiting());
    if (plan.content != plan_.content) {
      screen_->put(makeScreenView(plan.content, state_));
      placed = true;
    }
    if (plan.supportFoot != plan_.supportFoot) {
      if (plan.supportFoot)
        foot_->put(makeSupportFoot(state_));
      else
        foot_->clear();
    }
    plan_ = plan;
  }
  const QString line = state_.closeLine();
  if (line.isEmpty()) {
    closeNote_->clear();
  } else if (!closeNote_->child() || line != closeLineShown_) {
    closeNote_->put(makeCloseNote(line));
  }
  closeLineShown_ = line;
  refreshTree(content_);
  // The support card is made the first time it is asked for, and kept.
  if (overlay_) {
    refreshTree(overlay_);
  } else if (state_.supportAddressShown()) {
    overlay_ = new SupportAddressOverlay(state_, this);
    overlay_->setGeometry(rect());
  }
  orderTabStops(content_);
  if (placed) {
    closeQuestions();
    focusFirstControl();
  } else {
    keepFocus();
  }
  // Children made, shown, hidden or given other words in this pass have not told the layouts
  // above them yet (a visible window hears it over the next turns, a hidden one never): every
  // measure kept is dropped, so that the window fits itself to the content as it is now.
  for (QWidget* child : findChildren<QWidget*>()) child->updateGeometry();
  for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
  layout()->invalidate();
  emit laidOut();
}

void RootView::closeQuestions() {
  for (QDialog* open : findChildren<QDialog*>())
    if (open->isVisible()) open->reject();
}

void RootView::focusFirstControl() {
  QList<QWidget*> stops = screenView() ? tabStops(screenView(), true) : QList<QWidget*>();
  if (stops.isEmpty()) stops = tabStops(content_, true);
  QWidget* first = stops.isEmpty() ? (screenView() ? firstText(screenView()) : nullptr) : firstFocus(stops);
  if (!first) return;
  startedOn_ = first;
  if (overlay_ && overlay_->up())
    overlay_->returnFocusTo(first);
  else
    first->setFocus(Qt::OtherFocusReason);
}

void RootView::keepFocus() {
  if (!content_ || (overlay_ && overlay_->up())) return;
  QWidget* focus = window()->focusWidget();
  if (focus == nullptr || !focus->isVisible()) return focusFirstControl();
  if (focus != startedOn_ || !screenView()) return;
  const QList<QWidget*> stops = tabStops(screenView(), true);
  QWidget* first = stops.isEmpty() ? nullptr : firstFocus(stops);
  if (first && first != focus && isMainAction(first)) focusFirstControl();
}

bool RootView::focusNextPrevChild(bool next) {
  if (overlay_ && overlay_->up()) {
    overlay_->moveFocus(next);
    return true;
  }
  // Tab follows the layouts, also to a control made since the order was chained.
  return (content_ && cycleFocus(content_, next)) || QWidget::focusNextPrevChild(next);
}

int RootView::contentHeight() const {
  const int width = static_cast<int>(Brand::windowWidth);
  const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : -1;
  return height > 0 ? height : layout()->sizeHint().height();
}

void RootView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::c(paletteOf(this).ground));
}

void RootView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (overlay_) overlay_->setGeometry(rect());
}
