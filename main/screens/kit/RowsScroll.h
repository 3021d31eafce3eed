// The Illustrator rows of a card, shown whole while the window has room for them. The window is
// never higher than the screen: past that the rows give up room (setShortBy), and they scroll
// inside the card behind a thin bar in the house colours. A row that takes the focus scrolls
// into view. Its height follows from the width it is given (heightForWidth), never from the size
// it happens to have: a window measures it rightly before it was ever laid out or shown.
#pragma once

#include <QScrollArea>

class QVBoxLayout;

class RowsScroll : public QScrollArea {
  Q_OBJECT
 public:
  explicit RowsScroll(QWidget* parent = nullptr);

  // Where the rows go, top to bottom.
  QVBoxLayout* column() const { return column_; }
  // The height that shows every row at that width.
  int wholeHeight(int width) const;
  // The least room the rows keep however little the screen has: a few rows, or all when fewer.
  int leastHeight(int width) const;
  // Gives up that many pixels of the whole height, down to the least room; 0 shows every row.
  // Nothing changes when it is the same.
  void setShortBy(int pixels);
  // At the width the layout last measured the rows at (0 before it did): how much of the whole
  // height they give up now, and the most they can give up.
  int givenUp() const;
  int mostToGive() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The height it asks for at that width.
  int heightAt(int width) const;
  // Drops the heights kept for it and for every widget above it.
  void remeasure();
  // Scrolls the control that has the focus, when it is a row's, into view a turn later.
  void keepFocusInView();

  QVBoxLayout* column_;
  int shortBy_ = 0;
  mutable int measuredWidth_ = -1;
};
