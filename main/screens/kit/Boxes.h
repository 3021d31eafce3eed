// Small builders for the stacks the screens are made of: columns and rows with a spacing and a
// padding, and a widget padded on its sides.
#pragma once

#include <QBoxLayout>
#include <QMargins>
#include <QWidget>

// A column layout on `owner` with that padding and spacing.
QVBoxLayout* columnOn(QWidget* owner, QMargins padding = {}, int spacing = 0);
// A row layout on `owner` with that padding and spacing.
QHBoxLayout* rowOn(QWidget* owner, QMargins padding = {}, int spacing = 0);
// A plain widget holding `child` with the padding around it.
QWidget* padded(QWidget* child, QMargins padding);
// Padding in the order the screens give it: leading, top, trailing, bottom.
inline QMargins pad(int leading, int top, int trailing, int bottom) { return {leading, top, trailing, bottom}; }
