// Shaping of detail lines and row lines, the title's full stop, and the reason a failure
// sentence adds.
#include <gtest/gtest.h>

#include "facade/TWManagerCore.h"
#include "main/design/cards/CardText.h"

namespace {

// A no-break space takes the place of the space between two words. The word joiner below has no
// width and forbids a break where no space stands. Both are hard to see in a failure message, so
// compare code points there.
const QString NBSP(QChar(0x00A0));
const QString WJ(QChar(0x2060));

// Puts a WJ between neighbours and none at either end: three characters come back as five, and an
// empty text stays empty. It steps through UTF-16 units, so a character made of two units must not
// be passed in.
QString joined(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0) out += WJ;
    out += text[i];
  }
  return out;
}

TEST(CardText, DetailLinesKeepTheirEndTogether) {
  struct Case {
    const char* why;
    QString line;
    QString shaped;
  };
  const QString ten = QString::fromUtf8("あいうえおかきくけこ");
  // Spaced text is held by words, Japanese text by characters. A tail of 10 after an inner stop is
  // held whole; with a tail of 3 the hold reaches back over the stop to make 6. A stop ending the
  // line joins the tail, so the last case holds 11.
  const Case cases[] = {
      {"five words: unchanged", "one two three four five", "one two three four five"},
      {"six words: the last three held", "one two three four five six",
       "one two three four" + NBSP + "five" + NBSP + "six"},
      {"11 characters: unchanged", QString::fromUtf8("あいうえおかきくけこさ"),
       QString::fromUtf8("あいうえおかきくけこさ")},
      {"20 characters without a stop: the last 6 held", QString::fromUtf8("あいうえおかきくけこさしすせそたちつてと"),
       QString::fromUtf8("あいうえおかきくけこさしすせ") + joined(QString::fromUtf8("そたちつてと"))},
      {"a stop followed by 10: those 10 held", QString::fromUtf8("あいうえお。") + ten,
       QString::fromUtf8("あいうえお。") + joined(ten)},
      {"a stop followed by 3: the last 6 held", QString::fromUtf8("あいうえおかきくけこ。さしす"),
       QString::fromUtf8("あいうえおかきく") + joined(QString::fromUtf8("けこ。さしす"))},
      {"a final stop is not counted", QString::fromUtf8("あいうえお。") + ten + QString::fromUtf8("。"),
       QString::fromUtf8("あいうえお。") + joined(ten + QString::fromUtf8("。"))},
  };
  for (const Case& c : cases) EXPECT_EQ(CardText::shapeDetailLine(c.line), c.shaped) << c.why;
}

TEST(CardText, RowLinesKeepThePathAndTheirEndTogether) {
  const QString path = "~/" + WJ + "Library/" + WJ + "Application Support/";
  // Here a break stays possible after the last slash, before "Tarnwick."; the next case closes
  // that place before "Old". The space in "Application Support" stays a plain one in both.
  EXPECT_EQ(CardText::shapeRowLine("Your old copy is in ~/Library/Application Support/Tarnwick.", false),
            "Your old copy is in " + path + "Tarnwick.");
  EXPECT_EQ(CardText::shapeRowLine("Your old copy is in ~/Library/Application Support/Old", true),
            "Your old copy is in " + path + WJ + "Old");
  // With true, the last two words are held once the line has three; holding a line of two would
  // leave it nowhere to break.
  EXPECT_EQ(CardText::shapeRowLine("Nothing was changed.", true), "Nothing was" + NBSP + "changed.");
  EXPECT_EQ(CardText::shapeRowLine("Nothing changed.", true), "Nothing changed.");
  EXPECT_EQ(CardText::shapeRowLine("Nothing was really changed.", true), "Nothing was really" + NBSP + "changed.");
  EXPECT_EQ(CardText::shapeRowLine("Nothing was really changed.", false), "Nothing was really changed.");
  EXPECT_EQ(CardText::titleWithStop("Couldn't install", "Nothing was changed."), "Couldn't install.");
  EXPECT_EQ(CardText::titleWithStop(QString::fromUtf8("インストールできませんでした"),
                                    QString::fromUtf8("何も変更されていません。")),
            QString::fromUtf8("インストールできませんでした。"));
}

TEST(CardText, BoardReasonSaysWhatTitleAndLineDoNot) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  // Title and line together already say both sentences, so no reason is left to add.
  EXPECT_EQ(CardText::boardReason("Download arrived damaged. Nothing was changed.", "Download arrived damaged",
                                  "Nothing was changed."),
            "");
  EXPECT_EQ(
      CardText::boardReason("Safety check failed. Nothing was changed.", "Couldn't install", "Nothing was changed."),
      "Safety check failed.");
  const QString stopped = "The download did not finish. Check the internet connection and try again.";
  EXPECT_EQ(CardText::boardReason(stopped, "Download stopped", "Nothing was changed."), stopped);
  TWManagerCore::setLanguageFromPreferred({"de"});
  // The arguments stay English while the answer is German, so the reason is translated as well as
  // cut.
  EXPECT_EQ(
      CardText::boardReason("Safety check failed. Nothing was changed.", "Couldn't install", "Nothing was changed."),
      QString::fromUtf8("Sicherheitsprüfung fehlgeschlagen."));
  // The language is set by a static call and outlasts the test. An ASSERT above would return early
  // on failure and skip this reset.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(CardText, TheRowCardTitlesAreTranslated) {
  for (const char* language : {"de", "ja", "zh-hant"}) {
    TWManagerCore::setLanguageFromPreferred({language});
    for (const char* key : {"Download arrived damaged", "Download stopped", "Everything was put back."})
      EXPECT_NE(TWManagerCore::text(key), key) << language << " " << key;
    // The line is the end of the sentence it comes from, so the reason can be cut off it.
    EXPECT_TRUE(QString::fromStdString(TWManagerCore::text("Couldn't install. Everything was put back."))
                    .endsWith(QString::fromStdString(TWManagerCore::text("Everything was put back."))))
        << language;
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

}  // namespace
