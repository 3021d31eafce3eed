/*
 * Translates between the screens and the design layer's views: most makers only construct a view
 * on the given state and return it as a plain QWidget for the caller to place. State cards take
 * more work, as their model is converted and their actions are made callable first. The folder
 * chooser stands apart: it waits for the user and then hands the choice to the state.
 */
#include "main/screens/kit/Pieces.h"

#include <QFileDialog>
#include <QPointer>
#include <QUrl>

#include "main/design/account/AccountMenu.h"
#include "main/design/account/AccountViews.h"
#include "main/design/cards/StateCard.h"
#include "main/design/notes/StateNotes.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/state/ManagerState.h"

namespace {

// Good has no tone of its own on a card and shows as info.
StateCardModel::Tone cardTone(NoteTone tone) {
  switch (tone) {
    case NoteTone::bad: return StateCardModel::Tone::error;
    case NoteTone::warn: return StateCardModel::Tone::warn;
    case NoteTone::good:
    case NoteTone::info: break;
  }
  return StateCardModel::Tone::info;
}

StateCardModel cardModel(const CardModel& model) {
  StateCardModel card;
  card.tone = cardTone(model.tone);
  card.symbol = model.symbol;
  card.title = model.title;
  card.line = model.line;
  card.primary = model.primary;
  // Assigned only when given, so that an empty symbol leaves the card model's own default in
  // place.
  if (!model.primarySymbol.isEmpty()) card.primarySymbol = model.primarySymbol;
  card.secondary = model.secondary;
  card.details = model.details;
  card.error = model.error;
  return card;
}

// An empty action stays a harmless one: the card calls its actions unchecked.
std::function<void()> orNothing(std::function<void()> action) {
  if (action) return action;
  return [] {};
}

}  // namespace

QWidget* makeStateCard(ManagerState& state, const CardModel& model, std::function<void()> primary,
                       std::function<void()> secondary) {
  return new StateCard(state, cardModel(model), orNothing(std::move(primary)), orNothing(std::move(secondary)));
}

QWidget* makeErrorFoot(ManagerState& state, const ShownError& error, bool showAction) {
  return new ErrorFoot(state, error, showAction);
}

QWidget* makeSupportFoot(ManagerState& state) { return new SupportFoot(state); }

QWidget* makeAccountButton(ManagerState& state) { return new AccountButton(state); }

QWidget* makeAccountPageNote(ManagerState& state) { return new AccountPageNote(state); }

QWidget* makeSwitchNote(ManagerState& state) { return new SwitchNoteView(state); }

QWidget* makeSignOutChoiceCard(ManagerState& state) { return new SignOutChoiceCard(state); }

QWidget* makeIllustratorRow(ManagerState& state, const RowState& row, bool highlighted, bool signedOut) {
  return new IllustratorRowView(state, row, highlighted, signedOut);
}

QWidget* makeMenuPathChips(ManagerState&) { return new MenuPathChips; }

void chooseIllustratorFolder(ManagerState& state, QWidget* parent) {
  // The panel is its parent's alone while it is open: when the screen is replaced meanwhile it
  // goes with it, and nothing is chosen.
  const Screen screen = state.screen();
  // exec() runs an event loop of its own, in which the parent, and the panel with it, may be
  // destroyed. The guarded pointer then turns null, and the function returns without touching the
  // panel again.
  const QPointer<QFileDialog> panel = new QFileDialog(parent, QString(), QStringLiteral("/Applications"));
  panel->setFileMode(QFileDialog::Directory);
  panel->setOption(QFileDialog::ShowDirsOnly);
  const bool accepted = panel->exec() == QDialog::Accepted;
  if (!panel) return;
  // Read before the panel is deleted. Cancelling, or an empty selection, gives an empty URL, which
  // ends the function below.
  const QUrl chosen = accepted ? panel->selectedUrls().value(0) : QUrl();
  delete panel.data();
  // The screen may have changed while the panel was open even though the parent survived; a choice
  // made for the earlier screen is dropped.
  if (chosen.isEmpty() || state.screen() != screen) return;
  state.adoptChosenFolder(chosen);
}
