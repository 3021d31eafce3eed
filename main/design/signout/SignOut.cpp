/*
 * Asks before signing out and, while the state holds a sign-out choice, shows it as a warning
 * card. Both paths end in ManagerState::signOut; the card appears and goes as the watched state
 * changes.
 */
#include "main/design/signout/SignOut.h"

#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/alerts/Alert.h"
#include "main/design/cards/StateCard.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

std::unique_ptr<QMessageBox> signOutAlert(const ManagerState& state, QWidget* parent) {
  return destructiveAlert(
      {QString::fromStdString(TWManagerCore::signOutQuestionForEmail(state.accountEmail().toStdString())),
       QString::fromStdString(TWManagerCore::signOutDetail()), QString::fromStdString(TWManagerCore::signOut())},
      parent);
}

void confirmSignOut(ManagerState& state, QWidget* parent) {
  // A null parent also gives a null pointer here, so the later test checks parent first to tell
  // "no asker" from "asker deleted".
  const QPointer<QWidget> asker = parent;
  const Screen screen = state.screen();
  if (ask(signOutAlert(state, parent)) != Confirmation::confirm) return;
  // A confirm counts only on the screen it was asked on, from a view still there, while signed in.
  if ((parent != nullptr && !asker) || state.screen() != screen || !state.signedIn()) return;
  state.signOut(false);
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
    // Deleted and cleared together, so the next choice finds no card and builds one.
    delete card_;
    card_ = nullptr;
    return;
  }
  // A card already shown is kept as built through later state changes; a new one is made only
  // after the choice has gone.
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
  // The primary button signs out with false, as confirmSignOut does; the secondary passes true.
  card_ = new StateCard(
      state_, model, [this] { state_.signOut(false); }, [this] { state_.signOut(true); });
  layout()->addWidget(card_);
}
