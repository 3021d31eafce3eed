// The focus ring of a control that marks words or a tick box: drawn around the control, outside
// it with room on every side, so that it never crosses the words, descenders or box it marks. It
// is a widget of its own laid over the window, clipped only by the window and by the scroll area
// the control lies in, and it follows the control while it moves, and goes with the focus.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Shows the ring around `control`, which has just taken the focus (call from its focusInEvent), or
// around the part of it that marks it (`area`, in its coordinates: a link within a line). Called
// again while the control has the focus, it moves the ring to the new area.
void showOuterRing(QWidget* control, const QRect& area = {});

class OuterRing : public QWidget {
  Q_OBJECT
 public:
  // How far the ring's outer edge lies outside the control: its width and the room inside it.
  static constexpr int kReach = 4;

  explicit OuterRing(QWidget* window);
  void follow(QWidget* control, const QRect& area);
  QWidget* control() const { return control_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  void stop();

  QPointer<QWidget> control_;
  QRect area_;  // in the control's coordinates; null: all of it
  QList<QPointer<QWidget>> watched_;
  QRect clip_;  // in this widget's coordinates
};
