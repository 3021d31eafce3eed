// A place in a layout for a child that exists only while its condition holds: made when the
// condition turns true, destroyed when it turns false. While empty the slot is hidden, so it
// takes no room and no spacing; its padding applies around the child.
#pragma once

#include <QMargins>
#include <QVBoxLayout>
#include <QWidget>

class Slot : public QWidget {
  Q_OBJECT
 public:
  explicit Slot(QMargins padding = {}, QWidget* parent = nullptr);

  // Makes the child with `make` when `on` and there is none; drops it when not `on`. Returns the
  // child (null when off).
  template <class W, class Make>
  W* ensure(bool on, Make make) {
    if (!on) {
      clear();
      return nullptr;
    }
    if (!child_) put(make());
    return static_cast<W*>(child_);
  }
  // The child when there is one.
  template <class W>
  W* get() const {
    return static_cast<W*>(child_);
  }
  QWidget* child() const { return child_; }
  // Drops the child and hides the slot.
  void clear();
  // Replaces the child.
  void put(QWidget* child);
  void setPadding(QMargins padding);

 private:
  QVBoxLayout* layout_;
  QWidget* child_ = nullptr;
};
