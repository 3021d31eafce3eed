// The account menu's entries in every state of the account strip and the running work, and the
// account button that pops them up.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "core/account/LicenseFile.h"
#include "design/DesignState.h"
#include "facade/TWManagerCore.h"
#include "main/design/account/AccountMenu.h"
#include "main/design/account/AccountViews.h"
#include "support/WaitBound.h"

namespace {

// Each entry as "title", with "(off)" when disabled and "[symbol]" when it has one; "|" for a
// separator.
QStringList shape(const QList<MenuEntry>& entries) {
  QStringList out;
  for (const MenuEntry& entry : entries) {
    // Dividers are handled first and skip the rest, so only their position in the list is
    // compared, not their title, symbol or enabled state.
    if (entry.divider) {
      out << "|";
      continue;
    }
    QString line = entry.title;
    // The suffixes have a fixed order, "(off)" before the symbol, and the expected strings below
    // must keep it: "Sign out of this computer (off) [rectangle.portrait.and.arrow.right]".
    if (!entry.enabled) line += " (off)";
    if (entry.symbol) line += " [" + *entry.symbol + "]";
    out << line;
  }
  return out;
}

class AccountMenu : public ::testing::Test {
 protected:
  // The expected texts are English literals, so the language is set before each test body runs.
  void SetUp() override { TWManagerCore::setLanguageFromPreferred({"en"}); }
  void signIn() {
    world.state->setSignedIn(true);
    world.state->setAccountEmail("ada@example.com");
  }
  // The test framework builds a new fixture for each test, so what one test sets here does not
  // reach the next.
  DesignState world;
};

TEST_F(AccountMenu, EntriesFollowTheAccountStripAndTheRunningWork) {
  const QString remove = "Remove Tarnwick from this computer [trash]";
  const QString account = "Account [person.crop.circle]";
  const QString signedOutHeader = "Account (off)";
  const QString header = "Signed in as ada@example.com (off)";
  // The suffix goes on switching and signing out only; the account entry and removal stay enabled
  // in this list.
  const auto signedIn = [&](const QString& off) {
    return QStringList{header,
                       "|",
                       account,
                       "Switch account" + off + " [arrow.left.arrow.right]",
                       "Sign out of this computer" + off + " [rectangle.portrait.and.arrow.right]",
                       "|",
                       remove};
  };
  const QString removeOff = "Remove Tarnwick from this computer (off) [trash]";
  // A running install or update also disables removal, so this takes the busy list and replaces
  // its last entry. That entry must therefore stay last in signedIn.
  const auto whileAJobRuns = [&] {
    QStringList entries = signedIn(" (off)");
    entries.last() = removeOff;
    return entries;
  };
  struct Case {
    const char* name;
    bool signedIn, busy, setupInstalling, updating;
    QStringList entries;
  };
  // The four flags follow the order signedIn, busy, setupInstalling, updating. A running account
  // request leaves removal enabled, while an install or update turns it off, even when signed out.
  const Case cases[] = {
      {"signed out: no strip", false, false, false, false, {signedOutHeader, "|", account, "|", remove}},
      {"signed in, idle", true, false, false, false, signedIn("")},
      {"sign-in or sign-out request running", true, true, false, false, signedIn(" (off)")},
      {"setup install running", true, false, true, false, whileAJobRuns()},
      {"the manager's own update running", true, false, false, true, whileAJobRuns()},
      {"signed out, the manager's own update running",
       false,
       false,
       false,
       true,
       {signedOutHeader, "|", account, "|", removeOff}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One state serves all the rows, so each pass writes every flag, including the false ones;
    // otherwise the busy of the third row would still be set in the fourth.
    world.state->setSignedIn(c.signedIn);
    world.state->setAccountEmail(c.signedIn ? "ada@example.com" : "");
    world.state->setBusy(c.busy);
    world.state->setSetupInstalling(c.setupInstalling);
    // A default SelfUpdate is stored when the row has no update, which clears the one left by an
    // earlier row.
    SelfUpdate update;
    if (c.updating) update.phase = SelfUpdate::Phase::preparing;
    world.state->setSelfUpdate(update);
    const QList<MenuEntry> entries = accountEntries(*world.state);
    EXPECT_EQ(shape(entries), c.entries);
    EXPECT_TRUE(entries.first().header);
    for (const MenuEntry& entry : entries) EXPECT_FALSE(entry.checked);
  }
}

// The three headers are checked in one run of changes: nothing set, signed in without an address,
// then signed in with one. The middle state shows that the flag alone is enough to leave the plain
// "Account".
TEST_F(AccountMenu, HeaderIsTheAccountLineElseAccount) {
  EXPECT_EQ(accountHeader(*world.state), "Account");
  world.state->setSignedIn(true);
  EXPECT_EQ(accountHeader(*world.state), "Signed in (the account address appears when you are online)");
  world.state->setAccountEmail("ada@example.com");
  EXPECT_EQ(accountHeader(*world.state), "Signed in as ada@example.com");
}

TEST_F(AccountMenu, ItemsRunTheirOperations) {
  // The profile screen reads the stored sign-in again, so one is stored.
  brindle::LicenseFile record;
  record.key = "stored-key";
  record.account_email = "ada@example.com";
  QFile file(QString::fromStdString(world.path("support") + "/license.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(brindle::WriteLicenseFile(record)));
  // Closing writes out what the file object still buffers, so the whole record is on disk before
  // an action causes it to be read.
  file.close();
  signIn();
  const QList<MenuEntry> entries = accountEntries(*world.state);
  // Index 2 is the account entry: the header is 0 and the divider 1. Removal is reached as the
  // last entry instead, which holds signed in or out.
  entries[2].action();
  EXPECT_EQ(world.state->screen(), Screen::profile);
  entries.last().action();
  EXPECT_EQ(world.state->screen(), Screen::removeChoice);
  EXPECT_TRUE(world.state->removalEverything());
}

TEST_F(AccountMenu, ButtonOverTheAvatarOpensTheEntriesOfThatMoment) {
  AccountButton button(*world.state);
  EXPECT_EQ(button.objectName(), "account.menu");
  EXPECT_EQ(button.size(), QSize(32, 32));
  RoundMenuButton* round = button.menuButton();
  EXPECT_EQ(round->geometry(), button.rect());
  EXPECT_EQ(round->accessibleName(), "Account");
  EXPECT_EQ(round->toolTip(), "Account");
  // The avatar's circle is centred under the round button, which lies on top.
  EXPECT_EQ(button.avatar()->pos(), QPoint(4, 4));
  EXPECT_EQ(button.childAt(16, 16), round);

  signIn();
  DesignState::settle();
  EXPECT_EQ(round->toolTip(), "Signed in as ada@example.com");

  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, testsupport::WaitBoundMs()));
  // The state turns busy only after the button was built and shown. A menu filled at construction
  // would still offer switching and signing out, and the list of disabled titles below would fail.
  world.state->setBusy(true);
  // Only a press is sent, without a release, so the menu has to open on the press itself.
  QTest::mousePress(round, Qt::LeftButton);
  ASSERT_NE(round->openMenu(), nullptr);
  QStringList titles;
  QStringList disabled;
  for (const QAction* action : round->openMenu()->actions()) {
    titles << (action->isSeparator() ? QString("|") : action->text());
    if (!action->isSeparator() && !action->isEnabled()) disabled << action->text();
  }
  EXPECT_EQ(titles, (QStringList{"Signed in as ada@example.com", "|", "Account", "Switch account",
                                 "Sign out of this computer", "|", "Remove Tarnwick from this computer"}));
  // "Account" and the removal entry are missing here because a busy account strip leaves them
  // enabled.
  EXPECT_EQ(disabled, (QStringList{"Signed in as ada@example.com", "Switch account", "Sign out of this computer"}));
  round->openMenu()->hide();
}

}  // namespace
