// The state card: its structure, its details and their open flag, the check mark that follows
// the copied code, and the row form's text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "design/DesignState.h"
#include "main/design/cards/CardParts.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/Wrapped.h"

namespace {

// Builds the warning card the tests start from. The details and the error are the two things that
// can give the card something to open, so both are left out unless a test asks for them.
StateCardModel model(QStringList details = {}, std::optional<ShownError> error = std::nullopt) {
  StateCardModel m;
  m.tone = StateCardModel::Tone::warn;
  m.symbol = "exclamationmark.triangle";
  m.title = "No connection";
  m.line = "Check the internet connection.";
  m.details = std::move(details);
  m.error = std::move(error);
  return m;
}

// Looks through all descendants, not just direct children, and gives null when none matches. A
// null name matches an object of the type whatever it is called.
template <typename T>
T* child(const QWidget& parent, const char* name) {
  return parent.findChild<T*>(name);
}

// An error alone is enough to bring the toggle, even with no detail lines given. A card with
// neither stays closed when toggle() is called directly.
TEST(StateCard, ToggleOnlyWithDetails) {
  DesignState world;
  StateCard bare(*world.state, model());
  EXPECT_EQ(child<QWidget>(bare, "card.toggle"), nullptr);
  EXPECT_EQ(child<QWidget>(bare, "card.primary"), nullptr);
  bare.toggle();
  EXPECT_FALSE(bare.isOpen());
  StateCard withError(*world.state, model({}, sampleError()));
  EXPECT_NE(child<QWidget>(withError, "card.toggle"), nullptr);
}

// "Details" follows the card's words: it never stands between the title and its line, in a
// narrow card (the toggle goes under) as in a wide one (beside).
TEST(StateCard, TheDetailsToggleFollowsTheLine) {
  DesignState world;
  StateCardModel m = model({"The service answered 503."});
  m.title = "Not removed: Adobe Illustrator 2025, Adobe Illustrator 2026.";
  m.line = "Close Illustrator and try again.";
  for (const int width : {240, 300, 380}) {
    SCOPED_TRACE(width);
    StateCard card(*world.state, m);
    // The text wraps, so the height has to be worked out from the width.
    card.resize(width, card.heightForWidth(width));
    card.show();
    // The positions compared below are only meaningful once the layout has run.
    DesignState::settle();
    const auto* toggle = card.findChild<DetailsToggle*>();
    ASSERT_NE(toggle, nullptr);
    const Wrapped* line = nullptr;
    for (const Wrapped* text : card.findChildren<Wrapped*>())
      if (text->text() == m.line) line = text;
    ASSERT_NE(line, nullptr);
    // Both points are mapped into the card, as the two widgets may have different parents. Equal
    // tops pass, which covers the toggle standing beside the line; only a toggle that starts
    // higher fails.
    EXPECT_GE(toggle->mapTo(&card, QPoint(0, 0)).y(), line->mapTo(&card, QPoint(0, 0)).y());
  }
}

// The look of the primary button depends on whether a second one exists: alone it is secondary,
// and beside a secondary button it becomes primary.
TEST(StateCard, OneButtonLooksSecondaryTwoPutThePrimaryFirst) {
  DesignState world;
  StateCardModel one = model();
  one.primary = "Try again";
  StateCard single(*world.state, one);
  auto* primary = child<TWButton>(single, "card.primary");
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->buttonStyle().look, ButtonLook::secondary);
  // The model was given no symbol here, so this arrow is the default of primarySymbol.
  EXPECT_EQ(primary->words().symbol, QString("arrow.clockwise"));
  one.primarySymbol = "";
  one.secondary = "Sign out only on this computer";
  StateCard both(*world.state, one);
  EXPECT_EQ(child<TWButton>(both, "card.primary")->buttonStyle().look, ButtonLook::primary);
  EXPECT_FALSE(child<TWButton>(both, "card.primary")->words().symbol.has_value());
  EXPECT_EQ(child<TWButton>(both, "card.secondary")->buttonStyle().look, ButtonLook::secondary);
}

// The arrangements are tried in order and the first that fits the width is taken, with the last
// one left for very narrow cards.
TEST(StateCard, ButtonsTakeTheFirstArrangementThatFits) {
  CardButtons buttons(
      "Try again", "arrow.clockwise", "Sign out only on this computer", true, 32, [] {}, [] {});
  const int wide = buttons.sizeHint().width();
  EXPECT_EQ(buttons.arrangementAt(wide), 1);
  // One pixel under the size hint already moves to the second arrangement, so the hint is exactly
  // the least width of the first.
  EXPECT_EQ(buttons.arrangementAt(wide - 1), 2);
  EXPECT_EQ(buttons.arrangementAt(60), 3);
  // Stacked, the buttons need 32 + 8 + 32 = 72: two rows of the height passed to the constructor
  // and a gap of 8. In one row the height is 32.
  EXPECT_EQ(buttons.heightForWidth(60), 32 + 8 + 32);
  EXPECT_EQ(buttons.heightForWidth(wide), 32);
}

TEST(StateCard, DetailsFollowTheOpenFlagWhichANewCardResets) {
  DesignState world;
  StateCard card(*world.state, model({"The service answered 503."}, sampleError()));
  // While the card is closed the details widget does not exist at all; it is not merely hidden.
  EXPECT_EQ(child<QWidget>(card, "card.details"), nullptr);
  card.toggle();
  EXPECT_TRUE(card.isOpen());
  ASSERT_NE(child<QWidget>(card, "card.details"), nullptr);
  // A refresh of the state keeps the flag.
  world.state->setCopiedError("");
  DesignState::settle();
  EXPECT_TRUE(card.isOpen());
  EXPECT_NE(child<QWidget>(card, "card.details"), nullptr);
  // The model does not carry the open flag, so a card built from an open card's model starts
  // closed.
  StateCard again(*world.state, card.model());
  EXPECT_FALSE(again.isOpen());
  card.toggle();
  // Checked without settling, so the details must have left the card's object tree by the time
  // toggle() returns.
  EXPECT_EQ(child<QWidget>(card, "card.details"), nullptr);
}

// Given details come first, then the error's advice if it differs from the card's line, and
// otherwise there are no lines.
TEST(StateCard, DetailLinesFallBackToTheAdviceWhenItAddsToTheLine) {
  ShownError error = sampleError();
  // The advice says what the line says: no lines.
  error.action = "Check the internet connection.";
  EXPECT_TRUE(model({}, error).detailLines().isEmpty());
  error.action = "Try again later.";
  EXPECT_EQ(model({}, error).detailLines(), QStringList{"Try again later."});
  // The advice still differs from the line here, yet it is not added to the details that were
  // given.
  EXPECT_EQ(model({"Given."}, error).detailLines(), QStringList{"Given."});
  EXPECT_TRUE(model().detailLines().isEmpty());
}

// The cards know nothing of each other. The copied code lives in the shared state, and each card
// compares it with the code of its own error, so two cards with the same code are marked together.
TEST(StateCard, CheckMarkFollowsTheCopiedCodeAcrossCards) {
  DesignState world;
  StateCard first(*world.state, model({}, sampleError("TW-A")));
  StateCard second(*world.state, model({}, sampleError("TW-A")));
  StateCard other(*world.state, model({}, sampleError("TW-B")));
  // The lookups below use their result without a null check, so every card is opened before its
  // row and copy button are sought.
  for (StateCard* card : {&first, &second, &other}) card->toggle();
  const auto checked = [](const StateCard& card) { return child<FailureRow>(card, nullptr)->checked(); };
  EXPECT_FALSE(checked(first));
  QTest::mouseClick(child<QAbstractButton>(first, "card.copy"), Qt::LeftButton);
  DesignState::settle();
  EXPECT_EQ(world.clipboard->text(), "details of TW-A");
  EXPECT_TRUE(checked(first));
  EXPECT_TRUE(checked(second));
  EXPECT_FALSE(checked(other));
  // isHidden() reads the widget's own flag. isVisible() would be false here in any case, because
  // the cards are never shown.
  EXPECT_FALSE(child<Glyph>(first, "card.check")->isHidden());
  QTest::mouseClick(child<QAbstractButton>(other, "card.copy"), Qt::LeftButton);
  DesignState::settle();
  // The state holds one copied code at a time, so copying TW-B takes the mark away from both TW-A
  // cards.
  EXPECT_FALSE(checked(first));
  EXPECT_TRUE(child<Glyph>(first, "card.check")->isHidden());
  EXPECT_TRUE(checked(other));
}

// Reduces the HTML to its characters. toRawText() is needed because toPlainText() turns no-break
// spaces into ordinary ones, and the tests below tell the two apart.
QString plain(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toRawText();
}

TEST(StateCardRowForm, TextRuns) {
  const QString nbsp(QChar(0x00A0));
  StateCardModel m = model();
  m.title = "Couldn't install";
  m.line = "Nothing was changed.";
  // No details: title and line only.
  EXPECT_EQ(plain(StateCard::errorWords(m, true, true, false, Palette::light)),
            "Couldn't install. Nothing was changed.");
  // Details: the end held, three no-break spaces, the link and the chevron.
  m.details = {"Safety check failed."};
  const QString open = plain(StateCard::errorWords(m, true, true, false, Palette::light));
  // The last space of the line becomes a no-break space as well, so "was", "changed." and the link
  // wrap together and the link never starts a row alone.
  EXPECT_TRUE(open.startsWith("Couldn't install. Nothing was" + nbsp + "changed." + QString(3, QChar(0x00A0)) +
                              "Details" + nbsp))
      << open.toStdString();
  // The link's target is an attribute that plain() drops, so the HTML itself is searched.
  EXPECT_TRUE(StateCard::errorWords(m, true, true, false, Palette::light).contains("tarnwick-ui://details"));
  // An empty line: title, the spaces, the link.
  m.line = "";
  EXPECT_TRUE(plain(StateCard::errorWords(m, true, true, true, Palette::light))
                  .startsWith("Couldn't install." + QString(3, QChar(0x00A0)) + "Details"));
  // The model still has its title and details, so it is the flags that leave nothing to show.
  EXPECT_EQ(plain(StateCard::errorWords(m, false, false, false, Palette::light)), "");
}

TEST(StateCardRowForm, TheDetailsButtonFlipsTheOpenFlag) {
  DesignState world;
  StateCardModel m = model({"Safety check failed."}, sampleError());
  StateCard card(
      *world.state, m, [] {}, [] {}, true, RowErrorLayout::line);
  EXPECT_TRUE(card.rowForm());
  EXPECT_EQ(child<QWidget>(card, "card.primary"), nullptr);
  auto* details = card.findChild<QAbstractButton*>("card.toggle");
  ASSERT_NE(details, nullptr);
  // click() runs its handlers before it returns, so the flag can be read at once.
  details->click();
  EXPECT_TRUE(card.isOpen());
  EXPECT_NE(child<QWidget>(card, "card.details"), nullptr);
  // The same pointer is clicked again, so the button must outlive the opening of the details and
  // not be rebuilt with them.
  details->click();
  EXPECT_FALSE(card.isOpen());
}

}  // namespace
