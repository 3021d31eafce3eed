/*
 * Sets margins and spacing explicitly, so the style's defaults never show through; each layout
 * installs itself on its owner, which must not have one already.
 */
#include "main/screens/kit/Boxes.h"

QVBoxLayout* columnOn(QWidget* owner, QMargins padding, int spacing) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(padding);
  layout->setSpacing(spacing);
  return layout;
}

QHBoxLayout* rowOn(QWidget* owner, QMargins padding, int spacing) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(padding);
  layout->setSpacing(spacing);
  return layout;
}

QWidget* padded(QWidget* child, QMargins padding) {
  auto* holder = new QWidget;
  columnOn(holder, padding)->addWidget(child);
  return holder;
}
