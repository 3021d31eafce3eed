// The Illustrator rows of a card, shown whole while the window has room for them. The window is
// never higher than the screen: past that it gives the rows less room (setRoom), and they scroll
// inside the card behind a thin bar in the house colours. A row that takes the focus scrolls
// into view.
#pragma once

#include <QScrollArea>

class QVBoxLayout;

class RowsScroll : public QScrollArea {
  Q_OBJECT
 public:
  explicit RowsScroll(QWidget* parent = nullptr);

  // Where the rows go, top to bottom.
  QVBoxLayout* column() const { return column_; }
  // The height that shows every row at the current width.
  int wholeHeight() const;
  // The least room the rows keep however little the screen has: a few rows, or all when fewer.
  int leastHeight() const;
  // At most this high; QWIDGETSIZE_MAX shows every row. Nothing changes when it is the same.
  void setRoom(int height);
  int room() const { return room_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Scrolls the control that has the focus, when it is a row's, into view a turn later.
  void keepFocusInView();

  QVBoxLayout* column_;
  int room_;
};
