// The application's style keeps start-up from loading the image-format plug-ins: making the main
// menu reads no image file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "main/screens/app/MainMenu.h"
#include "main/screens/app/ManagerStyle.h"

namespace {

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Ends the process with 1 and the reason on standard error when `holds` is false.
void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::fflush(stderr);
  std::_Exit(1);
}

// An image plug-in stays loaded once any test drew an icon, and the style is the whole program's:
// the menu is made in a fresh copy of this program that has run nothing else.
TEST(ManagerStyle, MakingTheMainMenuLoadsNoImagePlugin) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        require(!imagePluginLoaded(), "an image plug-in was loaded before the menu was made");
        QApplication::setStyle(new ManagerStyle);
        const std::unique_ptr<QMenuBar> menu = makeMainMenu({});
        require(menu->actions().size() == 3, "the menu does not hold its three menus");
        require(!imagePluginLoaded(), "making the menu loaded an image plug-in");
        // Every other standard icon is still the desktop style's own.
        require(!QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull(),
                "the desktop style's own icons are gone");
        std::fflush(nullptr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
