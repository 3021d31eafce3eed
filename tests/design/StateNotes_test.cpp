// Views that follow the manager state: the error foot's copied line, the switch note, the
// account-page note, the sign-out question and its choice card.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "design/DesignState.h"
#include "facade/TWManagerCore.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/IconButton.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/StateNotes.h"
#include "main/design/signout/SignOut.h"
#include "main/design/text/Wrapped.h"

namespace {

// The last constructor argument decides whether the advice is shown. The copied line depends on
// the code held in the state, not on a click having happened in this foot.
TEST(ErrorFoot, AdviceOnlyWhenAskedAndCopiedLineFollowsTheCode) {
  DesignState world;
  ErrorFoot foot(*world.state, sampleError("TW-A"));
  ErrorFoot quiet(*world.state, sampleError("TW-A"), false);
  // The texts are counted by type: one Wrapped more when the advice is there.
  EXPECT_EQ(foot.findChildren<Wrapped*>().size(), 2);
  EXPECT_EQ(quiet.findChildren<Wrapped*>().size(), 1);
  EXPECT_FALSE(foot.copiedShown());
  QTest::mouseClick(foot.findChild<QAbstractButton*>("foot.copy"), Qt::LeftButton);
  DesignState::settle();
  EXPECT_TRUE(foot.copiedShown());
  EXPECT_EQ(world.clipboard->text(), "details of TW-A");
  // Copied through the state, without touching the foot. The copied code is now TW-B, so the foot
  // for TW-A must take its line back.
  world.state->copyErrorDetails(sampleError("TW-B"));
  DesignState::settle();
  EXPECT_FALSE(foot.copiedShown());
}

// The plate and the retry button exist only as long as the note calls for them, and a view without
// a note takes up no height.
TEST(SwitchNoteView, PlateAloneOrWithTryAgain) {
  DesignState world;
  SwitchNoteView view(*world.state);
  EXPECT_EQ(view.plate(), nullptr);
  EXPECT_EQ(view.sizeHint().height(), 0);
  world.state->setSwitchNote(SwitchNote{"Switched to ada@example.com.", NoteTone::good, SwitchNote::Retry::none, {}});
  DesignState::settle();
  ASSERT_NE(view.plate(), nullptr);
  EXPECT_EQ(view.plate()->tone(), NoteTone::good);
  EXPECT_EQ(view.retry(), nullptr);
  // One note replaces another with no clearing between. The plate is asked for again after each
  // change, so the test does not rely on the same widget being kept.
  world.state->setSwitchNote(SwitchNote{"The switch did not finish.", NoteTone::bad, SwitchNote::Retry::finish, {}});
  DesignState::settle();
  EXPECT_NE(view.retry(), nullptr);
  EXPECT_EQ(view.plate()->text(), "The switch did not finish.");
  world.state->setSwitchNote(std::nullopt);
  DesignState::settle();
  EXPECT_EQ(view.plate(), nullptr);
  EXPECT_EQ(view.retry(), nullptr);
}

// The lookup goes by object tree, so a plate that was only hidden when the link goes away would
// still be found and fail the test.
TEST(AccountPageNote, ShownWhileTheLinkIsKept) {
  DesignState world;
  AccountPageNote note(*world.state);
  EXPECT_EQ(note.findChild<NotePlate*>(), nullptr);
  world.state->setAccountPageLink(QUrl("https://tarnwick.app/account"));
  DesignState::settle();
  EXPECT_NE(note.findChild<NotePlate*>(), nullptr);
  world.state->setAccountPageLink(std::nullopt);
  DesignState::settle();
  EXPECT_EQ(note.findChild<NotePlate*>(), nullptr);
}

TEST(SignOut, QuestionNamesTheAccountAndReturnCancels) {
  // The texts are compared word for word, so the language is fixed before any of them is made.
  TWManagerCore::setLanguageFromPreferred({"en"});
  DesignState world;
  // The caller owns the box. With no account email set, the question speaks of the computer
  // instead.
  const std::unique_ptr<QMessageBox> unnamed = signOutAlert(*world.state);
  EXPECT_EQ(unnamed->text(), "Sign out of this computer?");
  world.state->setAccountEmail("ada@example.com");
  const std::unique_ptr<QMessageBox> box = signOutAlert(*world.state);
  EXPECT_EQ(box->text(), "Sign out of ada@example.com?");
  const QList<QAbstractButton*> buttons = box->buttons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "Sign out of this computer");
  // The default is the button that does not sign out, so a hasty Return changes nothing.
  EXPECT_EQ(box->defaultButton(), buttons[1]);
  // Shown rather than run with exec(), which would block before the key could be sent.
  box->show();
  QTest::keyClick(box.get(), Qt::Key_Return);
  EXPECT_EQ(box->clickedButton(), buttons[1]);
}

// The card is put together from two places: the words and the reason come from the choice, the
// failure row from the error stored under ErrorKey::signOut.
TEST(SignOutChoiceCard, ReasonBecomesTheDetailAndTheErrorItsFailureRow) {
  DesignState world;
  SignOutChoiceCard view(*world.state);
  EXPECT_EQ(view.card(), nullptr);
  world.state->setSignOutChoice(SignOutChoice{"Sign-out not confirmed",
                                              "This computer may still count in your account.", "", "Try again",
                                              "Sign out only on this computer"});
  DesignState::settle();
  ASSERT_NE(view.card(), nullptr);
  EXPECT_FALSE(view.card()->model().hasDetails());
  world.state->setSignOutChoice(std::nullopt);
  DesignState::settle();
  EXPECT_EQ(view.card(), nullptr);
  // The error is stored before the choice is set, so both are in place when the card is built.
  world.state->setError(ErrorKey::signOut, sampleError("TW-SIGNOUT"));
  world.state->setSignOutChoice(
      SignOutChoice{"Sign-out not confirmed", "note", "device_unknown", "Try again", "Only here"});
  DesignState::settle();
  ASSERT_NE(view.card(), nullptr);
  EXPECT_EQ(view.card()->model().details, QStringList{"device_unknown"});
  ASSERT_TRUE(view.card()->model().error.has_value());
  EXPECT_EQ(view.card()->model().error->code, "TW-SIGNOUT");
}

}  // namespace
