// Where the keyboard starts on a screen: its main action (the first row's main button, the
// screen's own primary button), else the first control from the top that removes or signs out
// nothing, else the first control. A destructive control is a button in the danger style.
#pragma once

#include <QList>

class QWidget;

// Call while making the control.
void markMainAction(QWidget* widget);
bool isMainAction(const QWidget* widget);
bool isDestructive(const QWidget* widget);

// The control a screen starts on among its controls in Tab order; none when there are none.
QWidget* firstFocus(const QList<QWidget*>& stops);
