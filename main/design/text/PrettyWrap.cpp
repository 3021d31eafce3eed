/*
 * Looks for a layout whose last line is not too short, without adding a line. `width` lays the
 * text out through the injected breaker and narrows it in small steps, remembering the answer in
 * `cache_`; `pick` starts from that width and turns to the variants only when narrowing has not
 * helped. Spaced texts are judged by the words in the last line, Chinese and Japanese ones by its
 * letters.
 */
#include "main/design/text/PrettyWrap.h"

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <cmath>

#include "main/design/text/BreakCharacters.h"
#include "main/design/text/LineBreaker.h"

namespace {

bool isWordSeparator(QChar c) { return c == QLatin1Char(' ') || c == kNoBreakSpace || c == QLatin1Char('\n'); }

// The key of the width cache: size, weight, whole width and text.
QString cacheKey(const QString& text, double size, bool bold, double within) {
  QString sizeText = QString::number(size, 'g', 17);
  // Shortest round-trip form with at least one digit after the point.
  for (int precision = 1; precision <= 17; ++precision) {
    const QString candidate = QString::number(size, 'g', precision);
    if (candidate.toDouble() == size) {
      sizeText = candidate;
      break;
    }
  }
  if (!sizeText.contains(QLatin1Char('.')) && !sizeText.contains(QLatin1Char('e'))) sizeText += QStringLiteral(".0");
  // Widths are cut to whole pixels here, so 200.2 and 200.9 share an entry; `width` therefore caps
  // what it finds at the width asked for. Size 13, not bold, at 200.9 gives "13.0|false|200|" and
  // then the text.
  return sizeText + QLatin1Char('|') + (bold ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('|') +
         QString::number(static_cast<long long>(std::trunc(within))) + QLatin1Char('|') + text;
}

}  // namespace

PrettyWrap::PrettyWrap(std::shared_ptr<const LineBreaker> breaker, bool off)
    : breaker_(std::move(breaker)), off_(off) {}

bool PrettyWrap::offFromEnvironment() { return qEnvironmentVariable("TARNWICK_PRETTY_OFF") == QLatin1String("1"); }

PrettyWrap& PrettyWrap::shared() {
  static PrettyWrap wrap(std::make_shared<TextLayoutBreaker>(), offFromEnvironment());
  return wrap;
}

bool PrettyWrap::spaced(const QString& text) {
  for (const char32_t u : text.toUcs4()) {
    // Hangul lies outside these ranges, so Korean counts as spaced, while a single kana or
    // ideograph makes the whole text unspaced.
    if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xF900 && u <= 0xFAFF))
      return false;
  }
  return true;
}

int PrettyWrap::wordCount(const QString& text) {
  int count = 0;
  bool inWord = false;
  for (const QChar c : text) {
    const bool separator = isWordSeparator(c);
    if (!separator && !inWord) ++count;
    inWord = !separator;
  }
  return count;
}

bool PrettyWrap::versionLine(const QString& line) {
  const QString trimmed = line.trimmed();
  QStringList words;
  QString current;
  for (const QChar c : trimmed) {
    if (c == kWordJoiner || c == kBreakOpportunity) continue;
    if (c == QLatin1Char(' ') || c == kNoBreakSpace) {
      if (!current.isEmpty()) words << current;
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.isEmpty()) words << current;
  if (words.size() != 2 || words[0] != QLatin1String("Tarnwick")) return false;
  const QString& version = words[1];
  return std::all_of(version.begin(), version.end(), [](QChar c) { return c == QLatin1Char('.') || c.isNumber(); });
}

QStringList PrettyWrap::variants(const QString& text) {
  if (!spaced(text) || wordCount(text) < 4 || text.contains(QLatin1Char('\n'))) return {text};
  // Only plain spaces are collected, so a no-break space never becomes a line feed. In "a b c d e"
  // the third space from the end gives "a b" and "c d e"; the fourth gives "a" and "b c d e".
  QList<int> spaces;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == QLatin1Char(' ')) spaces << i;
  QStringList out{text};
  for (const int fromEnd : {3, 4}) {
    if (spaces.size() < fromEnd) break;
    QString variant = text;
    variant[spaces[spaces.size() - fromEnd]] = QLatin1Char('\n');
    out << variant;
  }
  return out;
}

QStringList PrettyWrap::lines(const QString& text, double size, bool bold, double width) const {
  return breaker_->lines(text, size, bold, width);
}

bool PrettyWrap::goodLastLine(const QStringList& lines) {
  // `last()` needs a non-empty list, so callers must check the line count first.
  return versionLine(lines.last()) || wordCount(lines.last()) > 2;
}

bool PrettyWrap::fullCjkLine(const QString& line) {
  int letters = 0;
  for (const QChar c : line)
    if (c.isLetterOrNumber()) ++letters;
  return letters >= 2;
}

bool PrettyWrap::balanced(const QString& text, const QStringList& lines) {
  return spaced(text) ? goodLastLine(lines) : fullCjkLine(lines.last());
}

bool PrettyWrap::shortTail(const QString& text, double size, bool bold, double width) const {
  if (!spaced(text) || wordCount(text) < 4) return false;
  const QStringList laid = lines(text, size, bold, width);
  return laid.size() >= 2 && !goodLastLine(laid);
}

double PrettyWrap::width(const QString& text, double size, bool bold, double within) {
  if (!(within > 0) || !std::isfinite(within)) return within;
  const QString key = cacheKey(text, size, bold, within);
  if (const auto found = cache_.constFind(key); found != cache_.constEnd()) return std::min(*found, within);
  if (off_) return within;
  double result = within;
  const QStringList full = lines(text, size, bold, within);
  const bool enoughWords = !spaced(text) || wordCount(text) >= 4;
  if (full.size() >= 2 && enoughWords && !balanced(text, full)) {
    const double floor = 0.33 * within;
    // Narrowing pushes words from earlier lines into the last one, and the first width that
    // balances is kept, so little width is lost. From 300 it tries 298, 296 and so on to 100, as
    // the floor is 99; once a line is added the search stops and the full width stays.
    for (double w = within - 2; w >= floor; w -= 2) {
      const QStringList narrower = lines(text, size, bold, w);
      if (narrower.size() > full.size()) break;
      if (!narrower.isEmpty() && balanced(text, narrower)) {
        result = w;
        break;
      }
    }
  }
  // Unchanged results are stored too, so a text that cannot be balanced is not searched again for
  // the same key.
  cache_.insert(key, result);
  return result;
}

PrettyWrap::Pick PrettyWrap::pick(const QString& text, const QStringList& variants, double size, bool bold,
                                  double full) {
  const double narrowed = width(text, size, bold, full);
  if (off_ || variants.size() < 2 || !spaced(text) || wordCount(text) < 4) return {0, narrowed};
  const QStringList atNarrowed = lines(text, size, bold, narrowed);
  if (atNarrowed.size() < 2 || goodLastLine(atNarrowed)) return {0, narrowed};
  // A variant must keep the line count the plain text has at the full width, so a forced break
  // never makes the text taller.
  const qsizetype n = lines(text, size, bold, full).size();
  int fallback = -1;
  for (int i = 1; i < variants.size(); ++i) {
    const QStringList laid = lines(variants[i], size, bold, full);
    if (n == 0 || laid.size() != n || wordCount(laid.last()) <= 2) continue;
    const bool allFull = std::all_of(laid.begin(), laid.end(), [](const QString& l) { return wordCount(l) >= 3; });
    if (allFull) return {i, full};
    // Only a variant whose lines all hold three words is taken at once; the first with merely a
    // long enough last line waits here in case a later one does better.
    if (fallback < 0) fallback = i;
  }
  if (fallback >= 0) return {fallback, full};
  return {0, narrowed};
}
