// Note tones, the agreement line's split and size, the steps strip's arrangement, the logo.
#include <gtest/gtest.h>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/notes/Feet.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/Steps.h"
#include "main/design/notes/Titles.h"

namespace {

TEST(NotePlate, ToneTable) {
  const NoteToneStyle warn = noteToneStyle(NoteTone::warn);
  EXPECT_STREQ(warn.symbol, "exclamationmark.triangle.fill");
  EXPECT_EQ(warn.fill, &Palette::warnBanner);
  EXPECT_EQ(warn.symbolColour, &Palette::warnIcon);
  const NoteToneStyle info = noteToneStyle(NoteTone::info);
  EXPECT_EQ(info.symbolColour, &Palette::link);
  EXPECT_EQ(info.fill, &Palette::noteInfoFill);
  EXPECT_EQ(noteToneStyle(NoteTone::good).fill, &Palette::noteGoodFill);
  EXPECT_EQ(noteToneStyle(NoteTone::bad).words, &Palette::noteBadWords);
}

TEST(NotePlate, SpinnerReplacesTheSymbolAndKeepsTheTone) {
  NotePlate plate("Installing...", NoteTone::info, true);
  EXPECT_TRUE(plate.spinning());
  EXPECT_EQ(plate.tone(), NoteTone::info);
  plate.set("Installed.", NoteTone::good, false);
  EXPECT_FALSE(plate.spinning());
  EXPECT_EQ(plate.text(), "Installed.");
}

TEST(AgreementLine, SplitsAroundTheLink) {
  const AgreementLine middle = AgreementLine::from("By continuing you agree to the {link} today", "License Agreement");
  EXPECT_EQ(middle.lead, "By continuing you agree to the ");
  EXPECT_EQ(middle.trail, " today");
  const AgreementLine end = AgreementLine::from("By continuing you agree to the {link}", "License Agreement");
  EXPECT_EQ(end.trail, "");
  const AgreementLine none = AgreementLine::from("You agree to", "License Agreement");
  EXPECT_EQ(none.lead, "You agree to ");
  EXPECT_EQ(none.trail, "");
}

TEST(AgreementLine, TwelvePointsUpTo364Inclusive) {
  // Grow a lead until the joined line measures just above 364 at 12 points.
  QString lead = "By continuing";
  while (Brand::textWidth(lead + "x", 12) <= 364) lead += "x";
  ASSERT_LE(Brand::textWidth(lead, 12), 364);
  EXPECT_EQ(AgreementLine::from(lead + "{link}", "").size, 12);
  EXPECT_GT(Brand::textWidth(lead + "x", 12), 364);
  EXPECT_EQ(AgreementLine::from(lead + "{link}", "x").size, 11);
}

TEST(Steps, BarsSizesAndStacking) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  const QStringList names = Steps::names();
  ASSERT_EQ(names, (QStringList{"Sign in", "Install", "Open in Illustrator"}));
  const double need12 = StepsPlan::need(names, 0, 12);
  EXPECT_TRUE(StepsPlan::at(names, 0, need12 + 60).bars);
  EXPECT_FALSE(StepsPlan::at(names, 0, need12 + 59.5).bars);
  EXPECT_EQ(StepsPlan::at(names, 0, need12 + 59.5).size, 12);
  EXPECT_EQ(StepsPlan::at(names, 0, need12 + 23.5).size, StepsPlan::need(names, 0, 11.5) + 24 <= need12 + 23.5 ? 11.5 : 11);
  const StepsPlan narrow = StepsPlan::at(names, 0, 120);
  EXPECT_EQ(narrow.size, 11);
  EXPECT_TRUE(narrow.stacked);
  EXPECT_FALSE(StepsPlan::at(names, 0, need12 + 60).stacked);
  // With every step done none is measured bold.
  EXPECT_EQ(StepsPlan::need(names, 3, 12), StepsPlan::need({}, 0, 12) + 3 * 24 + Brand::textWidth("Sign in", 12) +
                                               Brand::textWidth("Install", 12) +
                                               Brand::textWidth("Open in Illustrator", 12));
  EXPECT_GT(StepsPlan::need(names, 0, 12), StepsPlan::need(names, 3, 12));
}

TEST(BrandLogo, NameSplitsAfterItsFourthLetter) {
  EXPECT_EQ(BrandLogo::nameHalves(), (std::pair<QString, QString>{"Tarn", "wick"}));
  EXPECT_TRUE(Brand::image("LogoMark").has_value());
  EXPECT_EQ(BrandLogo().sizeHint().height(), 24);
}

}  // namespace
