// The application's style keeps start-up from loading the image-format plug-ins: making the main
// menu reads no image file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "main/screens/app/MainMenu.h"
#include "main/screens/app/ManagerStyle.h"

namespace {

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(ManagerStyle, MakingTheMainMenuLoadsNoImagePlugin) {
  ASSERT_FALSE(imagePluginLoaded());
  QApplication::setStyle(new ManagerStyle);
  const std::unique_ptr<QMenuBar> menu = makeMainMenu({});
  EXPECT_EQ(menu->actions().size(), 3);
  EXPECT_FALSE(imagePluginLoaded());
  // Every other standard icon is still the desktop style's own.
  EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

}  // namespace
