// Colour conversion, the two sets, where a view finds its palette, and the appearance choice.
#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"

namespace {

TEST(Palette, ConvertsRgbValuesWithTheirLeadingZeroByteAndOpacity) {
  // The expected 11, 16, 32 are the bytes 0x0B, 0x10, 0x20. Opacity comes from the second
  // argument, 1 when left out, so the zero top byte must not be read as alpha, which would make
  // the colour invisible.
  const QColor onAccent = Palette::c(Palette::darkTheme.onAccent);
  EXPECT_EQ(onAccent.red(), 11);
  EXPECT_EQ(onAccent.green(), 16);
  EXPECT_EQ(onAccent.blue(), 32);
  EXPECT_FLOAT_EQ(onAccent.alphaF(), 1.0f);
  const Palette& p = Palette::light;
  const QColor quiet = Palette::c(p.quiet, p.quietAlpha);
  // QColor::rgb() sets the top byte to 0xFF, so it is masked off before comparing.
  EXPECT_EQ(quiet.rgb() & 0xFFFFFF, 0x1F2231u);
  // The tolerance covers rounding to 8 bits: 0.06 * 255 = 15.3, and 15 / 255 is about 0.0588.
  EXPECT_NEAR(quiet.alphaF(), 0.06, 0.002);
  // The top byte never reaches the colour.
  EXPECT_EQ(Palette::c(0xFF123456).rgb() & 0xFFFFFF, 0x123456u);
}

TEST(Palette, TwoSets) {
  EXPECT_FALSE(Palette::light.dark);
  EXPECT_TRUE(Palette::darkTheme.dark);
  EXPECT_EQ(Palette::light.ground, 0xF3F4F8u);
  EXPECT_EQ(Palette::darkTheme.ground, 0x1C1E26u);
  EXPECT_EQ(Palette::light.stepEdge, 0xB9BECBu);
  EXPECT_EQ(Palette::darkTheme.stepEdge, 0x555A69u);
  EXPECT_DOUBLE_EQ(Palette::darkTheme.quietDownAlpha, 0.12);
  EXPECT_EQ(Palette::darkTheme.disabled, 0x2C2F38u);
}

TEST(Palette, ViewsFindThePaletteOfTheirRootAndLightOutsideAny) {
  QWidget root;
  auto* middle = new QWidget(&root);
  auto* leaf = new QWidget(middle);
  QWidget stray;
  EXPECT_FALSE(paletteOf(leaf).dark);
  carryPalette(&root, true);
  // The same leaf was asked before its root carried a palette, so an earlier answer must not
  // stick.
  EXPECT_TRUE(paletteOf(leaf).dark);
  EXPECT_FALSE(paletteOf(&stray).dark);
  EXPECT_FALSE(paletteOf(nullptr).dark);
  // The nearest carrying ancestor wins: middle's light hides the root's dark from leaf.
  carryPalette(middle, false);
  EXPECT_FALSE(paletteOf(leaf).dark);
}

TEST(Appearance, LaunchArgumentsForceLightOrDark) {
  struct Case {
    QStringList arguments;
    std::optional<bool> dark;
  };
  const Case cases[] = {
      {{"app", "--appearance", "dark"}, true},
      {{"app", "--appearance=light"}, false},
      {{"app", "--appearance", "sepia"}, std::nullopt},
      {{"app", "--appearance"}, std::nullopt},
      {{"app"}, std::nullopt},
  };
  // Optionals are compared, so a forced light (false) stays distinct from no choice (nullopt).
  for (const Case& c : cases) EXPECT_EQ(forcedAppearance(c.arguments), c.dark) << c.arguments.join(' ').toStdString();
}

TEST(Appearance, LightnessOfTheWindowColourDecides) {
  EXPECT_TRUE(paletteIsDark(applicationPaletteFor(true)));
  EXPECT_FALSE(paletteIsDark(applicationPaletteFor(false)));
  Appearance forced(true);
  EXPECT_TRUE(forced.dark());
  forced.apply();
  // A default-constructed QPalette takes the application's palette, which shows that apply()
  // reached it.
  EXPECT_TRUE(paletteIsDark(QPalette()));
  Appearance light(false);
  light.apply();
  EXPECT_FALSE(paletteIsDark(QPalette()));
}

}  // namespace
