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

bool isHangul(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F);
}

// Kana, CJK ideographs and CJK punctuation.
bool isCjk(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x31F0 && u <= 0x31FF);
}

bool isInvisible(QChar c) { return c == kWordJoiner || c == kBreakOpportunity; }

// Two letters or digits of a spaced script: no line ends between them anyway.
bool plainPair(QChar a, QChar b) {
  const auto plain = [](QChar c) { return c.isLetterOrNumber() && !isCjk(c) && !isHangul(c); };
  return plain(a) && plain(b);
}

bool cjkLanguage(const QString& language) {
  return language == QLatin1String("ja") || language == QLatin1String("ko") || language.startsWith(QLatin1String("zh"));
}

// A clause ends at the character at `at`: a stop, comma, colon or the like before a space or the
// end, or a CJK one anywhere.
bool clauseEndsAt(const QString& text, qsizetype at) {
  const QChar c = text[at];
  if (QStringLiteral("\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F").contains(c)) return true;
  if (!QStringLiteral(".,:;!?").contains(c)) return false;
  return at + 1 == text.size() || text[at + 1].isSpace();
}

// Brackets and quotes a path may stand in, and close after it.
bool opensQuote(QChar c) { return QStringLiteral("(\"'\u201C\u2018\u00AB\u300C\u300E\uFF08").contains(c); }
bool closesQuote(QChar c) { return QStringLiteral(")\"'\u201D\u2019\u00BB\u300D\u300F\uFF09").contains(c); }

// Whether a folder's path starts at `at`: "/" or "~/" at the start of a word, or right after
// Chinese or Japanese ("…削除しました。/home/…").
bool pathStartsAt(const QString& text, qsizetype at) {
  const QChar c = text[at];
  const bool leading =
      c == QLatin1Char('/') || (c == QLatin1Char('~') && at + 1 < text.size() && text[at + 1] == QLatin1Char('/'));
  if (!leading) return false;
  return at == 0 || text[at - 1].isSpace() || opensQuote(text[at - 1]) || isCjk(text[at - 1]);
}

// Where the path that starts at `from` ends. Its folder names run up to its last "/" that follows a
// name within the same clause, and may hold spaces ("Adobe Illustrator 2026/"). Its last name runs
// to a space, a line feed, a clause's end, a closing bracket or a CJK character, and on over a space
// while the next word starts with a capital or a digit ("Adobe Illustrator 2025"); the words of a
// sentence that follow a path start small, or are in a script without capitals.
qsizetype pathEnd(const QString& text, qsizetype from) {
  qsizetype lastSlash = text.indexOf(QLatin1Char('/'), from);
  for (qsizetype i = lastSlash + 1; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n') || clauseEndsAt(text, i)) break;
    if (text[i] != QLatin1Char('/')) continue;
    if (text[i - 1].isSpace()) break;
    lastSlash = i;
  }
  qsizetype end = lastSlash + 1;
  while (end < text.size()) {
    const QChar c = text[end];
    if (c == QLatin1Char('\n') || clauseEndsAt(text, end) || isCjk(c)) break;
    if (closesQuote(c) && (end + 1 == text.size() || text[end + 1].isSpace())) break;
    if (c.isSpace()) {
      const bool goesOn = end + 1 < text.size() && (text[end + 1].isUpper() || text[end + 1].isDigit());
      if (!goesOn) break;
    }
    ++end;
  }
  return end;
}

}  // namespace

QList<std::pair<qsizetype, qsizetype>> pathSpans(const QString& text) {
  QList<std::pair<qsizetype, qsizetype>> spans;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!pathStartsAt(text, i)) continue;
    const qsizetype end = pathEnd(text, i);
    spans.append({i, end});
    i = end;
  }
  return spans;
}

bool holdsNextWord(const QString& word, const QString& language) {
  if (word.size() != 1) return false;
  const QChar letter = word[0].toLower();
  if (language == QLatin1String("pl")) return QStringLiteral("wzioua").contains(letter);
  if (language == QLatin1String("uk")) return QStringLiteral("увзійа").contains(letter);
  return false;
}

namespace {

// The text with each folder's path held: its spaces made no-break spaces and a word joiner between
// its characters, but for a zero width space after each "/" that ends a folder's name.
QString heldPaths(const QString& text) {
  const QList<std::pair<qsizetype, qsizetype>> spans = pathSpans(text);
  if (spans.isEmpty()) return text;
  QString out;
  qsizetype from = 0;
  for (const auto& [start, end] : spans) {
    out += text.mid(from, start - from);
    const qsizetype firstSlash = text.indexOf(QLatin1Char('/'), start);
    for (qsizetype i = start; i < end; ++i) {
      const QChar c = text[i];
      out += c == QLatin1Char(' ') ? kNoBreakSpace : c;
      if (i + 1 == end) break;
      const QChar next = text[i + 1];
      // A word joiner put in already after a "/" holds its line end.
      if (c == QLatin1Char('/') && i != firstSlash && next != QLatin1Char('/') && !isInvisible(next))
        out += kBreakOpportunity;
      else if (next != QLatin1Char('/') && !isInvisible(c) && !isInvisible(next) && !plainPair(c, next))
        out += kWordJoiner;
    }
    from = end;
  }
  out += text.mid(from);
  return out;
}

// Korean breaks lines between words only: a word joiner between the characters of a word that
// holds Hangul, so that a syllable or a particle ("Tarnwick을") never starts a line alone.
QString heldKoreanWords(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 == text.size()) break;
    const QChar c = text[i];
    const QChar next = text[i + 1];
    if (c.isSpace() || next.isSpace() || isInvisible(c) || isInvisible(next)) continue;
    if (isHangul(c) || isHangul(next)) out += kWordJoiner;
  }
  return out;
}

}  // namespace

QString heldBreaks(const QString& original, const QString& language) {
  QString text = heldPaths(original);
  if (language == QLatin1String("ko")) text = heldKoreanWords(text);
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
    const bool held = i + 1 < out.size() && out[i + 1] == kWordJoiner;
    if (out[i] == QLatin1Char('/') && !followsName(out, i) && !held) out.insert(i + 1, kWordJoiner);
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

namespace {

// The first and last visible characters of a line.
QChar firstShown(const QString& line) {
  for (const QChar c : line)
    if (!c.isSpace() && !isInvisible(c)) return c;
  return {};
}

QChar lastShown(const QString& line) {
  for (qsizetype i = line.size() - 1; i >= 0; --i)
    if (!line[i].isSpace() && !isInvisible(line[i])) return line[i];
  return {};
}

// Whether the line end between `before` and `after` falls inside a folder's path other than after
// a "/" that ends a name. The lines may come without the space they broke at: a break between two
// letters of a spaced script is taken as one at a space.
bool splitsPath(const QString& before, const QString& after) {
  const QString left = withoutJoiners(before).replace(kNoBreakSpace, QLatin1Char(' '));
  const QString right = withoutJoiners(after).replace(kNoBreakSpace, QLatin1Char(' '));
  QString head = left;
  while (!head.isEmpty() && head.back().isSpace()) head.chop(1);
  qsizetype skip = 0;
  while (skip < right.size() && right[skip].isSpace()) ++skip;
  if (head.isEmpty() || skip == right.size()) return false;
  const QChar last = head.back();
  const QChar first = right[skip];
  const bool atSpace = head.size() < left.size() || skip > 0 ||
                       !(last == QLatin1Char('-') || last == QLatin1Char('/') || isCjk(last) || isCjk(first));
  const QString joined = head + (atSpace ? QStringLiteral(" ") : QString()) + right.mid(skip);
  const qsizetype at = head.size();
  for (const auto& [start, end] : pathSpans(joined)) {
    if (at <= start || at >= end) continue;
    const qsizetype firstSlash = joined.indexOf(QLatin1Char('/'), start);
    return !(joined[at - 1] == QLatin1Char('/') && at - 1 != firstSlash && !atSpace);
  }
  return false;
}

// Characters a CJK line never starts with (closing brackets and punctuation, small kana, the
// prolonged sound mark, iteration marks) and never ends with (opening brackets).
bool startsNoCjkLine(QChar c) {
  static const QString never = QString::fromUtf8(
      "\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\u2010\u30A0\u301C\uFF5E\u2026\u2025"
      "\u3005\u303B\u309D\u309E\u30FD\u30FE\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u3019\u3017\uFF3D"
      "\uFF5D\u201D\u2019\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u30A1"
      "\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6.,:;!?)]}%");
  return never.contains(c);
}

bool endsNoCjkLine(QChar c) {
  static const QString never =
      QString::fromUtf8("\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3018\u3016\uFF3B\uFF5B\u201C\u2018([{");
  return never.contains(c);
}

}  // namespace

std::optional<BrokenHold> brokenHold(const QString& line, const QString& next, const QString& language) {
  if (cjkLanguage(language)) {
    if (const QChar first = firstShown(next); !first.isNull() && startsNoCjkLine(first))
      return BrokenHold{false, QStringLiteral("a line starts with \"%1\"").arg(first)};
    if (const QChar last = lastShown(line); !last.isNull() && endsNoCjkLine(last))
      return BrokenHold{false, QStringLiteral("a line ends with \"%1\"").arg(last)};
  }
  if (splitsPath(line, next)) return BrokenHold{false, QStringLiteral("path split inside a name")};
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
