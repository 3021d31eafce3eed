// The signed-in user's main screen: the cards that appear when they have something to say, the
// Illustrator rows under their header with the bulk button, the tips, the menu path, the foot.
#pragma once

#include <QStringList>

#include "main/screens/kit/StateView.h"

class HomeFoot;
class OneLine;
class QVBoxLayout;
class RowsScroll;
class Slot;
class TWButton;

// The Illustrator rows in a card: the no-Illustrator tile when there are none, else one row view
// per row with an indented rule between neighbours, scrolling once the window is as high as the
// screen allows. Rows are kept by id.
class RowsCard : public StateView {
  Q_OBJECT
 public:
  // home: the plan's order with its highlight; signedOut: the same in the rows' signed-out form;
  // done: the rows as found, nothing highlighted, no tile when there are none.
  enum class Form { home, signedOut, done };
  RowsCard(ManagerState& state, Form form, QWidget* parent = nullptr);
  void refresh() override;
  int dividers() const { return dividers_; }
  QWidget* noIllustrator() const;
  RowsScroll* scroll() const { return scroll_; }

 private:
  Form form_;
  RowsScroll* scroll_;
  Slot* none_;
  QStringList shown_;
  int highlightShown_ = -2;
  int dividers_ = 0;
};

class HomeView : public StateView {
  Q_OBJECT
 public:
  explicit HomeView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  TWButton* bulkButton() const;
  QWidget* hostLine() const;
  RowsCard* rowsCard() const { return rows_; }
  QWidget* chips() const;
  HomeFoot* foot() const { return foot_; }
  // The cards above the rows, in order.
  QList<QWidget*> cards() const { return cards_; }

 private:
  QList<QWidget*> cards_;
  Slot* bulk_;
  Slot* host_;
  RowsCard* rows_;
  Slot* chips_;
  HomeFoot* foot_;
  QString bulkShown_;
  QString hostShown_;
};
