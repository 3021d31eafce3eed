// The card with the support address, laid over the whole window when no mail program took the
// support link: a dimmed backdrop that swallows clicks, the address (selectable), "Copy" and
// "Close". While it is up the focus is in the card; closing it gives the focus back.
#pragma once

#include <QPointer>

#include "main/screens/kit/StateView.h"

class OneLine;
class QLabel;
class TWButton;
class Wrapped;

class SupportAddressOverlay : public StateView {
  Q_OBJECT
 public:
  explicit SupportAddressOverlay(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  QWidget* card() const { return card_; }
  OneLine* copiedLine() const { return copied_; }
  TWButton* copyButton() const { return copy_; }
  TWButton* closeButton() const { return close_; }
  QLabel* address() const { return address_; }

  bool up() const { return up_; }
  // The control that takes the focus back when the card closes.
  void returnFocusTo(QWidget* control) { returnTo_ = control; }
  // Tab and Backtab: round the card's controls.
  void moveFocus(bool next);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  QWidget* card_;
  Wrapped* line_;
  QLabel* address_;
  OneLine* copied_;
  TWButton* copy_;
  TWButton* close_;
  bool up_ = false;
  QPointer<QWidget> returnTo_;
};
