/*
 * Keeps the slot visible exactly while it has a child, and owns that child: put() and clear()
 * delete the old one at once, so pointers to it end there.
 */
#include "main/screens/kit/Slot.h"

Slot::Slot(QMargins padding, QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(padding);
  layout_->setSpacing(0);
  hide();
}

void Slot::clear() {
  if (child_) {
    delete child_;
    child_ = nullptr;
  }
  hide();
}

void Slot::put(QWidget* child) {
  delete child_;
  child_ = child;
  layout_->addWidget(child_);
  show();
}

void Slot::setPadding(QMargins padding) { layout_->setContentsMargins(padding); }
