// Where a wrapped text never ends a line: inside a version, inside a menu path, and after a
// one-letter word in Polish and Ukrainian; and the check that finds such a line end.
#include <gtest/gtest.h>

#include <QApplication>

#include "facade/TWManagerCore.h"
#include "main/design/text/HeldBreaks.h"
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

TEST(HeldBreaks, TheHeldTextDrawsAsTheTextDoes) {
  // Only no-break spaces and invisible word joiners are put in; nothing else changes.
  const QString text = QString::fromUtf8("Wersja 2.1.0 w Illustratorze i Window \u203a Tarnwick");
  QString held = heldBreaks(text, "pl");
  held.remove(QChar(0x2060));
  held.remove(QChar(0x200B));
  held.replace(QChar(0x00A0), QLatin1Char(' '));
  EXPECT_EQ(held, text);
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
