// The profile screen: the account line in the account card, and the language row: the value's
// size, its wrap into at most two trailing lines within the room the row leaves, and the row's height.
#include <gtest/gtest.h>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/profile/ProfileView.h"
#include "screens/ScreenWorld.h"

namespace {

constexpr double kInner = Brand::windowWidth - 24;

// A value of about `width` points at 13 points: a run of short words.
QString valueOfWidth(double width) {
  QString value = "Same";
  while (Brand::textWidth(value + " as", 13) <= width) value += " as";
  return value;
}

TEST(LanguageRow, TheValueDropsTo12PointsThenWrapsInTheRoomLeft) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  const double space = kInner - Brand::textWidth("Language", 13) - 86;
  struct Case {
    const char* name;
    QString value;
    double size;
    bool wraps;
  };
  const QString at13 = valueOfWidth(space);
  QString at12 = at13 + " as";
  while (Brand::textWidth(at12, 12) > space) at12.chop(3);
  ASSERT_GT(Brand::textWidth(at12, 13), space);
  const Case cases[] = {
      {"fits at 13 points", at13, 13, false},
      {"fits only at 12 points", at12, 12, false},
      {"wraps at 12 points", at13 + at13, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LanguageRow::Fit fit = LanguageRow::fitFor("Language", c.value, kInner);
    EXPECT_DOUBLE_EQ(fit.space, space);
    EXPECT_EQ(fit.size, c.size);
    EXPECT_EQ(fit.wraps, c.wraps);
  }
}

TEST(LanguageRow, AWrappedValueShowsWholeOnTwoTrailingLinesAndTheRowGrows) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  struct Case {
    const char* name;
    QString value;
    int lines;
  };
  const Case cases[] = {
      {"one line", "Same as the computer (English)", 1},
      {"two lines", "Same as the computer (Bahasa Indonesia, the desktop language)", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LanguageRow row(c.value, kInner);
    row.resize(static_cast<int>(kInner), row.heightForWidth(static_cast<int>(kInner)));
    row.show();
    screentest::settle();
    const Wrapped* words = row.findChild<Wrapped*>();
    if (c.lines == 1) {
      EXPECT_EQ(words, nullptr);
      EXPECT_EQ(row.height(), 36);
      EXPECT_EQ(row.findChildren<OneLine*>().size(), 2);
      continue;
    }
    ASSERT_NE(words, nullptr);
    EXPECT_LE(words->width(), row.fit().space);
    const QStringList lines = words->shownLines();
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.join(' '), c.value);
    EXPECT_GE(words->height(), 2 * words->lineHeight());
    // 7 points above and below the two lines, never under 36.
    EXPECT_EQ(row.height(), std::max(36, static_cast<int>(2 * words->lineHeight()) + 14));
    // Trailing: the lines end at the value's right edge, beside the chevron.
    EXPECT_GE(words->mapTo(&row, QPoint(words->width(), 0)).x(), static_cast<int>(kInner) - 12 - 14 - 6 - 1);
  }
}

TEST(ProfileView, TheAccountCardHoldsTheAccountLineOnlyWhileThereIsOne) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  for (const bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "signed in" : "signed out");
    statetest::StateWorld world;
    if (signedIn) world.storeSignIn();
    auto state = world.makeState();
    ProfileView view(*state);
    const auto* line = qobject_cast<const Wrapped*>(view.accountLine());
    EXPECT_EQ(line != nullptr, signedIn);
    if (line != nullptr) {
      EXPECT_EQ(line->text(), "Signed in as ada@example.com");
    }
    // The language row under its menu button, whatever the account.
    ASSERT_NE(view.languageRow(), nullptr);
    EXPECT_FALSE(view.languageRow()->fit().wraps);
  }
}

}  // namespace
