// How a screen reader meets the manager's own widgets. A widget made one element is read as a
// single thing: its own name, role and actions, and none of the children that draw its words and
// symbols; a button stays a button that can be pressed, a checkable one is a check box, anything
// else is a text. Other widgets can be given the role a reader announces them in (a heading, a
// group read with its name and description, a notification, which a reader speaks when it appears) while their children
// stay elements of their own. A control that opens and closes something is read as expandable.
#pragma once

class QWidget;

// Call while making the widget.
void makeOneElement(QWidget* widget);

enum class ReadAs { text, heading, group, notification };
void readAs(QWidget* widget, ReadAs role);

// Reads the widget as expandable, expanded or collapsed; a change is announced.
void setExpanded(QWidget* widget, bool expanded);
