// What a keyboard user meets on every kind of control: Return and Space both press it, the in-row
// "Details" is one Tab stop read as a button that says whether it is open, and the focus shows as
// a ring that stands at least 3:1 against what was drawn there before, in light and dark.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "design/DesignState.h"
#include "main/design/cards/CardParts.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/Motion.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/TWButton.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/palette/Palette.h"
#include "support/WaitBound.h"

namespace {

// A window painted in the palette's ground, holding one control.
class Host : public QWidget {
 public:
  explicit Host(bool dark) {
    carryPalette(this, dark);
    setFixedWidth(380);
    (new QVBoxLayout(this))->setContentsMargins(12, 12, 12, 12);
  }
  void add(QWidget* control) { layout()->addWidget(control); }
  void showActive() {
    show();
    activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(this, testsupport::WaitBoundMs()));
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Palette::c(paletteOf(this).ground)); }
};

StateCardModel rowError() {
  StateCardModel m;
  m.tone = StateCardModel::Tone::error;
  m.symbol = "exclamationmark.circle";
  m.title = "Couldn't update";
  m.line = "Nothing was changed.";
  m.details = {"Safety check failed."};
  return m;
}

// Each kind of control, made in a host, and the widget that takes the focus.
struct Kind {
  const char* name;
  std::function<QWidget*(Host&, DesignState&)> make;
};

const Kind kKinds[] = {
    {"primary button",
     [](Host& h, DesignState&) {
       auto* b = new TWButton(ButtonWords("Install"), TWButtonStyle(ButtonLook::primary, 26));
       h.add(b);
       return b;
     }},
    {"secondary button",
     [](Host& h, DesignState&) {
       auto* b = new TWButton(ButtonWords("Cancel"), TWButtonStyle(ButtonLook::secondary, 32));
       h.add(b);
       return b;
     }},
    {"ghost button",
     [](Host& h, DesignState&) {
       auto* b = new TWButton(ButtonWords("Manage account"), TWButtonStyle(ButtonLook::ghost, 32));
       h.add(b);
       return b;
     }},
    {"symbol button",
     [](Host& h, DesignState&) {
       auto* b = new IconButton("arrow.clockwise", {}, "Check for updates");
       h.add(b);
       return b;
     }},
    {"link",
     [](Host& h, DesignState&) {
       auto* b = new LinkWords("Switch account");
       h.add(b);
       return b;
     }},
    {"card details toggle",
     [](Host& h, DesignState&) {
       auto* b = new DetailsToggle;
       h.add(b);
       return b;
     }},
    {"in-row details",
     [](Host& h, DesignState& world) {
       auto* card = new StateCard(
           *world.state, rowError(), [] {}, [] {}, true, RowErrorLayout::line);
       h.add(card);
       return card->findChild<QWidget*>("card.toggle");
     }},
};

struct Presses {
  int count = 0;
  std::function<bool()> pressed;  // whether the last key pressed it; resets
};

// Counts what a press does on the control.
Presses watch(QWidget* control) {
  auto presses = std::make_shared<int>(0);
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QObject::connect(button, &QAbstractButton::clicked, button, [presses] { ++*presses; });
  auto seen = std::make_shared<int>(0);
  return {0, [presses, seen] {
            const bool more = *presses > *seen;
            *seen = *presses;
            return more;
          }};
}

TEST(FocusAndKeys, ReturnAndSpacePressEveryControl) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    DesignState world;
    Host host(false);
    QWidget* control = kind.make(host, world);
    ASSERT_NE(control, nullptr);
    host.showActive();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    Presses presses = watch(control);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      QTest::keyClick(control, key);
      EXPECT_TRUE(presses.pressed()) << "key " << std::hex << key;
    }
  }
  SCOPED_TRACE("menu button");
  Host host(false);
  RoundMenuButton::Look look;
  look.label = "Account";
  auto* menu = new RoundMenuButton(look, [] { return QList<MenuEntry>{}; });
  host.add(menu);
  host.showActive();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    menu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu, key);
    ASSERT_NE(menu->openMenu(), nullptr) << "key " << std::hex << key;
    menu->openMenu()->close();
    QApplication::processEvents();
  }
}

TEST(FocusAndKeys, TheInRowDetailsAreOneTabStopReadAsAButtonThatSaysWhetherItIsOpen) {
  DesignState world;
  Host host(false);
  auto* card = new StateCard(
      *world.state, rowError(), [] {}, [] {}, true, RowErrorLayout::line);
  host.add(card);
  host.showActive();
  QList<QWidget*> stops;
  for (QWidget* widget : card->findChildren<QWidget*>())
    if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) stops.append(widget);
  ASSERT_EQ(stops.size(), 1);
  QWidget* details = stops.first();
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(details);
  EXPECT_EQ(element->role(), QAccessible::PushButton);
  EXPECT_EQ(element->text(QAccessible::Name), "Details");
  EXPECT_EQ(element->childCount(), 0);
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "opened" : "closed");
    details->setFocus(Qt::TabFocusReason);
    QTest::keyClick(details, open ? Qt::Key_Return : Qt::Key_Space);
    EXPECT_EQ(card->isOpen(), open);
    const QAccessible::State state = QAccessible::queryAccessibleInterface(details)->state();
    EXPECT_TRUE(state.expandable);
    EXPECT_EQ(bool(state.expanded), open);
    EXPECT_EQ(bool(state.collapsed), !open);
  }
  // A click on the words "Details" opens them too; one on the title does not.
  QTest::mouseClick(details, Qt::LeftButton, {}, QPoint(2, details->height() / 2));
  EXPECT_FALSE(card->isOpen());
}

double luminance(QRgb colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The pixels around and on the control that the focus changes by at least 3:1 (a ring outside a
// link or tick box lies within its reach of the control).
int indicatorPixels(Host& host, QWidget* control) {
  const int reach = OuterRing::kReach + 1;
  const QRect around =
      QRect(control->mapTo(&host, QPoint(0, 0)), control->size()).adjusted(-reach, -reach, reach, reach);
  control->clearFocus();
  QApplication::processEvents();
  const QImage before = host.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const QImage after = host.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  int strong = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (contrast(before.pixel(x, y), after.pixel(x, y)) >= 3) ++strong;
  return strong;
}

TEST(FocusAndKeys, TheFocusShowsAsARingOfAtLeastThreeToOneInLightAndDark) {
  // No lift: the ring alone must show the focus.
  setReduceMotion(true);
  for (const bool dark : {false, true}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.name) + (dark ? " dark" : " light"));
      DesignState world;
      Host host(dark);
      QWidget* control = kind.make(host, world);
      host.showActive();
      // The ring's length, once round the control (the in-row details: round its words).
      const QSize size = kind.name == std::string("in-row details") ? QSize(40, 16) : control->size();
      const int perimeter = 2 * (size.width() + size.height());
      EXPECT_GE(indicatorPixels(host, control), perimeter) << "perimeter " << perimeter;
    }
    SCOPED_TRACE(dark ? "menu button dark" : "menu button light");
    Host host(dark);
    RoundMenuButton::Look look;
    look.symbol = QStringLiteral("person.crop.circle");
    look.label = "Account";
    auto* menu = new RoundMenuButton(look, [] { return QList<MenuEntry>{}; });
    menu->setFixedSize(32, 32);
    host.add(menu);
    host.showActive();
    EXPECT_GE(indicatorPixels(host, menu), 2 * (32 + 32));
  }
  setReduceMotion(false);
}

}  // namespace
