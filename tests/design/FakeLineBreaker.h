// A line breaker for the balancing rules: every character is one point wide, lines break at
// spaces only (a word longer than the width stands alone), a line feed always breaks, and a line
// keeps the space it ends with.
#pragma once

#include "main/design/text/LineBreaker.h"

class FakeLineBreaker : public LineBreaker {
 public:
  mutable int calls = 0;

  QStringList lines(const QString& text, double, bool, double width) const override {
    ++calls;
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
      QString line;
      QString word;
      const auto place = [&](const QString& token) {
        const QString visible = QString(token).remove(QLatin1Char(' '));
        const qsizetype used = QString(line).trimmed().size();
        if (!line.isEmpty() && used + (used > 0 ? 1 : 0) + visible.size() > width) {
          out << line;
          line.clear();
        }
        line += token;
      };
      for (const QChar c : paragraphs[p]) {
        word += c;
        if (c == QLatin1Char(' ')) {
          place(word);
          word.clear();
        }
      }
      if (!word.isEmpty()) place(word);
      if (p + 1 < paragraphs.size()) line += QLatin1Char('\n');
      out << line;
    }
    return out;
  }
};
