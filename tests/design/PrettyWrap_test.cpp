// Balancing rules over a fake line breaker, and the real text layout's line breaks.
#include <gtest/gtest.h>

#include <memory>

#include "design/FakeLineBreaker.h"
#include "main/design/brand/Brand.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/PrettyWrap.h"
#include "main/design/text/Wrapped.h"
#include "support/ScopedEnvironment.h"

namespace {

struct Wrap {
  std::shared_ptr<FakeLineBreaker> breaker = std::make_shared<FakeLineBreaker>();
  PrettyWrap wrap;
  explicit Wrap(bool off = false) : wrap(breaker, off) {}
  PrettyWrap::Pick pick(const QString& text, double full) {
    return wrap.pick(text, PrettyWrap::variants(text), 12, false, full);
  }
};

TEST(PrettyWrapFake, TheFakeBreaksLikeATextEngine) {
  FakeLineBreaker breaker;
  EXPECT_EQ(breaker.lines("aaaa bbbb cccc dddd eeee", 12, false, 20), (QStringList{"aaaa bbbb cccc dddd ", "eeee"}));
  EXPECT_EQ(breaker.lines("head\nab cd", 12, false, 20), (QStringList{"head\n", "ab cd"}));
}

TEST(PrettyWrap, WordsSpacingAndVersionLines) {
  EXPECT_EQ(PrettyWrap::wordCount(QString("one  two\u00A0three\nfour ")), 4);
  EXPECT_EQ(PrettyWrap::wordCount(""), 0);
  EXPECT_TRUE(PrettyWrap::spaced("Install Tarnwick"));
  EXPECT_FALSE(PrettyWrap::spaced(QString::fromUtf8("Tarnwick をインストール")));
  EXPECT_FALSE(PrettyWrap::spaced(QString::fromUtf8("安装 Tarnwick")));
  EXPECT_TRUE(PrettyWrap::versionLine(" Tarnwick 2.4.1\n"));
  EXPECT_TRUE(PrettyWrap::versionLine(QString("Tarnwick\u00A010")));
  EXPECT_FALSE(PrettyWrap::versionLine("Tarnwick 2.4b"));
  EXPECT_FALSE(PrettyWrap::versionLine("tarnwick 2.4"));
  EXPECT_FALSE(PrettyWrap::versionLine("Tarnwick 2.4 now"));
  // Every wrapped text is laid out with its line ends held: its version is still one word.
  EXPECT_TRUE(PrettyWrap::versionLine(heldBreaks("Tarnwick 2.4.1", "en")));
  EXPECT_FALSE(PrettyWrap::versionLine(heldBreaks("Tarnwick 2.4.1-beta.2", "en")));
}

TEST(PrettyWrap, VariantsBreakAtTheThirdAndFourthSpaceFromTheEnd) {
  EXPECT_EQ(PrettyWrap::variants("one two three four five"),
            (QStringList{"one two three four five", "one two\nthree four five", "one\ntwo three four five"}));
  // Four words, three spaces: one variant. No-break spaces are not break points.
  EXPECT_EQ(PrettyWrap::variants("one two three four").size(), 2);
  EXPECT_EQ(PrettyWrap::variants(QString("one two three\u00A0four five")).size(), 2);
  // Three words, a CJK text and a text with a line feed: the text alone.
  for (const QString& text :
       {QString("one two three"), QString::fromUtf8("日本語 の テキスト です ね"), QString("one two\nthree four five")})
    EXPECT_EQ(PrettyWrap::variants(text), QStringList{text}) << text.toStdString();
}

TEST(PrettyWrap, TextsLeftAsTheyAre) {
  Wrap w;
  struct Case {
    const char* why;
    QString text;
  };
  const Case cases[] = {
      {"three words", "aaaaaaaa bbbbbbbbbb cc"},
      {"one line", "aa bb cc dd"},
      {"last line already holds three words", "aaaa bbbb cccc dddd ee ff gg"},
      {"a version as the last line", "xxxx yyyy zzzz Tarnwick 2.4.1"},
      {"CJK", QString::fromUtf8("ああああ いいいい うううう ええええ おお")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(w.wrap.width(c.text, 12, false, 20), 20) << c.why;
    const PrettyWrap::Pick pick = w.pick(c.text, 20);
    EXPECT_EQ(pick.index, 0) << c.why;
    EXPECT_EQ(pick.width, 20) << c.why;
  }
}

TEST(PrettyWrap, NarrowsToTheFirstTwoPointStepWithAFullLastLine) {
  Wrap w;
  // At 20: "aaa bbb ccc ddd eee " + "fff". At 18 and 16 the tail is "eee fff"; at 14 "ddd eee fff".
  EXPECT_EQ(w.wrap.width("aaa bbb ccc ddd eee fff", 12, false, 20), 14);
  EXPECT_TRUE(w.wrap.shortTail("aaa bbb ccc ddd eee fff", 12, false, 20));
  EXPECT_FALSE(w.wrap.shortTail("aaa bbb ccc ddd eee fff", 12, false, 14));
  EXPECT_EQ(w.pick("aaa bbb ccc ddd eee fff", 20).index, 0);
  EXPECT_EQ(w.pick("aaa bbb ccc ddd eee fff", 20).width, 14);
}

TEST(PrettyWrap, AHeldVersionEndsALineAsWellAsAPlainOne) {
  // At 24 the version takes the last line alone; the 3rd-space variant would end in three words,
  // but a version line needs no rebreaking, held or not.
  Wrap w;
  for (const QString& text :
       {QString("aaaaaaa bbbbbbb cc Tarnwick 2.4.1"), heldBreaks("aaaaaaa bbbbbbb cc Tarnwick 2.4.1", "en")}) {
    const PrettyWrap::Pick pick = w.pick(text, 24);
    EXPECT_EQ(pick.index, 0) << text.toStdString();
    EXPECT_EQ(pick.width, 24) << text.toStdString();
    EXPECT_FALSE(w.wrap.shortTail(text, 12, false, 24)) << text.toStdString();
  }
}

TEST(PrettyWrap, AVersionWithALetterIsBalancedByAVariant) {
  Wrap w;
  // Narrowing adds a line before the tail fills, so the width stays; the 3rd-space variant keeps
  // two lines and ends in three words.
  EXPECT_EQ(w.wrap.width("xxxx yyyy zzzz Tarnwick 2.4b", 12, false, 20), 20);
  const PrettyWrap::Pick pick = w.pick("xxxx yyyy zzzz Tarnwick 2.4b", 20);
  EXPECT_EQ(pick.index, 1);
  EXPECT_EQ(pick.width, 20);
}

TEST(PrettyWrap, VariantChoice) {
  Wrap w;
  // Both variants keep two lines and neither has three words on every line: the one that breaks
  // at the 3rd space from the end wins over the 4th.
  EXPECT_EQ(w.pick("aaaa bbbb cccc dddd eeee", 20).index, 1);
  // Narrowing would add a line; the 3rd-space variant keeps three lines and ends in three words.
  EXPECT_EQ(w.pick("aaaaaaaaaa bbbbbbbbb cccccccccc ddddddddd ee ff", 20).index, 1);
  // The 3rd-space variant needs a fourth line and the 4th-space one ends in two words: the text
  // stays as it is, at the full width.
  const PrettyWrap::Pick pick = w.pick("aaaaaaaaaa bbbbbbbbb cccccccccc ddddddddd eeeeeeeeee ff", 20);
  EXPECT_EQ(pick.index, 0);
  EXPECT_EQ(pick.width, 20);
}

TEST(PrettyWrap, ALineFeedTextGetsNoVariantButIsNarrowed) {
  Wrap w;
  const QString text = "head\naaa bbb ccc ddd eee fff";
  EXPECT_EQ(PrettyWrap::variants(text).size(), 1);
  EXPECT_EQ(w.wrap.width(text, 12, false, 20), 14);
  EXPECT_EQ(w.pick(text, 20).index, 0);
  EXPECT_EQ(w.pick(text, 20).width, 14);
}

TEST(PrettyWrap, OffLeavesEveryTextAtTheFullWidth) {
  Wrap w(true);
  EXPECT_EQ(w.wrap.width("aaa bbb ccc ddd eee fff", 12, false, 20), 20);
  const PrettyWrap::Pick pick = w.pick("aaaa bbbb cccc dddd eeee", 20);
  EXPECT_EQ(pick.index, 0);
  EXPECT_EQ(pick.width, 20);
}

TEST(PrettyWrap, OnlyTheValueOneTurnsBalancingOff) {
  testsupport::ScopedEnvironment environment;
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}};
  for (const auto& [value, off] : cases) {
    environment.set("TARNWICK_PRETTY_OFF", value);
    EXPECT_EQ(PrettyWrap::offFromEnvironment(), off) << value;
  }
  environment.unset("TARNWICK_PRETTY_OFF");
  EXPECT_FALSE(PrettyWrap::offFromEnvironment());
}

TEST(PrettyWrap, AWidthOfZeroOrLessIsNeverMeasured) {
  Wrap w;
  for (const double within : {0.0, -4.0}) EXPECT_EQ(w.wrap.width("aaa bbb ccc ddd eee fff", 12, false, within), within);
  EXPECT_EQ(w.breaker->calls, 0);
}

TEST(PrettyWrap, ACachedWidthIsNeverWiderThanTheWidthAsked) {
  Wrap w;
  // 20.9 and 20.1 share a cache entry (whole points); the first stored 20.9.
  EXPECT_EQ(w.wrap.width("aa bb cc dd", 12, false, 20.9), 20.9);
  const int calls = w.breaker->calls;
  EXPECT_EQ(w.wrap.width("aa bb cc dd", 12, false, 20.1), 20.1);
  EXPECT_EQ(w.breaker->calls, calls);
}

// ---- The real text layout -------------------------------------------------------------------

TEST(TextLayoutBreaker, BreaksAtSpacesAndKeepsTrailingSpaces) {
  TextLayoutBreaker breaker;
  const QString text = "Install Tarnwick in every Illustrator on this computer";
  const double width = Brand::textWidth("Install Tarnwick in every", 12) + 2;
  const QStringList lines = breaker.lines(text, 12, false, width);
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "Install Tarnwick in every ");
  EXPECT_EQ(lines.join(""), text);
  EXPECT_EQ(breaker.lines(text, 12, false, 10000).size(), 1);
}

TEST(TextLayoutBreaker, NoBreakSpaceWordJoinerAndLineFeed) {
  TextLayoutBreaker breaker;
  const double width = Brand::textWidth("Install Tarnwick in every", 12) + 2;
  // "every" and "Illustrator" held together by a no-break space move down together.
  const QString held = QString("Install Tarnwick in every\u00A0Illustrator now");
  EXPECT_EQ(breaker.lines(held, 12, false, width).first(), "Install Tarnwick in ");
  // A word joiner inside a path keeps it in one piece.
  const QString joined = QString("Open ~/\u2060Library/\u2060Application Support now");
  for (const QString& line : breaker.lines(joined, 12, false, Brand::textWidth("Open ~/Library/Appl", 12)))
    EXPECT_FALSE(line.endsWith(QString("~/"))) << line.toStdString();
  // A line feed always breaks, and stays at the end of its line.
  EXPECT_EQ(breaker.lines("one\ntwo", 12, false, 10000), (QStringList{"one\n", "two"}));
}

TEST(TextLayoutBreaker, ATextAskedAgainInAnotherFontIsLaidOutInThatFont) {
  // The answers are kept: one kept for the regular face at 12 must not answer for the others.
  const QString text = "Install Tarnwick in every Illustrator";
  const double width = Brand::textWidth(text, 12) + 1;
  const struct {
    double size;
    bool bold;
    bool oneLine;
  } fonts[] = {{12, false, true}, {12, true, false}, {17, false, false}, {12, false, true}};
  for (const auto& font : fonts) {
    SCOPED_TRACE(std::to_string(font.size) + (font.bold ? " bold" : " regular"));
    EXPECT_EQ(TextLayoutBreaker().lines(text, font.size, font.bold, width).size() == 1, font.oneLine);
    EXPECT_EQ(TextLayoutBreaker::height(text, font.size, font.bold, width) ==
                  TextLayoutBreaker::lineHeight(font.size, font.bold),
              font.oneLine);
  }
}

TEST(TextLayoutBreaker, HeightIsLinesTimesLineHeight) {
  const QString text = "Install Tarnwick in every Illustrator on this computer";
  const double width = Brand::textWidth("Install Tarnwick in every", 12) + 2;
  const qsizetype lines = TextLayoutBreaker().lines(text, 12, false, width).size();
  EXPECT_EQ(TextLayoutBreaker::height(text, 12, false, width), lines * TextLayoutBreaker::lineHeight(12, false));
  EXPECT_GT(TextLayoutBreaker::lineHeight(12, false), 12);
}

// Says that the forced break keeps two lines, while the real layout fits the text on one line at
// that width: the variant would stand a line taller.
class ScriptedBreaker : public LineBreaker {
 public:
  QStringList lines(const QString& text, double, bool, double width) const override {
    if (text.contains('\n')) return {"aaa bbb ccc\n", "ddd eee fff"};
    if (width >= 1000) return {"aaa bbb ccc ddd eee ", "fff"};
    return {"aaa bbb ", "ccc ddd ", "eee fff"};
  }
};

TEST(Wrapped, AVariantThatStandsTallerIsNotShown) {
  PrettyWrap wrap(std::make_shared<ScriptedBreaker>(), false);
  const QString text = "aaa bbb ccc ddd eee fff";
  ASSERT_EQ(wrap.pick(text, PrettyWrap::variants(text), 12, false, 1000).index, 1);
  const Wrapped::Layout layout = Wrapped::layoutAt(wrap, text, 12, false, 1000);
  EXPECT_EQ(layout.shown, text);
  EXPECT_EQ(layout.width, 1000);
  EXPECT_EQ(layout.height, TextLayoutBreaker::lineHeight(12, false));
}

TEST(Wrapped, ReadsAsWrittenAndGrowsWithItsLines) {
  Wrapped view("Install Tarnwick in every Illustrator on this computer", {});
  EXPECT_EQ(view.accessibleName(), "Install Tarnwick in every Illustrator on this computer");
  const int one = view.heightForWidth(10000);
  EXPECT_EQ(one, static_cast<int>(TextLayoutBreaker::lineHeight(12, false)));
  EXPECT_GT(view.heightForWidth(120), one);
}

TEST(Wrapped, ALineLimitEndsTheLastLineInAnEllipsisOnlyWhenTextIsLeftOut) {
  const QString text = "The update could not be checked (the server did not answer)";
  const QStringList all = Wrapped::linesAt(text, 12, false, 150, 0);
  ASSERT_GT(all.size(), 2);
  EXPECT_EQ(all.join(' '), text);
  const QStringList two = Wrapped::linesAt(text, 12, false, 150, 2);
  ASSERT_EQ(two.size(), 2);
  EXPECT_EQ(two[0], all[0]);
  EXPECT_TRUE(two[1].endsWith(QChar(0x2026))) << two[1].toStdString();
  EXPECT_LE(Brand::textWidth(two[1], 12), 150);
  EXPECT_EQ(Wrapped::linesAt(text, 12, false, 10000, 2), QStringList{text});
}

TEST(Wrapped, UnderALineCapBalancingNeverShowsFewerWordsThanPlainWrapping) {
  const QString text = "The update could not be checked because the server did not answer in time";
  const TextLayoutBreaker breaker;
  PrettyWrap& wrap = PrettyWrap::shared();
  // A width at which the text takes three plain lines and balancing would narrow it.
  double width = 0;
  for (double w = 120; w <= 320 && width == 0; ++w)
    if (breaker.lines(text, 12, false, w).size() == 3 && Wrapped::layoutAt(wrap, text, 12, false, w).width < w)
      width = w;
  ASSERT_GT(width, 0);
  const auto seen = [](const QStringList& lines) { return lines.join(' ').remove(QChar(0x2026)).size(); };
  const QStringList plain = Wrapped::linesAt(text, 12, false, width, 2);
  const Wrapped::Layout capped = Wrapped::layoutAt(wrap, text, 12, false, width, 2);
  EXPECT_GE(seen(Wrapped::linesAt(capped.shown, 12, false, capped.width, 2)), seen(plain));
  // Plainly wrapped views lay the text out at the full width, as written.
  Wrapped::Look look{12, false, &Palette::ink, 2};
  look.plain = true;
  Wrapped view(text, look);
  view.resize(static_cast<int>(width), view.heightForWidth(static_cast<int>(width)));
  EXPECT_EQ(view.shownLines(), plain);
}

TEST(Wrapped, ContentsMarginsPadTheText) {
  Wrapped view("Open in Illustrator", {});
  const int bare = view.heightForWidth(200);
  view.setContentsMargins(3, 1, 2, 4);
  EXPECT_EQ(view.heightForWidth(200), bare + 5);
  EXPECT_EQ(view.sizeHint().width(), static_cast<int>(Brand::textWidth("Open in Illustrator", 12)) + 5);
  // The lines are laid out in the width inside the margins.
  view.resize(static_cast<int>(Brand::textWidth("Open in Illustrator", 12)) + 2, 100);
  EXPECT_EQ(view.shownLines().size(), 2);
}

}  // namespace
