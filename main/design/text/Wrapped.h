// A text that wraps over as many lines as it needs, balanced so that its last line is not a
// tail of one or two words. It fills the width it is given, starts at its leading edge, and
// reads to assistive technology as written.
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
    int maxLines = 0;  // 0: no limit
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
  static Layout layoutAt(PrettyWrap& wrap, const QString& text, double size, bool bold, double width);
  // The text of each line drawn at `lineWidth`, at most `maxLines` of them (0: no limit); a last
  // line that leaves text out ends in an ellipsis.
  static QStringList linesAt(const QString& shown, double size, bool bold, double lineWidth, int maxLines);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double cappedHeight(double height) const;

  QString text_;
  Look look_;
};
