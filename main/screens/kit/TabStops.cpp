#include "main/screens/kit/TabStops.h"

#include <QAccessible>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace {

void inLayoutOrder(const QLayout* layout, QList<QWidget*>& widgets) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* widget = item->widget())
      widgets.append(widget);
    else if (const QLayout* inner = item->layout())
      inLayoutOrder(inner, widgets);
  }
}

// The child widgets in the order the parent's layout places them (top to bottom, leading to
// trailing); those it does not lay out follow in the order they were made.
QList<QWidget*> childrenInOrder(const QWidget* parent) {
  QList<QWidget*> ordered;
  if (parent->layout()) inLayoutOrder(parent->layout(), ordered);
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && !ordered.contains(widget)) ordered.append(widget);
  }
  return ordered;
}

// A widget under the root in layout order, and whether Tab can reach it now.
struct Placed {
  QWidget* widget;
  bool reachable;
};

// Hidden on purpose: a widget just added to a shown parent is shown on the next turn of the
// event loop.
bool hiddenOnPurpose(const QWidget* widget) {
  return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void placeAll(const QWidget* parent, bool hiddenAbove, QList<Placed>& placed) {
  for (QWidget* widget : childrenInOrder(parent)) {
    const bool hidden = hiddenAbove || hiddenOnPurpose(widget);
    placed.append({widget, !hidden && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)});
    placeAll(widget, hidden, placed);
  }
}

void collect(const QWidget* parent, bool reachable, QList<QWidget*>& stops) {
  for (QWidget* widget : childrenInOrder(parent)) {
    if (reachable && (hiddenOnPurpose(widget) || !widget->isEnabled())) continue;
    if (widget->focusPolicy() & Qt::TabFocus) stops.append(widget);
    collect(widget, reachable, stops);
  }
}

QWidget* firstTextUnder(const QWidget* parent) {
  for (QWidget* widget : childrenInOrder(parent)) {
    if (widget->isHidden()) continue;
    if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget)) {
      const QAccessible::Role role = element->role();
      if ((role == QAccessible::Heading || role == QAccessible::StaticText) &&
          !element->text(QAccessible::Name).trimmed().isEmpty())
        return widget;
    }
    if (QWidget* inner = firstTextUnder(widget)) return inner;
  }
  return nullptr;
}

}  // namespace

QList<QWidget*> tabStops(const QWidget* root, bool reachable) {
  QList<QWidget*> stops;
  collect(root, reachable, stops);
  return stops;
}

void orderTabStops(const QWidget* root) {
  const QList<QWidget*> stops = tabStops(root, false);
  for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

bool cycleFocus(const QWidget* root, bool next) {
  QList<Placed> placed;
  placeAll(root, false, placed);
  const QWidget* focus = root->window()->focusWidget();
  const auto found =
      std::find_if(placed.begin(), placed.end(), [focus](const Placed& one) { return one.widget == focus; });
  const qsizetype count = placed.size();
  // Without the focus under the root, the search starts just before the first widget.
  const qsizetype at = found != placed.end() ? found - placed.begin() : (next ? count - 1 : 0);
  for (qsizetype step = 1; step <= count; ++step) {
    const Placed& candidate = placed[(at + (next ? step : count - step)) % count];
    if (!candidate.reachable) continue;
    candidate.widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

QWidget* firstText(const QWidget* root) { return firstTextUnder(root); }
