// A thin vertical scroll bar: no arrows, no groove, a rounded handle in the secondary ink that
// darkens under the pointer and while dragged.
#pragma once

#include <QScrollBar>

class ThinBar : public QScrollBar {
 public:
  explicit ThinBar(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
