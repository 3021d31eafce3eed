/*
 * Prepares card sentences for line breaking and cuts repeated parts out of them. The shaping
 * functions leave the visible wording alone and add only no-break spaces and word joiners, so that
 * a last line doesn't end up with a stray word or character. The others work on the sentence's
 * closing stop and on text shared between a title, a line and a full message.
 */
#include "main/design/cards/CardText.h"

#include <QStringList>

#include "main/design/text/BreakCharacters.h"
#include "main/design/text/LookedUp.h"

namespace CardText {

namespace {

constexpr QChar kIdeographicStop(0x3002);

// Spaces and tabs at both ends removed (Unicode space separators and U+0009).
QString trimSpaces(const QString& text) {
  const auto isSpace = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && isSpace(text[start])) ++start;
  while (end > start && isSpace(text[end - 1])) --end;
  return text.mid(start, end - start);
}

}  // namespace

QString shapeDetailLine(const QString& line) {
  if (line.contains(QLatin1Char(' '))) {
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.size() < 6) return line;
    // Ties the last three words together: "a b c d e f" may still break before d, but not after
    // it.
    const QString tail = words.mid(words.size() - 3).join(kNoBreakSpace);
    return (words.mid(0, words.size() - 3) << tail).join(QLatin1Char(' '));
  }
  // Text without spaces is counted in whole code points, so a joiner never lands inside a
  // surrogate pair.
  const QList<uint> chars = line.toUcs4();
  const qsizetype n = chars.size();
  if (n < 12) return line;
  qsizetype held = 6;
  // Starts before the last character, so a closing stop is not taken for a sentence boundary. Only
  // the nearest earlier stop counts: with 20 characters and a stop at index 9, the 10 after it are
  // held together; a tail outside 6 to 16 leaves the default 6.
  for (qsizetype i = n - 2; i >= 0; --i) {
    if (chars[i] != kIdeographicStop.unicode()) continue;
    const qsizetype after = n - 1 - i;
    if (after >= 6 && after <= 16) held = after;
    break;
  }
  QString out;
  for (qsizetype i = 0; i < n; ++i) {
    if (i > n - held) out += kWordJoiner;
    const char32_t c = chars[i];
    out += QString::fromUcs4(&c, 1);
  }
  return out;
}

QString shapeRowLine(const QString& line, bool hasDetails) {
  static const QString path = QStringLiteral("~/Library/Application Support/");
  QString joined = line;
  // Joiners follow the first two slashes; the space inside the folder name remains a place to
  // break.
  joined.replace(path, QStringLiteral("~/") + kWordJoiner + QStringLiteral("Library/") + kWordJoiner +
                           QStringLiteral("Application Support/"));
  QStringList words = joined.split(QLatin1Char(' '));
  if (hasDetails && !words.isEmpty()) {
    QString& last = words.last();
    const qsizetype slash = last.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
      last.insert(slash + 1, kWordJoiner);
    } else if (words.size() >= 3) {
      const QString end = words.takeLast();
      words.last() += kNoBreakSpace + end;
    }
  }
  return words.join(QLatin1Char(' '));
}

QString titleWithStop(const QString& title, const QString& line) {
  return title + (line.endsWith(kIdeographicStop) ? QString(kIdeographicStop) : QStringLiteral("."));
}

QString boardReason(const QString& full, const QString& title, const QString& line) {
  const QString translated = lookedUp(full);
  if (!full.endsWith(line)) return translated;
  const QString head = trimSpaces(full.left(full.size() - line.size()));
  // Compared before translation, so title and line must be the untranslated texts. Nothing is left
  // to say when only the title precedes the line.
  if (head == title + QLatin1Char('.')) return {};
  const QString translatedLine = lookedUp(line);
  if (!translated.endsWith(translatedLine)) return translated;
  return trimSpaces(translated.left(translated.size() - translatedLine.size()));
}

}  // namespace CardText
