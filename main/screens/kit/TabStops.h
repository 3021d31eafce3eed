// The controls Tab visits under a widget, in the order their layouts place them: top to bottom,
// leading to trailing.
#pragma once

#include <QList>

class QWidget;

// Every control under `root` that takes focus by Tab, in layout order; with `reachable`, only
// those Tab can reach now (shown and enabled).
QList<QWidget*> tabStops(const QWidget* root, bool reachable);
// Chains the Tab order of the controls under `root` in layout order.
void orderTabStops(const QWidget* root);
// Moves the focus from the focused widget under `root` to the next (or previous) reachable control
// in layout order, also past controls made after the order was last chained (a card a row made
// for itself), round from the last to the first; from a widget that is no control (a row group
// holding the focus) to the first control after it; to the first when nothing under `root` has
// the focus. False when `root` has no reachable control.
bool cycleFocus(const QWidget* root, bool next);
// The first text shown under `root` a reader reads (a heading or a text with words), in layout
// order; a screen without controls starts on it. None when there is none.
QWidget* firstText(const QWidget* root);
