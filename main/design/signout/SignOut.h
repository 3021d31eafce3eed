// Asking before signing this computer out, and the card after a sign-out the account service
// did not confirm.
#pragma once

#include <QWidget>
#include <memory>

class ManagerState;
class QMessageBox;

// The question: the sign-out button first, destructive and never on Return; Cancel on Return.
std::unique_ptr<QMessageBox> signOutAlert(const ManagerState& state, QWidget* parent = nullptr);
// Asks, then signs out when the sign-out was chosen on the screen it was asked on.
void confirmSignOut(ManagerState& state, QWidget* parent = nullptr);

class StateCard;

class SignOutChoiceCard : public QWidget {
  Q_OBJECT
 public:
  explicit SignOutChoiceCard(ManagerState& state, QWidget* parent = nullptr);
  StateCard* card() const { return card_; }

 private:
  void refresh();
  ManagerState& state_;
  StateCard* card_ = nullptr;
};
