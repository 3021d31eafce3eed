// What a row shows for its row, note and error; the remove question; "Try again" repeats the
// operation that failed.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "design/DesignState.h"
#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/TWButton.h"
#include "main/design/row/IllustratorRowView.h"

namespace {

// The baseline for the tests here: an installed row with a main action, a reinstall button and a
// remove button. Tests copy it and blank single fields to reach other states, such as primary = 0
// for no main action or an empty installed for no Tarnwick, so changing a value here shifts many
// expectations.
TWRow openRow() {
  TWRow row;
  row.name = "Illustrator 2026";
  row.version = "30.1";
  row.primary = 3;
  row.primaryLabel = "Open Tarnwick";
  row.canReinstall = true;
  row.reinstallLabel = "Reinstall";
  row.canRemove = true;
  row.installed = "2.4.1";
  row.stateWords = "Tarnwick 2.4.1 · up to date";
  return row;
}

// The app is called "Adobe Illustrator 2026" while the row inside is called "Illustrator 2026".
// The two differ on purpose for the tests: the remove question is expected to show the row's
// shorter name.
RowState rowState() {
  return {IllustratorApp("Adobe Illustrator 2026", "/Applications/Adobe Illustrator 2026",
                         "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", "com.adobe.illustrator", "30.1"),
          openRow(), QString(), false, std::nullopt};
}

// The problem flag only sets the note's bad tone. It does not put the row into its error state;
// that takes the separate error argument of RowLook::of, or setError on the state when a view is
// built.
RowNote problem(const QString& text) {
  RowNote note;
  note.text = text;
  note.problem = true;
  return note;
}

TEST(RowLook, AnErrorHidesReinstallAndShowsTryAgainEvenWithoutAPrimary) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  TWRow row = openRow();
  row.primary = 0;
  // The three flags after the note are, in order, error, installing and signed out. Here all are
  // false, so the same problem text colours the note but leaves the buttons as they were.
  const RowLook plain = RowLook::of(row, problem("Safety check failed. Nothing was changed."), false, false, false);
  EXPECT_FALSE(plain.errorShown);
  EXPECT_TRUE(plain.showsReinstall);
  // With primary at 0 there is no main button to show. The error case below brings the slot back,
  // because "Try again" needs a place even when the row offers no action of its own.
  EXPECT_FALSE(plain.actionSlot);
  ASSERT_TRUE(plain.note.has_value());
  EXPECT_EQ(plain.note->tone, NoteTone::bad);
  const RowLook error = RowLook::of(row, problem("Safety check failed. Nothing was changed."), true, false, false);
  EXPECT_TRUE(error.errorShown);
  EXPECT_FALSE(error.showsReinstall);
  EXPECT_TRUE(error.actionSlot);
  EXPECT_EQ(error.primaryWords, "Try again");
  // Signed out: no action, no reinstall.
  const RowLook out = RowLook::of(row, problem("x"), true, false, true);
  // Being signed out wins over the error: the call above still passes true for it, yet neither
  // button is offered.
  EXPECT_FALSE(out.actionSlot);
  EXPECT_FALSE(out.showsReinstall);
}

// A note that is neither busy nor a problem marks the row as fresh, and that decides how the main
// button looks: plain "Open" stands out after an install, but steps back while a busy note spins.
TEST(RowLook, NotesToneOpenLookAndStatusWords) {
  RowNote busy;
  busy.text = "Opening the Tarnwick panel...";
  busy.busy = true;
  const RowLook opening = RowLook::of(openRow(), busy, false, false, false);
  EXPECT_EQ(opening.note->tone, NoteTone::info);
  EXPECT_TRUE(opening.note->spinning);
  EXPECT_TRUE(opening.primaryLooksSecondary);
  RowNote done;
  done.text = "Tarnwick 2.4.1 is installed. Open Tarnwick to start.";
  const RowLook fresh = RowLook::of(openRow(), done, false, false, false);
  EXPECT_TRUE(fresh.fresh);
  EXPECT_FALSE(fresh.primaryLooksSecondary);
  // The button says "Open" although the row's primaryLabel is "Open Tarnwick", so the words come
  // from the look and not straight from the row.
  EXPECT_EQ(fresh.primaryWords, "Open");
  TWRow none = openRow();
  none.installed = "";
  none.stateWords = "Tarnwick is not installed";
  // The same row gives two wordings: the short one when signed out, the row's own stateWords when
  // signed in.
  EXPECT_EQ(RowLook::of(none, std::nullopt, false, false, true).statusWords, "Not installed");
  EXPECT_EQ(RowLook::of(none, std::nullopt, false, false, false).statusWords, "Tarnwick is not installed");
}

// The space before a version becomes a no-break space, so a line cannot end between "Tarnwick" and
// "2.4.1". Where no version follows the space, where there is no space, or where the text ends
// with one, the words come back unchanged.
TEST(RowLook, VersionsStayWithTheirWord) {
  const QChar nbsp(0x00A0);
  EXPECT_EQ(keepVersionTogether("Tarnwick 2.4.1"), QString("Tarnwick") + nbsp + "2.4.1");
  EXPECT_EQ(keepVersionTogether("Tarnwick is not installed"), "Tarnwick is not installed");
  EXPECT_EQ(keepVersionTogether("Tarnwick"), "Tarnwick");
  EXPECT_EQ(keepVersionTogether("Tarnwick "), "Tarnwick ");
}

// The room is what remains of 282 points once the buttons are taken off. With no button at all it
// is the full 282.
TEST(RowLook, StatusRoomAndItsExactBoundary) {
  TWRow bare = openRow();
  bare.primary = 0;
  bare.canRemove = false;
  bare.canReinstall = false;
  const RowLook roomy = RowLook::of(bare, std::nullopt, false, false, true);
  EXPECT_EQ(roomy.room, 282);
  const RowLook three = RowLook::of(openRow(), std::nullopt, false, false, false);
  // Two buttons take 26 points each, and the main button takes its own width plus 12.
  EXPECT_EQ(three.room, 282 - (26 + 26 + RowDraft::mainWidth("Open") + 12));
  // A status whose width x 0.85 is exactly room - 1 stays on one line; a point more wraps.
  QString words = "Tarnwick";
  while (Brand::textWidth(words + "w", 12) * 0.85 <= roomy.room - 1) words += "w";
  // The loop above grows the words to the last "w" that still fits, so the test holds for whatever
  // font is measured. With a room of 282 the limit is 281 / 0.85, about 330.6 points of text.
  TWRow edge = bare;
  edge.stateWords = words.toStdString();
  EXPECT_FALSE(RowLook::of(edge, std::nullopt, false, false, true).statusWraps);
  // Three more letters go clearly past the limit, since the loop stopped when one more no longer
  // fitted.
  edge.stateWords = (words + "www").toStdString();
  EXPECT_TRUE(RowLook::of(edge, std::nullopt, false, false, true).statusWraps);
  // Installing: never wraps.
  EXPECT_FALSE(RowLook::of(edge, std::nullopt, false, true, true).statusWraps);
}

// "Open", "Install" and "Update" share the width of the widest of them plus 16, so the button
// keeps its size when its word changes. Any widths expected elsewhere should come from mainWidth,
// as the room test does.
TEST(RowDraft, MainWidthKeepsOneWidthForItsWords) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  const double install = RowDraft::mainWidth("Install");
  EXPECT_EQ(install, RowDraft::mainWidth("Open"));
  EXPECT_EQ(install, std::max({Brand::textWidth("Open", 12, true), Brand::textWidth("Install", 12, true),
                               Brand::textWidth("Update", 12, true)}) +
                         16);
  // "Try again" is only required to be wider than its bare text, so no exact padding is fixed for
  // it.
  EXPECT_GT(RowDraft::mainWidth("Try again"), Brand::textWidth("Try again", 12, true));
}

// Three ways a message is split: known sentences get a set title, line and reason; a message
// naming a folder keeps its path in the line; anything else becomes the title whole. The expected
// words are English, so the language is set first.
TEST(BoardWords, TableFolderTemplateAndFallback) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  const BoardWords damaged = BoardWords::of("Download arrived damaged. Nothing was changed.");
  EXPECT_EQ(damaged.title, "Download arrived damaged");
  EXPECT_EQ(damaged.line, "Nothing was changed.");
  EXPECT_EQ(damaged.reason, "");
  // The reason can be just the first sentence, as here, or the whole message, as for the stopped
  // download below. It is empty when the title already says the same.
  EXPECT_EQ(BoardWords::of("Download couldn't be unpacked. Nothing was changed.").reason,
            "Download couldn't be unpacked.");
  const QString stopped = "The download did not finish. Check the internet connection and try again.";
  EXPECT_EQ(BoardWords::of(stopped).title, "Download stopped");
  EXPECT_EQ(BoardWords::of(stopped).reason, stopped);
  // The path differs from message to message, so this one cannot be found by comparing whole
  // texts. The part before the folder sentence becomes the title, without its full stop.
  const BoardWords folder = BoardWords::of("Couldn't install. Your old copy is in /tmp/Old.");
  EXPECT_EQ(folder.title, "Couldn't install");
  EXPECT_EQ(folder.line, "Your old copy is in /tmp/Old.");
  // An unknown message is still shown: all of it lands in the title, full stop included, and the
  // line stays empty.
  EXPECT_EQ(BoardWords::of("Something else.").title, "Something else.");
  EXPECT_EQ(BoardWords::of("Something else.").line, "");
}

TEST(RemoveAlert, SharingNamesComeFirstAndReturnCancels) {
  DesignState world;
  const RowState row = rowState();
  const std::unique_ptr<QMessageBox> box = removeAlert(*world.state, row);
  EXPECT_EQ(box->text(), "Remove Tarnwick from Illustrator 2026?");
  EXPECT_EQ(box->informativeText(), "It is moved to the backup folder, not deleted. Install puts it back any time.");
  const QList<QAbstractButton*> buttons = box->buttons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "Remove");
  // The default button is the second one, not "Remove", so a stray Return cannot remove anything.
  EXPECT_EQ(box->defaultButton(), buttons[1]);
  EXPECT_FALSE(static_cast<QPushButton*>(buttons[0])->isDefault());
  // Shown with show() and not exec(), so the test goes on and can send the key itself.
  box->show();
  QTest::keyClick(box.get(), Qt::Key_Return);
  EXPECT_EQ(box->clickedButton(), buttons[1]);
}

TEST(IllustratorRowView, AFailedRemovalsTryAgainAsksToRemoveAgain) {
  DesignState world;
  const RowState row = rowState();
  // The note and the error are filed under the row's id, and the view finds them by that same id.
  world.state->setRowNote(row.id(), problem("Not removed."));
  world.state->setError(row.id(), sampleError());
  IllustratorRowView view(*world.state, row);
  int asked = 0;
  // Stands in for the question, so no message box opens and waits for an answer. Returning false
  // means the user declined.
  view.askRemove = [&](const RowState&) {
    ++asked;
    return false;
  };
  DesignState::settle();
  EXPECT_TRUE(view.look().retry);
  auto* primary = view.findChild<TWButton*>("row.primary");
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->words().text, "Try again");
  // The row itself allows a reinstall; it is the error that hides the button.
  EXPECT_TRUE(view.findChild<TWButton*>("row.reinstall")->isHidden());
  // The remove button asks first; declining changes nothing.
  QTest::mouseClick(view.findChild<TWButton*>("row.remove"), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
}

TEST(IllustratorRowView, TheHighlightKeepsWithinTheCardsRoundedCorners) {
  DesignState world;
  const RowState row = rowState();
  // The card drawn with a plain and with a highlighted row: outside its rounded corner nothing
  // changes; inside, the highlight shows.
  const auto drawn = [&](bool highlighted) {
    Card card(&Palette::card, &Palette::cardEdge, 12);
    auto* column = new QVBoxLayout(&card);
    // Without margins the row reaches the card's edges, so a highlight that ignored the rounding
    // would colour the corners.
    column->setContentsMargins(0, 0, 0, 0);
    // The layout makes the view a child of the card, which deletes it when the lambda returns.
    column->addWidget(new IllustratorRowView(*world.state, row, highlighted));
    card.resize(380, 60);
    DesignState::settle();
    QImage image(card.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it makes whatever the card leaves unpainted
    // equal in both pictures.
    image.fill(Qt::transparent);
    card.render(&image);
    return image;
  };
  const QImage plain = drawn(false);
  const QImage highlighted = drawn(true);
  // Besides the outermost pixels, (1, 1) is tested too: its middle is about 14.8 from the centre
  // of a corner with radius 12, so it still lies outside the curve.
  for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(379, 0), QPoint(0, 59), QPoint(379, 59)})
    EXPECT_EQ(highlighted.pixel(corner), plain.pixel(corner)) << corner.x() << "," << corner.y();
  // Guards the loop above, which would also pass if no highlight were drawn at all.
  EXPECT_NE(highlighted.pixel(190, 30), plain.pixel(190, 30));
}

TEST(RemoveAlert, FollowsTheWindowsPaletteAndDrawsRemoveAsDestructive) {
  DesignState world;
  for (const bool dark : {false, true}) {
    const Palette& p = dark ? Palette::darkTheme : Palette::light;
    // Locals are destroyed in reverse order, so the box goes before the window. A parent destroyed
    // first would delete a child that the unique_ptr still holds.
    QWidget window;
    carryPalette(&window, dark);
    const std::unique_ptr<QMessageBox> box = removeAlert(*world.state, rowState(), &window);
    EXPECT_EQ(box->palette().color(QPalette::Window).rgb(), Palette::c(p.ground).rgb());
    EXPECT_EQ(box->palette().color(QPalette::WindowText).rgb(), Palette::c(p.ink).rgb());
    EXPECT_EQ(box->font().family(), Brand::font(13).family());
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    // Only "Remove" carries the error colour. The other button is checked as well, so colouring
    // both would fail.
    EXPECT_EQ(buttons[0]->palette().color(QPalette::ButtonText).rgb(), Palette::c(p.error).rgb());
    EXPECT_NE(buttons[1]->palette().color(QPalette::ButtonText).rgb(), Palette::c(p.error).rgb());
  }
}

}  // namespace
