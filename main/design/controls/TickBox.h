// A checkbox drawn in the window's palette: an empty field-coloured box with its edge while
// off, an accent box with a tick while on. While it cannot be changed it is drawn flat in the
// disabled fill and words colours, so that it never passes for a box one could tick. Its focus
// ring goes round it, outside the box.
#pragma once

#include <QCheckBox>

class TickBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TickBox(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool hitButton(const QPoint& position) const override;
};
