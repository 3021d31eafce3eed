// The width rules at their exact boundaries, and the Qt layouts that apply them.
#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>
#include <limits>

#include "main/design/controls/Motion.h"
#include "main/design/layout/LayoutRules.h"
#include "main/design/layout/Layouts.h"
#include "main/design/layout/Spinner.h"

namespace {

// The ideal sizes of the two children in the SideOrUnder tests. With the gap of 6, the second one
// takes 66 points from the width before the first gets its room.
const QSizeF kFirst(150, 20);
const QSizeF kSecond(60, 16);
// Acts like a text that wraps: 20 high from its ideal width of 150 upwards, 40 when narrower.
double heightFor(double width) { return width >= 150 ? 20 : 40; }

// Makes a rule that stacks when the first child's room is under the given limit. The limit is
// captured by value because the lambda lives on after this function returns.
SideOrUnderRule underWhen(double below) {
  SideOrUnderRule rule;
  rule.under = [below](double room, double) { return room < below; };
  return rule;
}

// The decision here says "stack" for every room up to 1e9, so the false results come from the
// width alone: zero, negative and infinite widths are turned down first.
TEST(SideOrUnder, StacksOnlyForAFiniteWidthAboveZero) {
  const SideOrUnderRule always = underWhen(1e9);
  for (const double width : {0.0, -10.0, std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(always.stacks(width, 60)) << width;
  EXPECT_TRUE(always.stacks(300, 60));
}

TEST(SideOrUnder, SideBySidePinsTheSecondToTheTrailingEdge) {
  const SideOrUnderRule rule = underWhen(100);
  // The room is 300 - 60 - 6 = 234, above the limit of 100. The first child fills all 234 points,
  // not just its ideal 150, which puts the second at 240, flush with the right edge.
  const auto placed = rule.place(300.0, kFirst, kSecond, heightFor);
  EXPECT_FALSE(placed.stacked);
  EXPECT_EQ(placed.first, QRectF(0, 0, 234, 20));
  EXPECT_EQ(placed.second, QRectF(240, 0, 60, 16));
  EXPECT_EQ(placed.size, QSizeF(300, 20));
  // No width: ideal sizes side by side.
  EXPECT_EQ(rule.place(std::nullopt, kFirst, kSecond, heightFor).size, QSizeF(150 + 6 + 60, 20));
}

TEST(SideOrUnder, StackedPutsTheSecondUnderTheFirst) {
  const SideOrUnderRule rule = underWhen(200);
  // The room is 180 - 66 = 114, under 200, so it stacks. The first child then gets the full 180
  // and stays 20 high; measured at 114 it would have been 40.
  const auto placed = rule.place(180.0, kFirst, kSecond, heightFor);
  EXPECT_TRUE(placed.stacked);
  EXPECT_EQ(placed.first, QRectF(0, 0, 180, 20));
  EXPECT_EQ(placed.second, QRectF(0, 26, 60, 16));
  EXPECT_EQ(placed.size, QSizeF(180, 20 + 6 + 16));
}

TEST(SideOrUnder, CentreAlignmentCentresTheShorterChild) {
  SideOrUnderRule rule = underWhen(0);
  rule.centre = true;
  const auto placed = rule.place(300.0, kFirst, kSecond, heightFor);
  // (20 - 16) / 2 = 2. The taller child stays at the top.
  EXPECT_EQ(placed.second.top(), 2);
  EXPECT_EQ(placed.first.top(), 0);
}

TEST(SideOrUnder, ARoomOfOnePointOrLessStacksWhateverTheDecision) {
  const SideOrUnderRule never = underWhen(-1e9);
  // room = width - 60 - 6
  EXPECT_TRUE(never.stacks(67, 60));
  EXPECT_TRUE(never.stacks(40, 60));
  EXPECT_FALSE(never.stacks(67.5, 60));
}

// The half point is a tolerance for fractional widths. An unknown or infinite width counts as wide
// enough.
TEST(FirstIfWide, BoundaryHalfAPointBelowTheNeed) {
  EXPECT_TRUE(firstIfWideShowsFirst(200, 199.5));
  EXPECT_FALSE(firstIfWideShowsFirst(200, 199.4));
  EXPECT_TRUE(firstIfWideShowsFirst(200, std::nullopt));
  EXPECT_TRUE(firstIfWideShowsFirst(200, std::numeric_limits<double>::infinity()));
}

TEST(RowOrColumn, RowUntilTheWidthsAndGapsNoLongerFit) {
  const RowOrColumnRule rule{8};
  const std::vector<QSizeF> two{{100, 20}, {120, 30}};
  // The row needs 100 + 8 + 120 = 228 and is accepted down to half a point less.
  EXPECT_TRUE(rule.isRow(two, 227.5));
  EXPECT_FALSE(rule.isRow(two, 227.4));
  EXPECT_EQ(rule.size(two, 227.5), QSizeF(228, 30));
  // A column reports the offered width when a child is wider; children keep their ideal widths.
  EXPECT_EQ(rule.size(two, 110), QSizeF(110, 58));
  // The column is 20 + 8 + 30 = 58 high. Its second child stays 120 wide and so reaches past the
  // offered 110.
  const auto placed = rule.place(two, QPointF(0, 0), 110.0);
  EXPECT_EQ(placed[1], QRectF(0, 28, 120, 30));
  EXPECT_EQ(rule.size({}, 100.0), QSizeF(0, 0));
  EXPECT_TRUE(rule.isRow(two, std::nullopt));
  const std::vector<QSizeF> three{{100, 20}, {50, 10}, {50, 10}};
  // Three children have two gaps: 100 + 50 + 50 + 16 = 216.
  EXPECT_TRUE(rule.isRow(three, 216));
  EXPECT_FALSE(rule.isRow(three, 215));
}

TEST(Layouts, QtLayoutsFollowTheRules) {
  QWidget host;
  auto* layout = new RowOrColumnLayout(8, &host);
  auto* a = new QWidget;
  a->setFixedSize(100, 20);
  auto* b = new QWidget;
  b->setFixedSize(120, 30);
  layout->addWidget(a);
  layout->addWidget(b);
  // Qt passes whole points, so the half-point tolerance puts the change between 228 and 227.
  EXPECT_EQ(layout->heightForWidth(228), 30);
  EXPECT_EQ(layout->heightForWidth(227), 58);
  host.resize(300, 100);
  layout->setGeometry(QRect(0, 0, 300, 100));
  EXPECT_EQ(b->geometry(), QRect(108, 0, 120, 30));

  QWidget one;
  auto* side = new SideOrUnderLayout(underWhen(0), &one);
  // A SideOrUnder layout may hold just one child. It must still give a size without reaching for
  // the second.
  auto* solo = new QWidget;
  side->addWidget(solo);
  EXPECT_EQ(side->sizeHint(), QSize(0, 0));

  auto* wide = new QLabel("wide");
  auto* narrow = new QLabel("narrow");
  FirstIfWide holder(200, wide, narrow);
  holder.resize(199, 20);
  EXPECT_EQ(holder.shown(), narrow);
  holder.resize(200, 20);
  EXPECT_EQ(holder.shown(), wide);
}

TEST(Spinner, SizesAndStillWhenMotionIsReduced) {
  EXPECT_EQ(Spinner().size(), QSize(14, 14));
  EXPECT_EQ(Spinner(16).size(), QSize(16, 16));
  Spinner turning;
  turning.show();
  EXPECT_TRUE(turning.turning());
  // The setting is shared by the whole process. It is set before the second spinner is made and
  // put back at the end, or later tests would find their spinners still.
  setReduceMotion(true);
  Spinner still;
  still.show();
  EXPECT_FALSE(still.turning());
  setReduceMotion(false);
}

}  // namespace
