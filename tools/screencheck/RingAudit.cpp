#include "tools/screencheck/RingAudit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/Motion.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/TWButton.h"
#include "main/design/controls/TickBox.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"

namespace {

// The clear pixels a ring keeps from the ink it marks.
constexpr int kRoom = 1;
// A channel that differs by more than this is drawn: ink against its ground, or a ring.
constexpr int kDrawn = 56;

int difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRect placeIn(const QWidget& widget, const QWidget& window) {
  return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// The boxes whose ink the control's ring keeps off, in the window's coordinates: the words (and
// symbol) of a styled or push button, else every text, symbol or box it holds, else all it draws.
QList<QRect> markedBoxes(const QWidget& control, const QWidget& window) {
  const QRect place = placeIn(control, window);
  if (const auto* button = qobject_cast<const TWButton*>(&control)) {
    const ButtonWords& words = button->words();
    const double content = std::min(words.naturalWidth(), double(place.width())) - 2 * words.sidePadding();
    const double line = QFontMetricsF(Brand::font(words.size, words.bold)).height();
    const QRectF box((place.width() - content) / 2, (place.height() - line) / 2, content, line);
    return {box.toAlignedRect().translated(place.topLeft()) & place};
  }
  if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
    QRect box = push->fontMetrics().boundingRect(push->text());
    box.moveCenter(QRect(QPoint(0, 0), place.size()).center());
    return {box.translated(place.topLeft()) & place};
  }
  QList<QRect> boxes;
  for (const QWidget* child : control.findChildren<QWidget*>()) {
    if (!child->isVisibleTo(&control) || !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) continue;
    boxes.append(placeIn(*child, window));
  }
  if (boxes.isEmpty()) boxes.append(place);
  return boxes;
}

// Words, symbols and tick boxes beside the control that a ring drawn outside it could reach
// (the words around a link in a sentence).
QList<QRect> besideBoxes(const QWidget& control, const QWidget& window, const QRect& around) {
  QList<QRect> boxes;
  for (const QWidget* other : window.findChildren<QWidget*>()) {
    if (other == &control || control.isAncestorOf(other) || !other->isVisibleTo(&window)) continue;
    const bool marks = qobject_cast<const OneLine*>(other) || qobject_cast<const Wrapped*>(other) ||
                       qobject_cast<const QLabel*>(other) || qobject_cast<const LinkWords*>(other) ||
                       qobject_cast<const Glyph*>(other) || qobject_cast<const TickBox*>(other);
    // Only what is drawn of it: a row scrolled under its list's edge is not.
    const QRect shown = other->visibleRegion().boundingRect().translated(other->mapTo(&window, QPoint(0, 0)));
    if (marks && shown.intersects(around)) boxes.append(shown & around);
  }
  return boxes;
}

// The inside of a button's rounded shape, in the window's coordinates, short of its smoothed edge: what
// lies beyond it in the words' box (the card round a pill's ends) is no ink of its words.
std::optional<QPainterPath> insideOf(const QWidget& control, const QWidget& window) {
  const QRectF place = placeIn(control, window);
  if (const auto* button = qobject_cast<const TWButton*>(&control))
    return ButtonShape{button->buttonStyle().radius, 2.5}.path(place);
  if (qobject_cast<const QPushButton*>(&control)) return ButtonShape{std::nullopt, 2.5}.path(place);
  return std::nullopt;
}

// The most frequent colour in a box of the image: its ground.
QRgb groundOf(const QImage& image, const QRect& box) {
  std::map<QRgb, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

struct Checked {
  int ringPixels = 0;
  std::optional<QPoint> crossing;  // in the window's coordinates
};

// Compares the window drawn around `control` without the focus and with it.
Checked compare(QWidget& window, QWidget& control) {
  const double scale = window.devicePixelRatioF();
  const int reach = OuterRing::kReach + kRoom + 1;
  const QRect around = placeIn(control, window).adjusted(-reach, -reach, reach, reach) & window.rect();
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  const QImage plain = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  control.setFocus(Qt::TabFocusReason);
  const QImage focused = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  const auto toImage = [&](const QRect& logical) {
    const QRect local = logical.translated(-around.topLeft());
    return QRect(QPoint(int(std::floor(local.left() * scale)), int(std::floor(local.top() * scale))),
                 QPoint(int(std::ceil((local.right() + 1) * scale)) - 1,
                        int(std::ceil((local.bottom() + 1) * scale)) - 1)) &
           plain.rect();
  };
  // The ink of what the ring marks, widened by the room it keeps.
  QImage ink(plain.size(), QImage::Format_Grayscale8);
  ink.fill(0);
  const int room = int(std::ceil(kRoom * scale));
  const std::optional<QPainterPath> inside = insideOf(control, window);
  const QList<QRect> own = markedBoxes(control, window);
  for (const QRect& logical : own + besideBoxes(control, window, around)) {
    const QRect box = toImage(logical);
    if (box.isEmpty()) continue;
    const bool ownBox = own.contains(logical);
    const bool ownWords = inside && ownBox;
    const QRgb ground = groundOf(plain, box);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        if (difference(plain.pixel(x, y), ground) <= kDrawn) continue;
        const QPointF at = QPointF(around.topLeft()) + QPointF(x + 0.5, y + 0.5) / scale;
        if (ownWords && !inside->contains(at)) continue;
        // What lies beside the control counts outside it only (a label's box may reach under it).
        if (!ownBox && QRectF(placeIn(control, window)).contains(at)) continue;
        // Clear room from what it marks; words beside it it must not cross.
        const int keep = ownBox ? room : 0;
        for (int dy = -keep; dy <= keep; ++dy)
          for (int dx = -keep; dx <= keep; ++dx)
            if (ink.rect().contains(x + dx, y + dy)) ink.setPixel(x + dx, y + dy, 255);
      }
  }
  Checked checked;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (difference(plain.pixel(x, y), focused.pixel(x, y)) <= kDrawn) continue;
      ++checked.ringPixels;
      if (!checked.crossing && qGray(ink.pixel(x, y)) > 0)
        checked.crossing = around.topLeft() + QPoint(int(x / scale), int(y / scale));
    }
  return checked;
}

QString pathIn(const QWidget& widget, const QWidget& window) {
  QStringList parts;
  for (const QWidget* at = &widget; at != nullptr && at != &window; at = at->parentWidget())
    parts.prepend(QString::fromLatin1(at->metaObject()->className()));
  return parts.join('/');
}

QString nameOf(const QWidget& control) {
  QString name = control.accessibleName();
  if (name.isEmpty())
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) name = button->text();
  return name.isEmpty() ? QString() : " \"" + (name.size() > 40 ? name.left(37) + "..." : name) + "\"";
}

}  // namespace

QList<AuditFault> auditFocusRings(QWidget& window) {
  QList<AuditFault> faults;
  const bool reduced = reduceMotion();
  setReduceMotion(true);
  window.activateWindow();
  QApplication::processEvents();
  const QPointer<QWidget> before = QApplication::focusWidget();
  QList<QPointer<QWidget>> controls;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->isWindow() || !child->isVisibleTo(&window) || !child->isEnabled()) continue;
    if (!(child->focusPolicy() & Qt::TabFocus) || child->visibleRegion().isEmpty()) continue;
    // A control under a card laid over the window is out of reach while the card is up.
    const QWidget* over = window.childAt(child->mapTo(&window, child->rect().center()));
    if (over != nullptr && over != child && !child->isAncestorOf(over)) continue;
    controls.append(child);
  }
  for (const QPointer<QWidget>& control : controls) {
    if (!control) continue;
    const Checked checked = compare(window, *control);
    if (!control->hasFocus()) continue;  // a window that cannot take the focus shows no ring
    const QString where = pathIn(*control, window);
    if (checked.ringPixels == 0) {
      faults.append({AuditFault::Kind::ring, where, "shows no focus ring" + nameOf(*control)});
    } else if (checked.crossing) {
      faults.append({AuditFault::Kind::ring, where,
                     QString("the focus ring%1 comes within %2 px of what it marks at %3,%4")
                         .arg(nameOf(*control))
                         .arg(kRoom)
                         .arg(checked.crossing->x())
                         .arg(checked.crossing->y())});
    }
  }
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  if (before) before->setFocus(Qt::OtherFocusReason);
  setReduceMotion(reduced);
  return faults;
}
