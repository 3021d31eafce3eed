// Button fills and words by state, borders, the lift rule, shapes, and the small controls.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/ButtonStyle.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/Motion.h"
#include "main/design/controls/TWButton.h"
#include "main/design/controls/TickBox.h"
#include "support/WaitBound.h"

namespace {

// Short names for the two palettes, so that the expected colours below read as table entries.
const Palette& L = Palette::light;
const Palette& D = Palette::darkTheme;

// Compares colours by their 8-bit channels, alpha included, since QColor's own equality also looks
// at the colour spec and finer channel values. No colour stays nullopt, which keeps "nothing is
// drawn" apart from a fully transparent fill.
std::optional<QRgb> rgba(const std::optional<QColor>& c) {
  if (!c) return std::nullopt;
  return c->rgba();
}

TEST(ButtonStyle, FillByLookAndStateInPrecedence) {
  using S = TWButtonStyle::State;
  struct Case {
    ButtonLook look;
    S state;
    std::optional<QColor> fill;
  };
  // The values are enabled, pressed, hovered. Each state leaves the weaker ones set, so a row
  // passes only if the stronger one wins: disabled over pressed, pressed over hovered.
  const S disabledPressedHovered{false, true, true};
  const S pressedHovered{true, true, true};
  const S hovered{true, false, true};
  const S rest{true, false, false};
  // The ghost look has no fill at rest or while disabled, even when pressed and hovered are set
  // too. Its other two fills share one colour and differ in alpha, as the dark look's do with ink
  // at 0.78 and 0.88.
  const Case cases[] = {
      {ButtonLook::primary, disabledPressedHovered, Palette::c(L.disabled)},
      {ButtonLook::primary, pressedHovered, Palette::c(L.accentDown)},
      {ButtonLook::primary, hovered, Palette::c(L.accentHover)},
      {ButtonLook::primary, rest, Palette::c(L.accent)},
      {ButtonLook::secondary, disabledPressedHovered, Palette::c(L.disabled)},
      {ButtonLook::secondary, pressedHovered, Palette::c(L.standardDown)},
      {ButtonLook::secondary, hovered, Palette::c(L.standardHover)},
      {ButtonLook::secondary, rest, Palette::c(L.standard)},
      {ButtonLook::ghost, disabledPressedHovered, std::nullopt},
      {ButtonLook::ghost, pressedHovered, Palette::c(L.quiet, L.quietDownAlpha)},
      {ButtonLook::ghost, hovered, Palette::c(L.quiet, L.quietAlpha)},
      {ButtonLook::ghost, rest, std::nullopt},
      {ButtonLook::dark, disabledPressedHovered, Palette::c(L.disabled)},
      {ButtonLook::dark, pressedHovered, Palette::c(L.ink, 0.78)},
      {ButtonLook::dark, hovered, Palette::c(L.ink, 0.88)},
      {ButtonLook::dark, rest, Palette::c(L.ink)},
  };
  for (const Case& c : cases) {
    TWButtonStyle style{c.look};
    EXPECT_EQ(rgba(style.fill(L, c.state)), rgba(c.fill)) << int(c.look) << c.state.enabled << c.state.pressed;
  }
}

TEST(ButtonStyle, WordsColourDangerAndGhostWords) {
  struct Case {
    TWButtonStyle style;
    bool enabled;
    QColor words;
  };
  // The style values are look, height, danger and tint. Disabled wins over danger and tint. Danger
  // turns the words to the error colour on the secondary look, while primary and dark keep their
  // own; on the ghost look the tint decides, even with danger set.
  const Case cases[] = {
      {{ButtonLook::primary}, true, Palette::c(D.onAccent)},
      {{ButtonLook::primary, 32, true, Tint(&Palette::link)}, true, Palette::c(D.onAccent)},
      {{ButtonLook::secondary}, true, Palette::c(D.ink)},
      {{ButtonLook::secondary, 32, true}, true, Palette::c(D.error)},
      {{ButtonLook::secondary, 32, true}, false, Palette::c(D.disabledWords)},
      {{ButtonLook::ghost}, true, Palette::c(D.ink)},
      {{ButtonLook::ghost, 32, true, Tint(&Palette::link)}, true, Palette::c(D.link)},
      {{ButtonLook::ghost, 32, false, Tint(&Palette::link)}, false, Palette::c(D.disabledWords)},
      {{ButtonLook::dark, 32, true}, true, Palette::c(D.card)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.style.wordsColour(D, c.enabled).rgba(), c.words.rgba()) << int(c.style.look);
}

TEST(ButtonStyle, BorderAndLift) {
  EXPECT_TRUE(TWButtonStyle{ButtonLook::secondary}.bordered(true));
  EXPECT_FALSE(TWButtonStyle{ButtonLook::primary}.bordered(true));
  // While disabled every look with a fill keeps an outline; the ghost look has neither.
  EXPECT_TRUE(TWButtonStyle{ButtonLook::secondary}.bordered(false));
  // The argument is enabled: the primary look has no border in use and gains one when disabled.
  EXPECT_TRUE(TWButtonStyle{ButtonLook::primary}.bordered(false));
  EXPECT_FALSE(TWButtonStyle{ButtonLook::ghost}.bordered(false));
  const TWButtonStyle primary{ButtonLook::primary};
  // enabled, hovered, focused, reduce motion
  EXPECT_TRUE(primary.lifted(true, true, false, false));
  // Focus lifts the button as hover does, so a keyboard user gets the same sign. Disabled or
  // reduced motion cancels the lift even with both set.
  EXPECT_TRUE(primary.lifted(true, false, true, false));
  EXPECT_FALSE(primary.lifted(true, false, false, false));
  EXPECT_FALSE(primary.lifted(false, true, true, false));
  EXPECT_FALSE(primary.lifted(true, true, true, true));
  EXPECT_FALSE(TWButtonStyle{ButtonLook::ghost}.lifted(true, true, true, false));
}

TEST(ButtonShape, Corners) {
  const QRectF square(0, 0, 32, 32);
  const QRectF wide(0, 0, 120, 32);
  // Without a radius the corner is half the shorter side: 32 / 2 = 16, for the square and for the
  // 120 wide shape alike.
  EXPECT_EQ(ButtonShape{}.corner(square), 16);
  EXPECT_EQ(ButtonShape{}.corner(wide), 16);
  // A radius of 40 is more than half the height, so it is cut to the same 16; 6 fits and is kept.
  EXPECT_EQ(ButtonShape{40.0}.corner(wide), ButtonShape{}.corner(wide));
  EXPECT_EQ(ButtonShape{6.0}.corner(wide), 6);
  // The inset is taken off the radius, 8 - 8 = 0, so an inner outline runs parallel to the outer
  // one. The extra parentheses are needed because the macro would split its arguments at the comma
  // inside the braces.
  EXPECT_EQ((ButtonShape{8.0, 8}.corner(wide)), 0);
  EXPECT_EQ(ButtonShape{8.0}.insetBy(8).inset, 8);
  EXPECT_EQ(ButtonShape{}.path(square).boundingRect(), square);
}

TEST(ButtonWords, PaddingAndSymbolSizes) {
  ButtonWords trailing{"Next", 13, false, "chevron.right", true};
  // A symbol after the words is drawn one point smaller than the 13 point text; one before them
  // keeps the text's size.
  EXPECT_EQ(trailing.symbolSize(), 12);
  ButtonWords leading{"Copy", 13, false, "doc.on.doc"};
  EXPECT_EQ(leading.symbolSize(), 13);
  ButtonWords wide{"Install", 13, true, std::nullopt, false, true, 30};
  EXPECT_EQ(wide.sidePadding(), 8);
  // The size is left out here and must default to 13 for the widths to agree. The 28 is the room
  // added beside the words; a leading symbol adds its own side and a gap of 6.
  EXPECT_EQ(ButtonWords{"Install"}.naturalWidth(), Brand::textWidth("Install", 13) + 28);
  EXPECT_EQ(leading.naturalWidth(), Brand::textWidth("Copy", 13) + 28 + Symbols::side(13) + 6);
}

TEST(TWButton, RisesOnHoverOnlyWhileEnabledAndMotionIsOn) {
  QWidget host;
  // The host owns the button and deletes it, so the test must not.
  auto* button = new TWButton({"Install"}, {ButtonLook::primary}, &host);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testsupport::WaitBoundMs()));
  EXPECT_EQ(button->height(), 32);
  // The enter event is sent straight to the button, so the result does not depend on where the
  // real pointer is. Delivery is synchronous, which lets hovering be checked on the next line.
  QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
  QApplication::sendEvent(button, &enter);
  EXPECT_TRUE(button->hovering());
  EXPECT_TRUE(button->liftedNow());
  // liftedNow() switches at once, but risen() moves towards its end value over time, so it is
  // polled up to the wait bound, here to 1 and after disabling back to 0.
  QTRY_COMPARE_WITH_TIMEOUT(button->risen(), 1.0, testsupport::WaitBoundMs());
  button->setEnabled(false);
  EXPECT_FALSE(button->liftedNow());
  QTRY_COMPARE_WITH_TIMEOUT(button->risen(), 0.0, testsupport::WaitBoundMs());
  button->setEnabled(true);
  setReduceMotion(true);
  EXPECT_FALSE(button->liftedNow());
  // Motion is switched back on before the ghost check, so that only the look can explain the
  // missing lift. It also keeps the setting from reaching later tests.
  setReduceMotion(false);
  button->setStyle({ButtonLook::ghost});
  EXPECT_FALSE(button->liftedNow());
}

TEST(TWButton, ClickRunsAndDisabledDoesNot) {
  TWButton button({"Install"}, {ButtonLook::secondary, 26});
  QSignalSpy clicked(&button, &QAbstractButton::clicked);
  // No layout sizes this button, so it takes its hint itself; the click lands in its middle and
  // the height check below reads the 26 from the style.
  button.resize(button.sizeHint());
  QTest::mouseClick(&button, Qt::LeftButton);
  button.setEnabled(false);
  QTest::mouseClick(&button, Qt::LeftButton);
  // One count covers both clicks: the enabled one gives 1 and the disabled one must add nothing.
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(button.height(), 26);
  EXPECT_EQ(button.accessibleName(), "Install");
}

TEST(SmallControls, IconButtonGlyphAndDivider) {
  IconButton back("chevron.left", {14, &Palette::ink, 32}, "Back");
  EXPECT_EQ(back.size(), QSize(32, 32));
  EXPECT_EQ(back.toolTip(), "Back");
  EXPECT_EQ(back.accessibleName(), "Back");
  EXPECT_EQ(back.buttonStyle().look, ButtonLook::ghost);
  EXPECT_FALSE(back.buttonStyle().radius.has_value());
  // The fourth value fixes the side at 20 whatever the symbol needs; without it the side is the
  // symbol's own, cut to a whole number.
  EXPECT_EQ(Glyph("info.circle", 12, &Palette::link, 20).size(), QSize(20, 20));
  EXPECT_EQ(Glyph("info.circle", 12).size(), QSize(int(Symbols::side(12)), int(Symbols::side(12))));
  EXPECT_EQ(Divider1().height(), 1);
}

// Allows a summed difference of 24 over the three channels: 8 in each passes, 9, 8 and 8 does not.
// The alpha test keeps out transparent pixels, whose stored black would otherwise match a dark
// colour.
bool near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
                 std::abs(qBlue(pixel) - colour.blue()) <=
             24 &&
         qAlpha(pixel) > 200;
}

// The leftmost column holding a pixel of that colour, and how many such pixels the image has.
std::pair<int, int> inkOf(const QImage& image, const QColor& colour) {
  // Starts one past the last column, so an image without the colour returns its width as the
  // start. Check the count before using the start.
  int first = image.width();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (near(image.pixel(x, y), colour)) first = std::min(first, x), ++count;
  return {first, count};
}

TEST(LinkWords, PaddingMovesTheWordsAndADisabledLinkTakesTheDisabledWordsColour) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const Palette& p = dark ? D : L;
    QWidget host;
    carryPalette(&host, dark);
    auto* bare = new LinkWords("Try again", 13, &host);
    auto* padded = new LinkWords("Try again", 13, &host);
    // The left margin must widen the hint by 4 and move the first inked column by 4. Columns are
    // image pixels, so this counts on a device pixel ratio of 1.
    padded->setContentsMargins(4, 0, 0, 0);
    EXPECT_EQ(padded->sizeHint().width(), bare->sizeHint().width() + 4);
    bare->resize(bare->sizeHint());
    padded->resize(padded->sizeHint());
    const auto [bareStart, bareInk] = inkOf(bare->grab().toImage(), Palette::c(p.link));
    const auto [paddedStart, paddedInk] = inkOf(padded->grab().toImage(), Palette::c(p.link));
    // Without this the shift could pass on blank images: both starts would be the image widths,
    // which differ by the same 4.
    ASSERT_GT(bareInk, 0);
    EXPECT_EQ(paddedStart - bareStart, 4);
    bare->setEnabled(false);
    const QImage disabled = bare->grab().toImage();
    EXPECT_EQ(inkOf(disabled, Palette::c(p.link)).second, 0);
    EXPECT_GT(inkOf(disabled, Palette::c(p.disabledWords)).second, 0);
  }
}

TEST(TickBox, DrawnInThePaletteAndOutlinedWhileDisabled) {
  struct Case {
    bool on, enabled;
    // Pointers to palette members, not colours, let one table serve both palettes through
    // p.*c.fill.
    std::uint32_t Palette::*fill;
    std::uint32_t Palette::*edge;
  };
  // While disabled, on and off share one fill and one edge, so only the tick can tell them apart.
  // The enabled box that is on has its edge in the fill's accent.
  const Case cases[] = {
      {false, true, &Palette::field, &Palette::fieldEdge},
      {true, true, &Palette::accent, &Palette::accent},
      {false, false, &Palette::disabled, &Palette::disabledEdge},
      {true, false, &Palette::disabled, &Palette::disabledEdge},
  };
  for (const bool dark : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(dark ? "dark" : "light") + (c.on ? " on" : " off") + (c.enabled ? "" : " disabled"));
      const Palette& p = dark ? D : L;
      QWidget host;
      carryPalette(&host, dark);
      auto* box = new TickBox(&host);
      box->setChecked(c.on);
      box->setEnabled(c.enabled);
      const QImage image = box->grab().toImage();
      // A point inside the box away from its tick, and its left edge half way down.
      EXPECT_TRUE(near(image.pixel(image.width() * 3 / 4, image.height() * 3 / 4), Palette::c(p.*c.fill)));
      EXPECT_TRUE(near(image.pixel(0, image.height() / 2), Palette::c(p.*c.edge)));
    }
  }
}

// A disabled control drawn on the card and on the window's ground: the most its top edge stands
// out from that ground, as a reader sees it.
double standsOut(QWidget& control, const QColor& ground) {
  // The image starts as plain ground, and DrawChildren without the window background flag keeps
  // the widget's own background from covering it.
  QImage image(control.size(), QImage::Format_ARGB32);
  image.fill(ground);
  control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // 1 is the contrast of a colour with itself, the lowest there is. Taking the best of the top
  // three rows lets the edge lie a pixel or two below the top.
  double most = 1;
  for (int y = 0; y < 3; ++y) most = std::max(most, Palette::contrast(image.pixelColor(image.width() / 2, y), ground));
  return most;
}

TEST(DisabledControls, StayVisibleAsControlsInBothAppearances) {
  for (const bool dark : {false, true}) {
    const Palette& p = dark ? D : L;
    QWidget host;
    carryPalette(&host, dark);
    // The ghost look is not listed, since it has neither fill nor border while disabled and could
    // not reach the bound.
    QList<QWidget*> controls{new TWButton({"Install"}, {ButtonLook::primary}, &host),
                             new TWButton({"Cancel"}, {ButtonLook::secondary}, &host),
                             new TWButton({"Close"}, {ButtonLook::dark}, &host), new TickBox(&host)};
    for (QWidget* control : controls) {
      control->resize(control->sizeHint());
      control->setEnabled(false);
      for (const std::uint32_t ground : {p.card, p.ground}) {
        SCOPED_TRACE(std::string(dark ? "dark " : "light ") + control->metaObject()->className() + " on " +
                     QString::number(ground, 16).toStdString());
        EXPECT_GE(standsOut(*control, Palette::c(ground)), 1.5);
      }
    }
  }
}

TEST(DisabledControls, ASymbolButtonGreysWhileDisabled) {
  for (const bool dark : {false, true}) {
    const Palette& p = dark ? D : L;
    QWidget host;
    carryPalette(&host, dark);
    auto* check = new IconButton("arrow.clockwise", {13, &Palette::ink, 28}, "Check for updates", &host);
    // rgb() drops the alpha, so only the hue and shade of the symbol are compared.
    EXPECT_EQ(check->symbolColour(p).rgb(), Palette::c(p.ink).rgb());
    check->setEnabled(false);
    EXPECT_EQ(check->symbolColour(p).rgb(), Palette::c(p.disabledWords).rgb());
    // Drawn on nothing: no pixel in the ink colour is left, the symbol is in the disabled colour.
    QImage drawn(check->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the ink is counted.
    drawn.fill(Qt::transparent);
    check->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(inkOf(drawn, Palette::c(p.ink)).second, 0);
    EXPECT_GT(inkOf(drawn, Palette::c(p.disabledWords)).second, 0);
  }
}

}  // namespace
