#include "main/design/account/AccountMenu.h"

#include <QPointer>
#include <QTimer>

#include "facade/TWManagerCore.h"
#include "main/design/account/AccountViews.h"
#include "main/design/signout/SignOut.h"
#include "main/design/text/LookedUp.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

namespace {

constexpr int kButtonSide = 32;
constexpr double kAvatarSide = 24;

}  // namespace

QString accountHeader(const ManagerState& state) {
  const QString line = state.summaryAccount();
  return line.isEmpty() ? lookedUp("Account") : line;
}

QList<MenuEntry> accountEntries(ManagerState& state, QWidget* alertParent) {
  QList<MenuEntry> entries{
      MenuEntry::heading(accountHeader(state)),
      MenuEntry::separator(),
      MenuEntry::item(
          lookedUp("Account"), [&state] { state.showProfile(); }, true, false, QStringLiteral("person.crop.circle")),
  };
  // No entry starts work on the account or the copies while a job runs, the manager's own update
  // included: the same predicate every other control of the window follows.
  const bool noJob = !state.jobRuns(kAnyJob);
  if (state.accountStripShown()) {
    const bool idle = !state.busy() && noJob;
    entries << MenuEntry::item(
        QString::fromStdString(TWManagerCore::switchAccount()), [&state] { state.switchAccount(); }, idle, false,
        QStringLiteral("arrow.left.arrow.right"));
    // The question opens once the menu has closed, not inside its item's signal.
    QObject* context = alertParent ? static_cast<QObject*>(alertParent) : &state;
    QPointer<QWidget> parent = alertParent;
    entries << MenuEntry::item(
        QString::fromStdString(TWManagerCore::signOut()),
        [&state, context, parent] {
          QTimer::singleShot(0, context, [&state, parent] { confirmSignOut(state, parent); });
        },
        idle, false, QStringLiteral("rectangle.portrait.and.arrow.right"));
  }
  entries << MenuEntry::separator()
          << MenuEntry::item(
                 QString::fromStdString(TWManagerCore::removeFromMacLabel()), [&state] { state.removeFromThisMac(); },
                 noJob, false, QStringLiteral("trash"));
  return entries;
}

AccountButton::AccountButton(ManagerState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("account.menu"));
  setFixedSize(kButtonSide, kButtonSide);
  avatar_ = new AccountAvatar(state_, kAvatarSide, this);
  const int inset = static_cast<int>((kButtonSide - kAvatarSide) / 2);
  avatar_->move(inset, inset);
  // Made after the avatar, so it lies over it and draws its hover and pressed circle there.
  button_ = new RoundMenuButton(
      look(), [this] { return accountEntries(state_, this); }, this);
  button_->setGeometry(rect());
  new StateWatch(state_, this, [this] { button_->setLook(look()); });
}

RoundMenuButton::Look AccountButton::look() const {
  RoundMenuButton::Look look;
  look.label = lookedUp("Account");
  look.tip = accountHeader(state_);
  look.trailing = true;
  return look;
}
