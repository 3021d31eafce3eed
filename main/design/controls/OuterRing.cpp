/*
 * Lays one focus ring per window over its contents and keeps it round the focused control.
 * showOuterRing finds or makes the ring and has it follow the control; from then on an event
 * filter on the control and its ancestors moves or hides it. Each placing works out the geometry
 * and the visible clip together, and painting uses that stored clip.
 */
#include "main/design/controls/OuterRing.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include "main/design/controls/FocusRing.h"
#include "main/design/palette/Palette.h"

namespace {

constexpr double kCorner = 6;

// The room a scroll area leaves the control: its view, in the window's coordinates; the window's
// whole rectangle outside one.
QRect clipFor(const QWidget& control, const QWidget& window) {
  QRect clip = window.rect();
  for (const QWidget* up = control.parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
    // A widget is a scroll area's view when its parent is the area and names it as viewport. Each
    // one found cuts the clip further, so nested scroll areas leave only what all of them show.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
    if (area != nullptr && area->viewport() == up) clip &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
  }
  return clip;
}

}  // namespace

void showOuterRing(QWidget* control, const QRect& area) {
  QWidget* window = control->window();
  // A control that is itself the window has no parent surface to draw a ring on.
  if (window == control) return;
  // The ring is a direct child of the window and is used again for the next control, so moving the
  // focus leaves one ring rather than a pile of them.
  auto* ring = window->findChild<OuterRing*>(QString(), Qt::FindDirectChildrenOnly);
  if (ring == nullptr) ring = new OuterRing(window);
  ring->follow(control, area);
}

OuterRing::OuterRing(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("focus.ring"));
  hide();
}

void OuterRing::follow(QWidget* control, const QRect& area) {
  // Lets go of the previous control first; otherwise its filters and connection would stay and
  // could move or hide the ring for the new one.
  stop();
  control_ = control;
  area_ = area;
  connect(control, &QObject::destroyed, this, &OuterRing::stop);
  // A control gets no move event when a widget around it moves or scrolls, so each ancestor up to
  // the window is watched too.
  for (QWidget* up = control; up != nullptr; up = up->parentWidget()) {
    up->installEventFilter(this);
    watched_.append(up);
    if (up == parentWidget()) break;
  }
  place();
}

void OuterRing::stop() {
  // Watched widgets may have been destroyed since; the guarded pointers are then null and are
  // skipped.
  for (const QPointer<QWidget>& widget : watched_)
    if (widget) widget->removeEventFilter(this);
  watched_.clear();
  if (control_) disconnect(control_, &QObject::destroyed, this, &OuterRing::stop);
  control_ = nullptr;
  hide();
}

void OuterRing::place() {
  QWidget* window = parentWidget();
  // Also the way out when a watched event arrives after the control has lost the focus or been
  // hidden.
  if (!control_ || !control_->hasFocus() || !control_->isVisible() || window == nullptr) return stop();
  const QRect marked = area_.isNull() ? control_->rect() : area_;
  // A control at (20, 10) of size 50 by 16 gives a ring at (16, 6) of size 58 by 24, 4 more on
  // each side.
  const QRect box(control_->mapTo(window, marked.topLeft()), marked.size());
  const QRect around = box.adjusted(-kReach, -kReach, kReach, kReach);
  setGeometry(around);
  // The clip is found in window coordinates but used while painting in the ring's own, so the
  // ring's corner is subtracted.
  clip_ = clipFor(*control_, *window).translated(-around.topLeft());
  raise();
  show();
  update();
}

bool OuterRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
      // Ancestors are watched as well, and their loss of focus says nothing about the control, so
      // only the control's own events stop the ring.
      if (watched == control_) stop();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::EnabledChange:
      if (control_) place();
      break;
    default: break;
  }
  // The events are only observed; the base class's answer lets them go on to the watched widget.
  return QWidget::eventFilter(watched, event);
}

void OuterRing::paintEvent(QPaintEvent*) {
  if (!control_) return;
  QPainter painter(this);
  painter.setClipRect(clip_);
  // The colour comes from the palette of the control being marked, not from the ring's own place
  // in the window.
  paintFocusRing(painter, QRectF(rect()), kCorner, focusRingColour(paletteOf(control_)));
}
