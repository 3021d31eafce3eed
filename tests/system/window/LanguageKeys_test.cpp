// The language menu used from the keyboard through the X server: after a language is chosen the
// window is drawn anew in it, and the keys still reach it: the X keyboard focus is on the window
// and Tab walks its controls. Runs on a private display (LanguageKeys.* on the display); skipped
// where keys cannot go through an X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "facade/TWManagerCore.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/screens/app/MainWindow.h"
#include "state/JobWorld.h"
#include "support/WaitBound.h"
#include "system/window/XKeys.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

// Bounds a hang only: every wait ends at the event it waits for.
const int kHangMs = 2 * testsupport::WaitBoundMs();

struct LanguageCase {
  const char* name;
  Screen screen;
};

class LanguageKeys : public testing::TestWithParam<LanguageCase> {};

QWidget* focus() { return QApplication::focusWidget(); }

// Presses the key and waits until the focus has moved off the control it was on.
bool tabMoves(const QWidget* from) {
  const QPointer<const QWidget> before(from);
  return xkeys::press(QStringLiteral("Tab")) &&
         waitUntil([&] { return focus() != nullptr && (before.isNull() || focus() != before); }, kHangMs);
}

TEST_P(LanguageKeys, TabWalksTheScreenAfterALanguageChange) {
  if (!xkeys::available()) GTEST_SKIP() << "needs an X display and xdotool";
  JobWorld w;
  if (GetParam().screen == Screen::signIn)
    w.state->signOut(true);
  else
    w.state->setScreen(GetParam().screen);
  ASSERT_TRUE(waitUntil([&] { return w.state->screen() == GetParam().screen; }, kHangMs));
  MainWindow window(*w.state, false);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kHangMs));
  const unsigned long id = window.winId();
  ASSERT_TRUE(waitUntil([&] { return xkeys::focusedWindow() == id; }, kHangMs));

  // Tab to the language menu button, as far as the screen's controls go.
  RoundMenuButton* button = nullptr;
  for (int i = 0; i < 30 && !button; ++i) {
    button = qobject_cast<RoundMenuButton*>(focus());
    if (!button) {
      ASSERT_TRUE(tabMoves(focus())) << i;
    }
  }
  ASSERT_NE(button, nullptr);
  const QPointer<RoundMenuButton> chosenFrom(button);
  const std::int64_t tick = w.state->languageTick();

  // Return opens the menu, Down until another language is active, Return chooses it.
  const QString german = QString::fromStdString(TWManagerCore::languageName("de"));
  ASSERT_NE(w.state->languageLine(), german);
  ASSERT_TRUE(xkeys::press(QStringLiteral("Return")));
  ASSERT_TRUE(waitUntil([&] { return button->openMenu() && button->openMenu()->isVisible(); }, kHangMs));
  const QPointer<QMenu> menu(button->openMenu());
  ASSERT_TRUE(
      xkeys::downTo(menu, german, [](const std::function<bool()>& moved) { return waitUntil(moved, kHangMs); }));
  ASSERT_TRUE(xkeys::press(QStringLiteral("Return")));
  ASSERT_TRUE(waitUntil([&] { return w.state->languageTick() != tick; }, kHangMs));
  EXPECT_EQ(w.state->languageLine(), german);
  // The window drawn anew starts on a control of its own.
  ASSERT_TRUE(waitUntil(
      [&] { return chosenFrom.isNull() && focus() && focus()->window() == &window && focus()->isVisible(); }, kHangMs));

  // The keys reach the window: it holds the X keyboard focus, and Tab walks its controls.
  EXPECT_TRUE(waitUntil([&] { return xkeys::focusedWindow() == id; }, kHangMs))
      << "the X keyboard focus is on window " << xkeys::focusedWindow() << ", not " << id;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tabMoves(focus())) << "Tab " << i + 1 << " moved nothing";
}

INSTANTIATE_TEST_SUITE_P(Menus, LanguageKeys,
                         testing::Values(LanguageCase{"SignIn", Screen::signIn},
                                         LanguageCase{"Profile", Screen::profile}),
                         [](const testing::TestParamInfo<LanguageCase>& made) { return std::string(made.param.name); });

}  // namespace
