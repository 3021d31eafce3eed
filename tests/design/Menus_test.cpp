// Menus from entry lists, and the round menu button that opens one on mouse down.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "main/design/brand/Brand.h"
#include "main/design/menus/MenuEntry.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/palette/Palette.h"
#include "support/WaitBound.h"

namespace {

// Writes a menu as a list of its texts with "|" for each separator, so a whole menu can be
// compared in one line.
QStringList shape(const QMenu* menu) {
  QStringList out;
  for (const QAction* action : menu->actions()) out << (action->isSeparator() ? QString("|") : action->text());
  return out;
}

// Separators at the start and end are dropped and neighbouring ones merge into one, so callers can
// add them freely around groups that may be empty. A list of separators alone gives a menu without
// actions.
TEST(MenuEntry, SeparatorsCollapse) {
  const MenuEntry sep = MenuEntry::separator();
  std::unique_ptr<QMenu> menu(
      MenuEntry::menu({sep, MenuEntry::item("A", [] {}), sep, sep, MenuEntry::item("B", [] {}), sep}));
  EXPECT_EQ(shape(menu.get()), (QStringList{"A", "|", "B"}));
  std::unique_ptr<QMenu> empty(MenuEntry::menu({sep, sep}));
  EXPECT_TRUE(empty->actions().isEmpty());
}

TEST(MenuEntry, HeadingsChecksSubmenusAndActions) {
  int ran = 0;
  // A submenu entry that also asks for a tick and a symbol. The menu is expected to ignore both,
  // as the last checks on actions[4] show.
  MenuEntry checkedWithChildren = MenuEntry::submenu("More", {MenuEntry::item("Inner", [] {})});
  checkedWithChildren.checked = true;
  checkedWithChildren.symbol = "globe";
  std::unique_ptr<QMenu> menu(MenuEntry::menu({
      MenuEntry::heading("Signed in as a@b.c"),
      MenuEntry::item(
          "Checked", [&] { ++ran; }, true, true),
      MenuEntry::item(
          "Plain", [] {}, true, false, "trash"),
      MenuEntry::item(
          "Off", [] {}, false),
      checkedWithChildren,
  }));
  const QList<QAction*> actions = menu->actions();
  // The checks below go by position, so a changed entry list needs its indexes changed too.
  ASSERT_EQ(actions.size(), 5);
  // A heading is a disabled action that keeps its text, so it cannot be chosen.
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_EQ(actions[0]->text(), "Signed in as a@b.c");
  EXPECT_TRUE(actions[1]->isCheckable());
  EXPECT_TRUE(actions[1]->isChecked());
  // An entry that is not ticked is not checkable at all, so triggering it cannot switch a tick on.
  EXPECT_FALSE(actions[2]->isCheckable());
  EXPECT_FALSE(actions[2]->icon().isNull());
  EXPECT_FALSE(actions[3]->isEnabled());
  ASSERT_NE(actions[4]->menu(), nullptr);
  EXPECT_FALSE(actions[4]->isCheckable());
  EXPECT_TRUE(actions[4]->icon().isNull());
  // trigger() runs the entry's function before it returns, so the count can be read on the next
  // line.
  actions[1]->trigger();
  EXPECT_EQ(ran, 1);
}

TEST(MenuEntry, AMenuTakesTheHouseFontAndTheWindowsPalette) {
  for (const bool dark : {false, true}) {
    const Palette& p = dark ? Palette::darkTheme : Palette::light;
    // Made before the menu so that it is destroyed after it. A parent that went first would delete
    // a child the unique_ptr still owns.
    QWidget window;
    carryPalette(&window, dark);
    std::unique_ptr<QMenu> menu(MenuEntry::menu({MenuEntry::item("Account", [] {})}, &window));
    EXPECT_EQ(menu->font().family(), Brand::font(13).family());
    EXPECT_EQ(menu->font().pointSizeF(), Brand::font(13).pointSizeF());
    EXPECT_EQ(menu->palette().color(QPalette::Window).rgb(), Palette::c(p.ground).rgb());
    EXPECT_EQ(menu->palette().color(QPalette::WindowText).rgb(), Palette::c(p.ink).rgb());
  }
}

// The most contrast any pixel of the area has with the area's most common colour (its ground).
double mostContrast(const QImage& image, const QRect& area) {
  // Counts exact colours. The ground fills more pixels than any single shade of the letters'
  // smoothed edges, so the most frequent colour is taken as the ground.
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  // Needs no special start: a colour that was not counted has the value 0, so the first counted
  // colour replaces it.
  QRgb ground = 0;
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it.value() > counts.value(ground)) ground = it.key();
  // 1 is the contrast of a colour with itself, the lowest there is, so an area of one colour
  // returns 1.
  double most = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      most = std::max(most, Palette::contrast(image.pixelColor(x, y), QColor::fromRgb(ground)));
  return most;
}

TEST(MenuEntry, AHeadingIsInformationThatReadsAtFourAndAHalfToOneOrMore) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    QWidget window;
    carryPalette(&window, dark);
    std::unique_ptr<QMenu> menu(
        MenuEntry::menu({MenuEntry::heading("Signed in as ada@example.com"), MenuEntry::item("Account", [] {}),
                         MenuEntry::item(
                             "Off", [] {}, false)},
                        &window));
    // Gives the menu its full size before it is drawn, so that each action's area lies inside the
    // picture. The menu is never shown on screen.
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    const QList<QAction*> actions = menu->actions();
    // The heading is disabled just like "Off", yet has to stay readable. The usual faint look of
    // disabled entries must therefore not reach it, while "Off" must keep it.
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_GE(mostContrast(image, menu->actionGeometry(actions[0])), 4.5);
    // An item that cannot be used now stays fainter than the heading.
    EXPECT_LT(mostContrast(image, menu->actionGeometry(actions[2])),
              mostContrast(image, menu->actionGeometry(actions[0])));
  }
}

// The menu opens 4 points below the button: 32 + 4 = 36. With true its right edge meets the
// button's, 32 - 200 = -168; with false the left edges meet at 0.
TEST(RoundMenuButton, MenuOriginAndToolTip) {
  EXPECT_EQ(RoundMenuButton::menuOrigin(true, QSize(32, 32), 200), QPoint(-168, 36));
  EXPECT_EQ(RoundMenuButton::menuOrigin(false, QSize(32, 32), 200), QPoint(0, 36));
  RoundMenuButton::Look look;
  look.label = "Language";
  // A label alone gives no tip. With a symbol the label becomes the tip, and a tip of its own
  // comes before both.
  EXPECT_EQ(RoundMenuButton::toolTipFor(look), "");
  look.symbol = "globe";
  EXPECT_EQ(RoundMenuButton::toolTipFor(look), "Language");
  look.tip = "Signed in";
  EXPECT_EQ(RoundMenuButton::toolTipFor(look), "Signed in");
}

// A shown 32 x 32 button with one entry, counting how often it asks for its entries.
struct ShownButton {
  explicit ShownButton(RoundMenuButton::Look look, const QString& entry)
      : button(std::move(look), [this, entry] {
          // Writes through this, so a ShownButton must stay where it was made: a copy's button
          // would still count in the first object.
          ++asked;
          return QList<MenuEntry>{MenuEntry::item(entry, [] {})};
        }) {
    button.resize(32, 32);
    button.show();
    // Kept as a result because a fatal gtest assertion cannot be used in a constructor. Each test
    // asserts it before it touches the button.
    exposed = QTest::qWaitForWindowExposed(&button, testsupport::WaitBoundMs());
  }
  // Declared before the button, so it is set before the button's constructor receives the function
  // that counts with it.
  int asked = 0;
  RoundMenuButton button;
  bool exposed = false;
};

TEST(RoundMenuButton, OpensOnPressAskingForEntriesOnce) {
  RoundMenuButton::Look look;
  look.symbol = "globe";
  look.label = "Language";
  ShownButton shown(look, "English");
  ASSERT_TRUE(shown.exposed);
  RoundMenuButton& button = shown.button;
  // A reference, so every later check reads the current count and not the one at this point.
  const int& asked = shown.asked;
  EXPECT_EQ(asked, 0);
  // Only a press is sent, with no release, because the press is what opens the menu. The call
  // returns while the menu is open, which lets the test look at it.
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(button.pressed());
  ASSERT_NE(button.openMenu(), nullptr);
  EXPECT_EQ(shape(button.openMenu()), QStringList{"English"});
  button.openMenu()->hide();
  // Hiding the menu is what lets the button up again; no mouse release is involved.
  EXPECT_FALSE(button.pressed());
  QTest::mousePress(&button, Qt::LeftButton);
  // The entries are asked for anew on each opening, so a menu can follow changes made since the
  // last one.
  EXPECT_EQ(asked, 2);
  button.openMenu()->hide();
}

TEST(RoundMenuButton, IsAMenuButtonForAssistiveToolsAndOpensWhenPressedThere) {
  RoundMenuButton::Look look;
  look.label = "Account";
  ShownButton shown(look, "Profile");
  ASSERT_TRUE(shown.exposed);
  RoundMenuButton& button = shown.button;
  const int& asked = shown.asked;
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->role(), QAccessible::ButtonMenu);
  EXPECT_EQ(element->text(QAccessible::Name), "Account");
  EXPECT_TRUE(element->state().hasPopup);
  ASSERT_NE(element->actionInterface(), nullptr);
  // Pressing through the accessibility interface must take the same way as the mouse: ask for the
  // entries once and leave the menu open.
  element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(asked, 1);
  ASSERT_NE(button.openMenu(), nullptr);
  // state() is called again here because the earlier result was a copy from before the press.
  EXPECT_TRUE(element->state().pressed);
  button.openMenu()->hide();
}

}  // namespace
