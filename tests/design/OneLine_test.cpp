// One-line text: shrinks to its fit, then ends in an ellipsis.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "main/design/brand/Brand.h"
#include "main/design/text/OneLine.h"

namespace {

const QString kText = "Adobe Illustrator 2026 with a long name";

double natural(double size) { return QFontMetricsF(Brand::font(size, true)).horizontalAdvance(kText); }

TEST(OneLine, FitsShrinksThenCuts) {
  OneLine::Look look{13, true, false, &Palette::ink, 1};
  // Room enough: unchanged.
  EXPECT_EQ(OneLine::shownAt(kText, look, natural(13) + 1).words, kText);
  // Fit 1: never shrinks, cuts with an ellipsis.
  const OneLine::Shown cut = OneLine::shownAt(kText, look, natural(13) * 0.7);
  EXPECT_EQ(cut.size, 13);
  EXPECT_TRUE(cut.words.endsWith(QChar(0x2026))) << cut.words.toStdString();
  EXPECT_TRUE(kText.startsWith(cut.words.chopped(1)));
  // Fit 0.8: shrinks first, whole words kept while 80 % is enough.
  look.fit = 0.8;
  const OneLine::Shown shrunk = OneLine::shownAt(kText, look, natural(13) * 0.9);
  EXPECT_LT(shrunk.size, 13);
  EXPECT_GE(shrunk.size, 13 * 0.8);
  EXPECT_EQ(shrunk.words, kText);
  // Narrower than 80 %: 80 % and cut.
  const OneLine::Shown both = OneLine::shownAt(kText, look, natural(13) * 0.6);
  EXPECT_DOUBLE_EQ(both.size, 13 * 0.8);
  EXPECT_TRUE(both.words.endsWith(QChar(0x2026)));
}

TEST(OneLine, IsOneLineHighAndNamedByItsText) {
  OneLine line(kText, {});
  EXPECT_EQ(line.accessibleName(), kText);
  EXPECT_EQ(line.sizeHint().width(), static_cast<int>(Brand::textWidth(kText, 13)));
  EXPECT_EQ(line.minimumSizeHint().width(), 0);
  EXPECT_EQ(line.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

}  // namespace
