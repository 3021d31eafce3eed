// The design layer's views that read the manager state, made in one place: the state card, the
// error foot, the support foot, the account button, the account-page note, the switch note, the
// sign-out choice card (the sign-out question comes with it), the Illustrator row and the menu-path chips.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "main/design/signout/SignOut.h"
#include "main/state/ManagerValues.h"
#include "main/state/NoteTone.h"

class ManagerState;
class QWidget;
struct RowState;

// What a state card shows.
struct CardModel {
  NoteTone tone = NoteTone::info;
  QString symbol;
  QString title;
  QString line;
  QString primary;
  QString primarySymbol;
  QString secondary;
  QStringList details;
  std::optional<ShownError> error;

  friend bool operator==(const CardModel&, const CardModel&) = default;
};

QWidget* makeStateCard(ManagerState& state, const CardModel& model, std::function<void()> primary,
                       std::function<void()> secondary);
QWidget* makeErrorFoot(ManagerState& state, const ShownError& error, bool showAction);
QWidget* makeSupportFoot(ManagerState& state);
QWidget* makeAccountButton(ManagerState& state);
QWidget* makeAccountPageNote(ManagerState& state);
QWidget* makeSwitchNote(ManagerState& state);
QWidget* makeSignOutChoiceCard(ManagerState& state);
QWidget* makeIllustratorRow(ManagerState& state, const RowState& row, bool highlighted, bool signedOut);
QWidget* makeMenuPathChips(ManagerState& state);
// Asks for the folder (or application) of an Illustrator the search missed and hands the choice
// to the state; cancelling does nothing.
void chooseIllustratorFolder(ManagerState& state, QWidget* parent);
