// The account menu and the round account button in the title bar that pops it up. The entries
// are made from the manager state each time the menu opens, so they show that moment's state.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "main/design/menus/MenuEntry.h"
#include "main/design/menus/RoundMenuButton.h"

class AccountAvatar;
class ManagerState;

// The menu's heading: the account line of the stored sign-in, or "Account" without one.
QString accountHeader(const ManagerState& state);
// Heading, "Account", then switch account and sign-out (only while the account strip is shown,
// disabled while a sign-in or sign-out request or the setup install runs), then removal of
// everything. `alertParent` owns the sign-out question.
QList<MenuEntry> accountEntries(ManagerState& state, QWidget* alertParent = nullptr);

class AccountButton : public QWidget {
  Q_OBJECT
 public:
  explicit AccountButton(ManagerState& state, QWidget* parent = nullptr);
  RoundMenuButton* menuButton() const { return button_; }
  AccountAvatar* avatar() const { return avatar_; }

 private:
  RoundMenuButton::Look look() const;

  ManagerState& state_;
  AccountAvatar* avatar_ = nullptr;
  RoundMenuButton* button_ = nullptr;
};
