#include "main/screens/kit/TabStops.h"

#include <QAccessible>
#include <QLayout>
#include <QWidget>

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

void collect(const QWidget* parent, bool reachable, QList<QWidget*>& stops) {
  for (QWidget* widget : childrenInOrder(parent)) {
    // A widget just added to a shown parent is shown on the next turn of the event loop: only one
    // hidden on purpose is out of reach.
    const bool hidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (reachable && (hidden || !widget->isEnabled())) continue;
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

void cycleFocus(const QWidget* root, bool next) {
  const QList<QWidget*> stops = tabStops(root, true);
  if (stops.isEmpty()) return;
  const qsizetype at = stops.indexOf(root->window()->focusWidget());
  const qsizetype count = stops.size();
  const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
  stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QWidget* firstText(const QWidget* root) { return firstTextUnder(root); }
