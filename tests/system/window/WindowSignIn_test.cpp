// Sign-in through the window with a real browser: a click on the sign-in screen's button opens
// the connect address in headless Chromium, which follows it back to the manager; the window then
// shows the home screen. The same for "Use a code", approved on the service's page.
#include <gtest/gtest.h>

#include <QTest>

#include "facade/TWManagerCore.h"
#include "main/design/controls/TWButton.h"
#include "main/platform/language/L.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "system/ChromiumWorld.h"

using statetest::waitUntil;
using systemtest::finish;
using systemtest::kBrowserMs;

namespace {

struct WindowWorld : systemtest::ChromiumWorld {
  WindowWorld() : window(*state, false) { window.show(); }
  // Clicks the visible button with these words on the current screen, as a user would.
  bool click(const std::string& words) {
    for (TWButton* button : window.root()->screenView()->findChildren<TWButton*>()) {
      if (!button->isVisible() || button->words().text != QString::fromStdString(words)) continue;
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
    ADD_FAILURE() << "no button \"" << words << "\" on the screen";
    return false;
  }
  bool showsHome() const { return window.root()->plan().content == ScreenContent::home; }

  MainWindow window;
};

TEST(WindowSignIn, TheSignInButtonSignsInThroughTheBrowser) {
  WindowWorld w;
  ASSERT_EQ(w.window.root()->plan().content, ScreenContent::signIn);
  ASSERT_TRUE(w.click(TWManagerCore::signInPrimaryLabel()));
  const ChromiumPage page = finish(w.desktop->takeVisit());

  EXPECT_TRUE(page.shows("You are signed in.")) << page.dom << page.log;
  EXPECT_TRUE(waitUntil([&] { return w.showsHome(); }));
  EXPECT_TRUE(w.world.hasFile("license.json"));
}

TEST(WindowSignIn, UseACodeIsApprovedOnTheServicesPage) {
  WindowWorld w;
  w.world.service.setDeviceTiming(1, 900);
  ASSERT_TRUE(w.click(L("Use a code")));
  ASSERT_TRUE(waitUntil([&] { return !w.desktop->opened().empty(); }));
  EXPECT_EQ(w.window.root()->plan().content, ScreenContent::code);
  const ChromiumPage approved = w.approveOn(finish(w.desktop->takeVisit()));

  EXPECT_TRUE(approved.shows("Signed in as ada@example.com.")) << approved.dom;
  EXPECT_TRUE(waitUntil([&] { return w.showsHome(); }, kBrowserMs));
  EXPECT_TRUE(w.world.hasFile("license.json"));
}

}  // namespace
