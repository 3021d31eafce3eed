// Balanced line breaking: a wrapped text should not end in a last line of one or two words, nor
// a Chinese or Japanese one in a last line of a single character ("…ありませ" | "ん。").
// It is laid out a little narrower, or with one forced line break near its end, or unchanged.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class LineBreaker;

class PrettyWrap {
 public:
  struct Pick {
    int index = 0;     // which variant to show
    double width = 0;  // the width to lay it out at
  };

  // `off` turns balancing off: every text is laid out at the full width, unchanged.
  PrettyWrap(std::shared_ptr<const LineBreaker> breaker, bool off);

  // The process-wide one over Qt's text layout; off when TARNWICK_PRETTY_OFF is "1".
  static PrettyWrap& shared();
  static bool offFromEnvironment();

  // No kana and no CJK ideographs: only such texts are rebroken.
  static bool spaced(const QString& text);
  // Runs of characters between spaces, no-break spaces and line feeds.
  static int wordCount(const QString& text);
  // "Tarnwick" followed by a version of number characters and points: a good last line. A version
  // whose line ends are held (see HeldBreaks.h) is still one word.
  static bool versionLine(const QString& line);
  // A Chinese or Japanese line of at least two letters, punctuation aside: a good last line.
  static bool fullCjkLine(const QString& line);
  // The text itself, then the text with its 3rd and its 4th space from the end made a line feed.
  static QStringList variants(const QString& text);

  bool off() const { return off_; }
  QStringList lines(const QString& text, double size, bool bold, double width) const;
  bool shortTail(const QString& text, double size, bool bold, double width) const;
  // The width to lay the text out at: `within`, or narrower when that gives a fuller last line.
  // A width of zero or less is returned as it is.
  double width(const QString& text, double size, bool bold, double within);
  // Which variant to show at the full width, and at what width.
  Pick pick(const QString& text, const QStringList& variants, double size, bool bold, double full);

 private:
  static bool goodLastLine(const QStringList& lines);
  // Whether the last of the text's lines is a good one: words for a spaced text, letters else.
  static bool balanced(const QString& text, const QStringList& lines);

  std::shared_ptr<const LineBreaker> breaker_;
  bool off_;
  QHash<QString, double> cache_;
};
