#include "main/design/signout/SignOut.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/alerts/Alert.h"
#include "main/design/cards/StateCard.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LookedUp.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

std::unique_ptr<QMessageBox> signOutAlert(const ManagerState& state, QWidget* parent) {
  std::unique_ptr<QMessageBox> box = houseAlert(parent);
  box->setText(heldBreaks(QString::fromStdString(TWManagerCore::signOutQuestionForEmail(state.accountEmail().toStdString()))));
  box->setInformativeText(heldBreaks(QString::fromStdString(TWManagerCore::signOutDetail())));
  QPushButton* signOut = box->addButton(QString::fromStdString(TWManagerCore::signOut()), QMessageBox::ActionRole);
  drawAsDestructive(signOut);
  signOut->setAutoDefault(false);
  signOut->setDefault(false);
  QPushButton* cancel = box->addButton(lookedUp("Cancel"), QMessageBox::ActionRole);
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  // Shown in the order added: the destructive choice first.
  return box;
}

void confirmSignOut(ManagerState& state, QWidget* parent) {
  const std::unique_ptr<QMessageBox> box = signOutAlert(state, parent);
  box->exec();
  if (box->clickedButton() == box->buttons().value(0)) state.signOut(false);
}

SignOutChoiceCard::SignOutChoiceCard(ManagerState& state, QWidget* parent) : QWidget(parent), state_(state) {
  new QVBoxLayout(this);
  new StateWatch(state_, this, [this] { refresh(); });
  refresh();
}

void SignOutChoiceCard::refresh() {
  const std::optional<SignOutChoice>& choice = state_.signOutChoice();
  // Without a choice the view is empty and takes no room.
  layout()->setContentsMargins(0, choice ? 12 : 0, 0, 0);
  if (!choice) {
    delete card_;
    card_ = nullptr;
    return;
  }
  if (card_) return;
  StateCardModel model;
  model.tone = StateCardModel::Tone::warn;
  model.symbol = QStringLiteral("exclamationmark.triangle");
  model.title = choice->line;
  model.line = choice->note;
  model.primary = choice->primary;
  model.secondary = choice->secondary;
  if (!choice->reason.isEmpty()) model.details = {choice->reason};
  if (state_.errors().contains(ErrorKey::signOut)) model.error = state_.errors().value(ErrorKey::signOut);
  card_ = new StateCard(
      state_, model, [this] { state_.signOut(false); }, [this] { state_.signOut(true); });
  layout()->addWidget(card_);
}
