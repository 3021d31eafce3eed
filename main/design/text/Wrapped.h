// A text that wraps over as many lines as it needs, balanced so that its last line is not a
// tail of one or two words (or plainly wrapped when its look asks for that). It fills the width
// it is given inside its contents margins, never ends a line where careful typesetting holds it
// (see HeldBreaks.h), starts at its leading edge (or ends at its trailing
// one), and reads to assistive technology as written.
#pragma once

#include <QWidget>

#include "main/design/palette/Tint.h"

class PrettyWrap;

class Wrapped : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    double size = 12;
    bool bold = false;
    Tint color = &Palette::ink;
    int maxLines = 0;       // 0: no limit
    bool plain = false;     // wrapped at the full width as written, never balanced
    bool trailing = false;  // lines end at the trailing edge
  };

  Wrapped(const QString& text, Look look, QWidget* parent = nullptr);

  void setText(const QString& text);
  void setColor(const Tint& color);
  const QString& text() const { return text_; }

  // What a width shows: the text (or one of its variants) and the width it is laid out at.
  struct Layout {
    QString shown;
    double width;
    double height;
  };
  // With a line cap, the balanced form is taken only when the plain text keeps within the cap:
  // balancing never leaves out words that plain wrapping would show.
  static Layout layoutAt(PrettyWrap& wrap, const QString& text, double size, bool bold, double width, int maxLines = 0);
  // The text of each line drawn at `lineWidth`, at most `maxLines` of them (0: no limit); a last
  // line that leaves text out ends in an ellipsis.
  static QStringList linesAt(const QString& shown, double size, bool bold, double lineWidth, int maxLines);
  // The lines as drawn at the widget's present width, and the height of one.
  QStringList shownLines() const;
  double lineHeight() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double cappedHeight(double height) const;
  Layout layoutFor(int width) const;

  QString text_;
  QString laid_;  // the text with its held line ends, as it is laid out and drawn
  Look look_;
};
