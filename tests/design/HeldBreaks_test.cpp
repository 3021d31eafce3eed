// Where a wrapped text never ends a line: inside a version, inside a menu path, and after a
// one-letter word in Polish and Ukrainian; and the check that finds such a line end.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/text/ManagerText.h"
#include "core/text/ManagerTextData.h"
#include "facade/TWManagerCore.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/PrettyWrap.h"
#include "main/design/text/Wrapped.h"

namespace {

struct Language {
  explicit Language(const char* code) { TWManagerCore::setLanguageFromPreferred({code}); }
  ~Language() { TWManagerCore::setLanguageFromPreferred({"en"}); }
};

// The broken line ends of a wrapped text at every width a text of the window has (from a narrow
// card's to the window's), each as the widget draws it.
QStringList brokenEnds(const QString& text, const QString& language) {
  QStringList broken;
  Wrapped words(text, {12, false, &Palette::ink, 0});
  for (int width = 240; width <= 380; width += 3) {
    words.resize(width, words.heightForWidth(width));
    const QStringList lines = words.shownLines();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      if (const std::optional<BrokenHold> hold = brokenHold(lines[i], lines[i + 1], language))
        broken.append(QString::number(width) + ": " + hold->what);
    }
  }
  return broken;
}

TEST(HeldBreaks, AWrappedTextNeverEndsALineWhereItsWordsHoldTogether) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"en", "Tarnwick 2.0.0-beta.12+build.20261201 is installed in Adobe Illustrator 2025 and waits for you."},
      {"en", "In Illustrator, Tarnwick is under Window \u203a Tarnwick \u203a Tarnwick once it is installed."},
      {"pl",
       "Tarnwick jest w Illustratorze i działa z każdym plikiem, a o tym, co z nim zrobić, decydujesz ty u siebie."},
      {"uk", "Tarnwick працює у Illustrator і з кожним файлом, а в меню з панеллю й інструментами все є."},
      {"en",
       "Another copy of Tarnwick is in /home/ada/Applications/Adobe Illustrator 2026/Plug-ins. Illustrator would load "
       "both."},
      {"de",
       "Eine weitere Kopie von Tarnwick liegt in /opt/Adobe/Illustrator/Plug-ins. Illustrator würde beide laden."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Language language(c.language);
    EXPECT_EQ(brokenEnds(QString::fromUtf8(c.text), c.language).join(" | ").toStdString(), "");
  }
}

// The lines a wrapped text is drawn in at a width, as the text was written (without the
// characters that hold its line ends), each with the spaces it ends with.
QStringList drawnLines(const QString& text, const QString& language, double width) {
  const Wrapped::Layout layout = Wrapped::layoutAt(PrettyWrap::shared(), heldBreaks(text, language), 12, false, width);
  QStringList lines = TextLayoutBreaker().lines(layout.shown, 12, false, layout.width);
  for (QString& line : lines) {
    line.remove(QChar(0x2060));
    line.remove(QChar(0x200B));
    line.replace(QChar(0x00A0), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  return lines;
}

bool isHangul(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

// What is wrong with a text's lines at a width: a path broken other than after a "/" that ends a
// name, a line end the screen check finds, a Korean word split, or a Chinese or Japanese last line
// of one character.
QStringList faultsAt(const QString& text, const QString& path, const QString& language, double width) {
  QStringList faults;
  const QStringList lines = drawnLines(text, language, width);
  if (lines.join(QString()) != text) return {"the lines are not the text: " + lines.join('|')};
  const qsizetype pathStart = path.isEmpty() ? -1 : text.indexOf(path);
  qsizetype at = 0;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    at += lines[i].size();
    const QString where = QString::number(width) + ": " + lines[i] + "|" + lines[i + 1];
    if (pathStart >= 0 && at > pathStart && at < pathStart + path.size()) {
      const bool afterName = text[at - 1] == QLatin1Char('/') && at - 1 > text.indexOf(QLatin1Char('/'), pathStart);
      if (!afterName) faults.append("path split at " + where);
    }
    if (const auto hold = brokenHold(lines.mid(0, i + 1).join(QString()), lines.mid(i + 1).join(QString()), language))
      faults.append(hold->what + " at " + where);
    const QChar last = lines[i].back();
    const QChar first = lines[i + 1].front();
    if (!last.isSpace() && !first.isSpace() && (isHangul(last) || isHangul(first)))
      faults.append("Korean word split at " + where);
  }
  const bool cjk = language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"));
  if (cjk && lines.size() > 1 && !PrettyWrap::fullCjkLine(lines.last()))
    faults.append(QString::number(width) + ": one character alone on the last line: " + lines.join('|'));
  return faults;
}

TEST(HeldBreaks, APathBreaksOnlyAfterTheSlashThatEndsANameInEveryLanguage) {
  // The texts that name a folder, with a folder whose names hold spaces and hyphens: an extra
  // copy's plug-ins folder and a backup named after its Illustrator.
  const QString plugins = QStringLiteral("/home/ada/Applications/Adobe Illustrator 2026/Plug-ins");
  const QString backup = QStringLiteral("~/.local/share/Tarnwick/Backup/Adobe Illustrator 2025");
  struct Case {
    const char* key;
    const QString& folder;
  };
  const Case cases[] = {
      {"Another copy of Tarnwick is in {folder}. Illustrator would load both.", plugins},
      {"Tarnwick Manager's copy is removed. The copy in {folder} remains.", plugins},
      {"Couldn't install. Your old copy is in {folder}.", backup},
      {"Your old copy is in {folder}.", backup},
  };
  for (const std::string& language : TWManagerCore::languageCodes()) {
    const Language chosen(language.c_str());
    for (const Case& c : cases) {
      const QString text = QString::fromStdString(TWManagerCore::text(c.key, {{"folder", c.folder.toStdString()}}));
      SCOPED_TRACE(language + ": " + text.toStdString());
      QStringList faults;
      for (int width = 180; width <= 380; width += 5)
        faults += faultsAt(text, c.folder, QString::fromStdString(language), width);
      EXPECT_EQ(faults.join("\n").toStdString(), "");
    }
  }
}

TEST(HeldBreaks, ChineseJapaneseAndKoreanTextsFollowTheirLineBreakingRules) {
  // Every interface text, at the widths of a narrow card's text, a row's and the window's.
  for (const char* language : {"ja", "zh-hans", "zh-hant", "ko"}) {
    const Language chosen(language);
    const brindle::ManagerTextTable* table = nullptr;
    for (const brindle::ManagerTextTable* each : brindle::ManagerTextTables())
      if (std::string(each->code) == language) table = each;
    ASSERT_NE(table, nullptr);
    QStringList faults;
    for (std::size_t i = 0; i < brindle::text::kManagerTextCount; ++i) {
      const QString text = QString::fromUtf8(table->texts[i]);
      for (const double width : {150.0, 214.0, 296.0, 352.0}) faults += faultsAt(text, QString(), language, width);
    }
    EXPECT_EQ(faults.join("\n").toStdString(), "") << language;
  }
}

TEST(HeldBreaks, TheHeldTextDrawsAsTheTextDoes) {
  // Only no-break spaces and invisible word joiners are put in; nothing else changes.
  const QString text = QString::fromUtf8("Wersja 2.1.0 w Illustratorze i Window \u203a Tarnwick");
  QString held = heldBreaks(text, "pl");
  held.remove(QChar(0x2060));
  held.remove(QChar(0x200B));
  held.replace(QChar(0x00A0), QLatin1Char(' '));
  EXPECT_EQ(held, text);
  // A path keeps the word joiner a text already holds after one of its "/".
  const QString joined = QString("Your old copy is in ~/Backup/") + QChar(0x2060) + "Old";
  EXPECT_FALSE(heldBreaks(joined, "en").contains(QChar(0x200B))) << heldBreaks(joined, "en").toStdString();
  // English keeps its one-letter words free to end a line.
  EXPECT_EQ(heldBreaks("a cat", "en"), "a cat");
  EXPECT_EQ(heldBreaks("a cat", "pl"), QString("a") + QChar(0x00A0) + "cat");
}

TEST(HeldBreaks, FindsEachBrokenLineEnd) {
  struct Case {
    const char* language;
    const char* line;
    const char* next;
    bool broken;
    bool oneLetter;
  };
  const Case cases[] = {
      {"pl", "Tarnwick działa w ", "Illustratorze", true, true},
      {"pl", "Tarnwick działa W ", "Illustratorze", true, true},
      {"uk", "Tarnwick працює у ", "Illustrator", true, true},
      {"en", "Tarnwick works in a ", "moment", false, false},
      {"pl", "Tarnwick działa we ", "wtorek", false, false},
      {"en", "Tarnwick 2.0.0-beta.", "12+build.20261201 is installed", true, false},
      {"en", "Tarnwick 2.", "1.0", true, false},
      {"en", "Older version 2.0.0-beta.12", "+build.20261201", false, false},
      {"en", "Tarnwick 2.1.0 is ", "installed.", false, false},
      {"en", "under Window \u203a", "Tarnwick", true, false},
      {"en", "under Window", "\u203a Tarnwick", true, false},
      {"en", "Another copy is in /", "home/ada/Plug-ins", true, false},
      {"en", "Another copy is in /home/ada/", "Plug-ins", false, false},
      {"en", "Another copy is in /home/ada/Plug-", "ins. Illustrator would load both.", true, false},
      {"en", "Another copy is in /home/Adobe Illustrator", "2026/Plug-ins.", true, false},
      {"en", "Your old copy is in ~/Backup/Adobe Illustrator", "2025.", true, false},
      {"en", "Another copy is in /home/ada/Plug-ins.", "Illustrator would load both.", false, false},
      {"en", "The copy in /home/ada/Plug-ins", "remains.", false, false},
      {"en", "Choose Plug-", "ins and more", false, false},
      {"ja", "Tarnwick をインストールできませ", "ん。", false, false},
      {"ja", "インストールできませんでした", "。以前のコピー", true, false},
      {"ja", "チェ", "ックしてください", true, false},
      {"ja", "ショップで「", "Tarnwick」をチェック", true, false},
      {"zh-hans", "安装失败", "，请重试", true, false},
      {"de", "Illustrator würde beide laden", "“ sagt sie", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + "|" + c.next);
    const std::optional<BrokenHold> hold = brokenHold(QString::fromUtf8(c.line), QString::fromUtf8(c.next), c.language);
    EXPECT_EQ(hold.has_value(), c.broken);
    if (hold) {
      EXPECT_EQ(hold->oneLetter, c.oneLetter);
    }
  }
}

}  // namespace
