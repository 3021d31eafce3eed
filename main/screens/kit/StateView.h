// The base of every screen view: a widget that shows the manager state and brings itself in line
// with it in refresh(). The root view calls refreshTree() once per event-loop turn after the state
// changed, parents before children, so a parent's refresh may add or drop children first.
#pragma once

#include <QWidget>

class ManagerState;

class StateView : public QWidget {
  Q_OBJECT
 public:
  explicit StateView(ManagerState& state, QWidget* parent = nullptr) : QWidget(parent), state_(state) {}
  ManagerState& state() const { return state_; }
  // Brings the widget in line with the state. Concrete views call it at the end of their
  // constructor, so a new view is current at once.
  virtual void refresh() = 0;

 private:
  ManagerState& state_;
};

// Refreshes every state view in and under `root`, each before the children it has afterwards.
void refreshTree(QWidget* root);
