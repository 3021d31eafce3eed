/*
 * Replaces the accessible element of marked widgets with one that has no children. makeOneElement
 * sets a dynamic property on the widget; when Qt next needs an element for it, the installed
 * factory sees the property and builds the special one. Unmarked objects are passed over, so they
 * keep their usual elements.
 */
#include "main/design/controls/OneElement.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

constexpr char kOneElement[] = "tw_oneElement";

class OneElementAccessible : public QAccessibleWidget {
 public:
  // The role is worked out once, when the element is made, so a button should be made checkable
  // before a reader first asks about it. state() reads the button live.
  explicit OneElementAccessible(QWidget* widget)
      : QAccessibleWidget(widget, roleOf(widget)) {}

  // These four answers must agree: a count of 0 with a child still found by position would let a
  // reader reach the labels inside.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The base class knows only general widget state, so the button's own flags are added here.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QAbstractButton* pressable = button(widget());
    if (!pressable) return state;
    state.pressed = pressable->isDown();
    state.checkable = pressable->isCheckable();
    state.checked = pressable->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, so that pressing is the action a reader finds before the general widget ones.
    if (button(widget())) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    QAbstractButton* pressable = button(widget());
    // A disabled button is not clicked; the request goes on to the base class, as unknown action
    // names do.
    if (pressable && name == pressAction() && pressable->isEnabled()) {
      pressable->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  static QAbstractButton* button(QWidget* widget) { return qobject_cast<QAbstractButton*>(widget); }
  static QAccessible::Role roleOf(QWidget* widget) {
    const QAbstractButton* pressable = button(widget);
    if (!pressable) return QAccessible::StaticText;
    return pressable->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
  }
};

QAccessibleInterface* oneElementFor(const QString&, QObject* object) {
  // Null lets Qt try its other factories. The widget test comes first because it is what makes the
  // static_cast below valid.
  if (!object->isWidgetType() || !object->property(kOneElement).toBool()) return nullptr;
  return new OneElementAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void makeOneElement(QWidget* widget) {
  // A local static is initialised once, so the factory is installed on the first call and not
  // again for later widgets.
  static const bool factoryInstalled = (QAccessible::installFactory(oneElementFor), true);
  Q_UNUSED(factoryInstalled);
  // The mark must be set before the query below: if no element exists yet, that query makes one,
  // and with the mark in place it is already the right kind and is kept.
  widget->setProperty(kOneElement, true);
  // A reader (or a name set while the widget was made) may have had its plain element made
  // already: drop it, so the next question makes this one.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
      made && !dynamic_cast<OneElementAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
