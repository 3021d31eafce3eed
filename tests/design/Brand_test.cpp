// Fonts, text widths, fitting to a width, symbols and named images.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <cmath>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"

namespace {

TEST(Brand, FontsAreTheInstalledFaces) {
  EXPECT_EQ(QFontInfo(Brand::font(13)).family(), "Inter");
  EXPECT_EQ(QFontInfo(Brand::font(13, false, true)).family(), "Noto Sans Mono");
  EXPECT_EQ(QFontInfo(Brand::font(13, true)).weight(), QFont::DemiBold);
  // A point is a device-independent pixel: a 13-point font is 13 pixels high.
  EXPECT_NEAR(QFontInfo(Brand::font(13)).pixelSize(), 13, 0.5);
  EXPECT_EQ(Brand::cjkFamilyFor("ja"), "Noto Sans CJK JP");
  EXPECT_EQ(Brand::cjkFamilyFor("ko"), "Noto Sans CJK KR");
  EXPECT_EQ(Brand::cjkFamilyFor("zh-hans"), "Noto Sans CJK SC");
  EXPECT_EQ(Brand::cjkFamilyFor("zh-hant"), "Noto Sans CJK TC");
}

TEST(Brand, TextWidthIsRoundedUp) {
  EXPECT_EQ(Brand::textWidth("", 13), 0);
  for (const char* text : {"Install", "Tarnwick Manager", "i"}) {
    const double width = Brand::textWidth(text, 12.5);
    EXPECT_EQ(width, std::ceil(width));
    EXPECT_GE(width, QFontMetricsF(Brand::font(12.5)).horizontalAdvance(text));
  }
  EXPECT_GT(Brand::textWidth("Install", 13, true), Brand::textWidth("Install", 13));
}

TEST(Brand, FittedTriesHalfPointStepsDownToTheFloor) {
  const QString text = "Install Tarnwick in the chosen Illustrators";
  const auto widthAt = [&](double size) { return Brand::textWidth(text, size, true); };
  // 11.5 or less: returned as it is, even when far too wide.
  EXPECT_EQ(Brand::fitted(text, 10, 11.5, true), 11.5);
  EXPECT_EQ(Brand::fitted(text, 10, 9, true), 9);
  // Fits at the start.
  EXPECT_EQ(Brand::fitted(text, widthAt(14) + 24, 14, true), 14);
  // Fonts draw at whole pixels, so 13.5 and 12.5 draw as 14 and 13: fitting first at 12 is
  // found after 14, 13.5, 13 and 12.5 were tried.
  ASSERT_LT(widthAt(12), widthAt(12.5));
  EXPECT_EQ(Brand::fitted(text, widthAt(12) + 24, 14, true), 12);
  // Fits nowhere from 13 on: 11.5 without measuring it.
  EXPECT_EQ(Brand::fitted(text, 30, 13, true), 11.5);
  // Off the half-point grid: 13.2, 12.7, 12.2, 11.7, then 11.2.
  EXPECT_DOUBLE_EQ(Brand::fitted(text, 30, 13.2, true), 13.2 - 2.0);
  ASSERT_LT(widthAt(12.2), widthAt(12.7));
  EXPECT_DOUBLE_EQ(Brand::fitted(text, widthAt(12.2) + 24, 13.2, true), 13.2 - 1.0);
  // A symbol needs its size plus 8 more.
  EXPECT_EQ(Brand::fitted(text, widthAt(13) + 24 + 13 + 8, 13, true, true), 13);
  EXPECT_LT(Brand::fitted(text, widthAt(13) + 24 + 13 + 7, 13, true, true), 13);
}

TEST(Brand, GroundAndImages) {
  EXPECT_EQ(Brand::windowGround(true).rgb() & 0xFFFFFF, 0x1C1E26u);
  EXPECT_EQ(Brand::windowGround(false).rgb() & 0xFFFFFF, 0xF3F4F8u);
  EXPECT_FALSE(Brand::image("NoSuchImage").has_value());
  EXPECT_NEAR(Brand::buttonLiftShadow().alphaF(), 0.35, 0.002);
}

// The application's icon is the mark the window shows, at any size: the same pixels at the mark's
// own size, the white "T" on the gradient at the icon theme's sizes, transparent outside.
TEST(Brand, TheIconIsTheMarkAtEverySize) {
  const std::optional<QPixmap> mark = Brand::image("LogoMark");
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(Brand::logo(96), mark->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  for (const int side : {16, 48, 512}) {
    const QImage icon = Brand::logo(side);
    ASSERT_EQ(icon.size(), QSize(side, side));
    EXPECT_EQ(icon.pixelColor(side / 2, side * 30 / 96), QColor(Qt::white)) << side;  // the bar of the "T"
    EXPECT_EQ(icon.pixelColor(side / 8, side / 2).alpha(), 255) << side;
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << side;  // the rounded corner
  }
}

TEST(Symbols, EveryNamedSymbolIsAGlyphOfTheIconFont) {
  const QRawFont raw = QRawFont::fromFont(Symbols::font(13));
  ASSERT_TRUE(raw.isValid());
  ASSERT_EQ(raw.familyName(), "Material Icons");
  const QStringList names = Symbols::names();
  EXPECT_GE(names.size(), 29);
  for (const QString& name : names) {
    const auto glyph = Symbols::glyph(name);
    ASSERT_TRUE(glyph.has_value()) << name.toStdString();
    EXPECT_TRUE(raw.supportsCharacter(*glyph)) << name.toStdString();
  }
  EXPECT_FALSE(Symbols::glyph("no.such.symbol").has_value());
}

// The box the ink of a symbol painted centred in a 40-pixel square covers; empty when nothing was drawn.
QRect inkOf(const QString& name, double size) {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Symbols::paint(painter, name, size, Qt::black, QRectF(0, 0, 40, 40));
  painter.end();
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 64) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST(Symbols, ASymbolIsDrawnCentredAtTheSizeAskedAndAnUnknownNameDrawsNothing) {
  // A full square and a full circle: their ink sits in the middle of the box at every size, and
  // grows with the size (each size drawn twice, so a size reused after another comes out the same).
  QRect previous;
  for (const double size : {9.0, 13.0, 20.0, 13.0, 9.0}) {
    for (const char* name : {"checkmark.square.fill", "checkmark.circle.fill"}) {
      const QRect ink = inkOf(name, size);
      ASSERT_FALSE(ink.isEmpty()) << name << " " << size;
      EXPECT_NEAR(ink.center().x(), 19.5, 1.0) << name << " " << size;
      EXPECT_NEAR(ink.center().y(), 19.5, 1.0) << name << " " << size;
      // The glyphs fill most of their em square: about the symbol side less a little margin.
      EXPECT_NEAR(ink.height(), Symbols::side(size) * 0.8, Symbols::side(size) * 0.15) << name << " " << size;
      if (size != 13.0 || std::string(name) != "checkmark.square.fill") continue;
      if (!previous.isEmpty()) {
        EXPECT_EQ(ink, previous);
      }
      previous = ink;
    }
  }
  EXPECT_TRUE(inkOf("no.such.symbol", 13).isEmpty());
}

}  // namespace
