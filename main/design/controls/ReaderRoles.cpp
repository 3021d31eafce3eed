/*
 * Lets widgets choose how a screen reader sees them, through three dynamic properties: read as one
 * element, read in a given role, and expanded or collapsed. The public functions set a property
 * and drop any element already made; the factory then builds one that reads the properties. Role
 * is fixed when the element is made, while children and state are read from the properties on each
 * question. Later changes of the expanded state therefore keep the element and only send an event.
 */
#include "main/design/controls/ReaderRoles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

// The properties are the only link between the setters and the accessible element, so both sides
// must use the same names.
constexpr char kOneElement[] = "tw_oneElement";
constexpr char kReadAs[] = "tw_readAs";
constexpr char kExpanded[] = "tw_expanded";

// With no default case, a compiler can warn when a new value is left out; text, and a value
// outside the enum, end as static text.
QAccessible::Role roleFor(ReadAs as) {
  switch (as) {
    case ReadAs::heading: return QAccessible::Heading;
    case ReadAs::group: return QAccessible::Grouping;
    case ReadAs::notification: return QAccessible::Notification;
    case ReadAs::text: break;
  }
  return QAccessible::StaticText;
}

class ManagerAccessible : public QAccessibleWidget {
 public:
  explicit ManagerAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(widget)) {}

  // Child answers switch together on single(): one element hides its children, while a widget with
  // just a role or an expanded state keeps them.
  int childCount() const override { return single() ? 0 : QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override { return single() ? nullptr : QAccessibleWidget::child(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return single() ? -1 : QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return single() ? nullptr : QAccessibleWidget::childAt(x, y);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // An unset property means the widget does not open or close anything, and the state stays as
    // it was. Set to false, it gives expandable and collapsed; set to true, expandable and
    // expanded.
    const QVariant expanded = widget()->property(kExpanded);
    if (expanded.isValid()) {
      state.expandable = true;
      state.expanded = expanded.toBool();
      state.collapsed = !expanded.toBool();
    }
    const QAbstractButton* pressable = button(widget());
    // A button's pressed and checked flags are added only for one that is read as a single
    // element.
    if (!pressable || !single()) return state;
    state.pressed = pressable->isDown();
    state.checkable = pressable->isCheckable();
    state.checked = pressable->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Unlike the state flags, the press action is offered for a button whether or not it is read
    // as one element.
    if (button(widget())) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    QAbstractButton* pressable = button(widget());
    if (pressable && name == pressAction() && pressable->isEnabled()) {
      pressable->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  bool single() const { return widget()->property(kOneElement).toBool(); }
  static QAbstractButton* button(QWidget* widget) { return qobject_cast<QAbstractButton*>(widget); }
  static QAccessible::Role roleOf(QWidget* widget) {
    const QVariant as = widget->property(kReadAs);
    // A role given by readAs wins over the one a button would have, though the button can still be
    // pressed.
    if (as.isValid()) return roleFor(static_cast<ReadAs>(as.toInt()));
    const QAbstractButton* pressable = button(widget);
    // Reached also by a widget marked only as expandable, which is read as static text unless it
    // is a button or has been given a role.
    if (!pressable) return QAccessible::StaticText;
    return pressable->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
  }
};

QAccessibleInterface* managerAccessibleFor(const QString&, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  // The expanded mark is tested for being set, not for being true, as a collapsed widget holds
  // false and still needs this element.
  if (!object->property(kOneElement).toBool() && !object->property(kReadAs).isValid() &&
      !object->property(kExpanded).isValid())
    return nullptr;
  return new ManagerAccessible(static_cast<QWidget*>(object));
}

// Marks the widget as the manager's own; the next question makes its element anew.
void markOwn(QWidget* widget, const char* property, const QVariant& value) {
  static const bool factoryInstalled = (QAccessible::installFactory(managerAccessibleFor), true);
  Q_UNUSED(factoryInstalled);
  // Set before the old element is dropped, so that any element made from here on sees it. The drop
  // below makes no exception for an element of this class: its role was fixed earlier and would
  // not follow a new readAs.
  widget->setProperty(property, value);
  // A reader (or a name set while the widget was made) may have had its element made already:
  // drop it, so the next question makes the one that reads the mark.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget); made)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void makeOneElement(QWidget* widget) { markOwn(widget, kOneElement, true); }

// Stored as a plain int, which roleOf turns back into the enum.
void readAs(QWidget* widget, ReadAs role) { markOwn(widget, kReadAs, static_cast<int>(role)); }

// The first call only marks the widget and announces nothing, as there was no earlier state to
// change from. A call with the same value does nothing, so callers may repeat it freely.
void setExpanded(QWidget* widget, bool expanded) {
  const QVariant before = widget->property(kExpanded);
  if (!before.isValid()) {
    markOwn(widget, kExpanded, expanded);
    return;
  }
  if (before.toBool() == expanded) return;
  // The new value goes in before the event, because a reader that answers the event asks state(),
  // which reads this property.
  widget->setProperty(kExpanded, expanded);
  QAccessible::State changed;
  // These flags say which parts of the state changed, not what they are now; opening and closing
  // each flip both.
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}
