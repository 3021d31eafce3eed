// What every control does with the keyboard focus: it draws a ring two points wide inside its
// edge in a colour that stands at least 3:1 against what lies under it, and Return presses it as
// Space does.
#pragma once

#include <QColor>
#include <QRectF>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;
struct Palette;

// The ring over a control that shows the window's ground, a card or a light fill; over the
// accent or ink fill of a filled button, that fill's words colour.
QColor focusRingColour(const Palette& p);
// Draws the ring along `outline`, inside it.
void paintFocusRing(QPainter& painter, const QRectF& outline, double radius, const QColor& colour);
// Whether a control keeps the focus as it is switched off: one that has it while its job runs
// keeps it, where Qt would hand it on to the next control; Tab still moves on from it. For the
// control's focusNextPrevChild.
bool holdsFocusWhileOff(const QWidget& control);
// Presses the button on Return or Enter (not on a repeat); true when the key was taken.
bool pressOnReturn(QAbstractButton* button, QKeyEvent* event);
