/*
 * Stores the main-action mark as a dynamic property on the widget itself and picks the starting
 * control with at most two searches in Tab order.
 */
#include "main/design/controls/FirstFocus.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "main/design/controls/TWButton.h"

namespace {

constexpr char kMainAction[] = "tw_mainAction";

}  // namespace

void markMainAction(QWidget* widget) { widget->setProperty(kMainAction, true); }

bool isMainAction(const QWidget* widget) { return widget && widget->property(kMainAction).toBool(); }

// Anything that is not a TWButton counts as not destructive, so a text field is chosen ahead of a
// danger button.
bool isDestructive(const QWidget* widget) {
  const auto* button = qobject_cast<const TWButton*>(widget);
  return button && button->buttonStyle().danger;
}

QWidget* firstFocus(const QList<QWidget*>& stops) {
  if (stops.isEmpty()) return nullptr;
  const auto main = std::find_if(stops.begin(), stops.end(), isMainAction);
  if (main != stops.end()) return *main;
  const auto safe = std::find_if(stops.begin(), stops.end(), [](const QWidget* stop) { return !isDestructive(stop); });
  return safe != stops.end() ? *safe : stops.first();
}
