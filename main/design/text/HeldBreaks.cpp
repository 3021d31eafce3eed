#include "main/design/text/HeldBreaks.h"

#include <QRegularExpression>

#include "facade/TWManagerCore.h"
#include "main/design/text/BreakCharacters.h"

namespace {

constexpr QChar kPathSign(0x203A);  // ›

// A version: numbers joined by points, with an optional pre-release and build part.
const QRegularExpression& versionPattern() {
  static const QRegularExpression pattern(QStringLiteral("\\d+(?:\\.\\d+)+(?:-[0-9A-Za-z.-]+)?(?:\\+[0-9A-Za-z.-]+)?"));
  return pattern;
}

QString withoutJoiners(QString text) {
  text.remove(kWordJoiner);
  text.remove(kBreakOpportunity);
  return text;
}

// The last word of a line and the first of the next, split at plain spaces only: a no-break
// space holds its words together.
QString lastWord(const QString& line) {
  const QString trimmed = withoutJoiners(line).trimmed();
  return trimmed.mid(trimmed.lastIndexOf(QLatin1Char(' ')) + 1);
}

QString firstWord(const QString& line) {
  const QString trimmed = withoutJoiners(line).trimmed();
  const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
  return space < 0 ? trimmed : trimmed.left(space);
}

// Whether the "/" at `at` follows a name rather than starting a path (or a doubled "/").
bool followsName(const QString& text, qsizetype at) {
  if (at == 0) return false;
  const QChar before = text[at - 1];
  return !before.isSpace() && before != QLatin1Char('/') && before != kWordJoiner;
}

}  // namespace

bool holdsNextWord(const QString& word, const QString& language) {
  if (word.size() != 1) return false;
  const QChar letter = word[0].toLower();
  if (language == QLatin1String("pl")) return QStringLiteral("wzioua").contains(letter);
  if (language == QLatin1String("uk")) return QStringLiteral("увзійа").contains(letter);
  return false;
}

QString heldBreaks(const QString& text, const QString& language) {
  QString out;
  out.reserve(text.size() + 8);
  // Word joiners inside each version.
  qsizetype from = 0;
  QRegularExpressionMatchIterator versions = versionPattern().globalMatch(text);
  while (versions.hasNext()) {
    const QRegularExpressionMatch match = versions.next();
    out += text.mid(from, match.capturedStart() - from);
    const QString version = match.captured();
    for (qsizetype i = 0; i < version.size(); ++i) {
      // A version longer than a line may break only before its build part.
      if (i > 0) out += version[i] == QLatin1Char('+') ? kBreakOpportunity : kWordJoiner;
      out += version[i];
    }
    from = match.capturedEnd();
  }
  out += text.mid(from);
  // A path breaks only after a "/" that ends a folder's name: a word joiner after its leading "/".
  for (qsizetype i = out.size() - 1; i >= 0; --i) {
    if (out[i] == QLatin1Char('/') && !followsName(out, i)) out.insert(i + 1, kWordJoiner);
  }
  // No-break spaces around a menu path's sign and after a one-letter word.
  for (qsizetype i = 0; i < out.size(); ++i) {
    if (out[i] != QLatin1Char(' ')) continue;
    const bool nextToSign = (i > 0 && out[i - 1] == kPathSign) || (i + 1 < out.size() && out[i + 1] == kPathSign);
    qsizetype start = i;
    while (start > 0 && !out[start - 1].isSpace()) --start;
    if (nextToSign || holdsNextWord(out.mid(start, i - start), language)) out[i] = kNoBreakSpace;
  }
  return out;
}

QString heldBreaks(const QString& text) { return heldBreaks(text, QString::fromStdString(TWManagerCore::language())); }

std::optional<BrokenHold> brokenHold(const QString& line, const QString& next, const QString& language) {
  const QString tail = lastWord(line);
  const QString head = firstWord(next);
  if (holdsNextWord(tail, language))
    return BrokenHold{true, QStringLiteral("one-letter word \"%1\" ends a line").arg(tail)};
  if (tail.endsWith(QLatin1Char('/')) && !followsName(tail, tail.size() - 1))
    return BrokenHold{false, QStringLiteral("path split after its leading \"/\"")};
  if (tail.endsWith(kPathSign) || head.startsWith(kPathSign))
    return BrokenHold{false, QStringLiteral("menu path split after \"%1\"").arg(tail)};
  const QString joined = tail + head;
  QRegularExpressionMatchIterator versions = versionPattern().globalMatch(joined);
  while (versions.hasNext()) {
    const QRegularExpressionMatch match = versions.next();
    const bool beforeBuild = head.startsWith(QLatin1Char('+'));
    if (match.capturedStart() < tail.size() && match.capturedEnd() > tail.size() && !beforeBuild)
      return BrokenHold{false, QStringLiteral("version \"%1\" split after \"%2\"").arg(match.captured(), tail)};
  }
  return std::nullopt;
}
