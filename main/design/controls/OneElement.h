// A widget a screen reader meets as one element: its own name, role and actions, and none of the
// children that draw its words and symbols. A button stays a button that can be pressed; a
// checkable one is a check box.
#pragma once

class QWidget;

// Call while making the widget.
void makeOneElement(QWidget* widget);
