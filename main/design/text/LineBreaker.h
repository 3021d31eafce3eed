// Lays a text out at a width and tells its lines; the balanced wrapping measures through it.
#pragma once

#include <QString>
#include <QStringList>

class LineBreaker {
 public:
  virtual ~LineBreaker() = default;
  // The text's lines at that width in the interface font of that size and weight. A line keeps
  // the spaces and the line feed it ends with.
  virtual QStringList lines(const QString& text, double size, bool bold, double width) const = 0;
};

// The real one: Qt's text layout in Brand::font. A line feed is a hard break, no-break spaces
// and word joiners hold, and a word longer than the width is broken anywhere.
class TextLayoutBreaker : public LineBreaker {
 public:
  QStringList lines(const QString& text, double size, bool bold, double width) const override;
  // Height of the text laid out at that width: lines times the line height.
  static double height(const QString& text, double size, bool bold, double width);
  static double lineHeight(double size, bool bold);
};
