// Note tones, the agreement line's split and size, the steps strip's arrangement, the logo.
#include <gtest/gtest.h>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/notes/Feet.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/Steps.h"
#include "main/design/notes/Titles.h"
#include "main/design/text/Wrapped.h"

#include <cmath>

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
  EXPECT_EQ(StepsPlan::at(names, 0, need12 + 23.5).size,
            StepsPlan::need(names, 0, 11.5) + 24 <= need12 + 23.5 ? 11.5 : 11);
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

TEST(Steps, StackedNamesTakeTheRoomTheyNeedAndShowWhole) {
  // The strip's width on the sign-in and setup screens; every language, every step current.
  constexpr double width = Brand::windowWidth - 40;
  int stackedSeen = 0;
  for (const std::string& language : TWManagerCore::languageCodes()) {
    TWManagerCore::setLanguageFromPreferred({language});
    const QStringList names = Steps::names();
    for (int done = 0; done <= 3; ++done) {
      SCOPED_TRACE(language + " done " + std::to_string(done));
      Steps steps(width, done);
      if (!steps.plan().stacked) continue;
      ++stackedSeen;
      steps.resize(static_cast<int>(width),
                   std::max(steps.sizeHint().height(), steps.heightForWidth(static_cast<int>(width))));
      steps.show();
      const QList<Wrapped*> shown = steps.findChildren<Wrapped*>();
      ASSERT_EQ(shown.size(), names.size());
      const QList<int> widths = StepsPlan::nameWidths(names, done, steps.plan().size, width);
      for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringList lines = shown[i]->shownLines();
        EXPECT_LE(lines.size(), 2) << names[i].toStdString();
        // Every character shown (a one-letter word is held to the next by a no-break space).
        EXPECT_EQ(lines.join(' ').remove(' ').remove(QChar(0x00A0)), QString(names[i]).remove(' '))
            << names[i].toStdString();
        EXPECT_GE(shown[i]->height(), lines.size() * shown[i]->lineHeight() + 1) << names[i].toStdString();
        // A name that fits on one line in its share keeps it.
        if (widths[i] >= Brand::textWidth(names[i], steps.plan().size, i == done)) {
          EXPECT_EQ(lines.size(), 1);
        }
      }
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
  EXPECT_GT(stackedSeen, 0);
}

TEST(Steps, NameWidthsShareTheRoomByNeed) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  const QStringList names = {"A", "Bb", "A much longer name of a step"};
  const double size = 12;
  const QList<int> one = {static_cast<int>(std::ceil(Brand::textWidth(names[0], size, true))),
                          static_cast<int>(std::ceil(Brand::textWidth(names[1], size))),
                          static_cast<int>(std::ceil(Brand::textWidth(names[2], size)))};
  const int two = StepsPlan::twoLineWidth(names[2], size, false);
  ASSERT_LT(two, one[2]);
  // Room left for names: the width less two 12-point gaps and three circles with their gaps.
  const auto widthFor = [](int room) { return room + 2 * 12 + 3 * 24.0; };
  // Enough room: every name on one line.
  EXPECT_EQ(StepsPlan::nameWidths(names, 0, size, widthFor(one[0] + one[1] + one[2])), one);
  // Less: the short names keep their line and the long one takes what is left.
  const int room = one[0] + one[1] + (one[2] + two) / 2;
  EXPECT_EQ(StepsPlan::nameWidths(names, 0, size, widthFor(room)),
            (QList<int>{one[0], one[1], room - one[0] - one[1]}));
  // Never narrower than two lines need, nor a word.
  EXPECT_EQ(StepsPlan::nameWidths(names, 0, size, widthFor(one[0] + one[1] + two - 20)),
            (QList<int>{one[0], one[1], two}));
}

TEST(BrandLogo, NameSplitsAfterItsFourthLetter) {
  EXPECT_EQ(BrandLogo::nameHalves(), (std::pair<QString, QString>{"Tarn", "wick"}));
  EXPECT_TRUE(Brand::image("LogoMark").has_value());
  EXPECT_EQ(BrandLogo().sizeHint().height(), 24);
}

}  // namespace
