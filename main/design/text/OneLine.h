// A text that stays on one line: it shrinks down to `fit` of its size when it does not fit, then
// ends in "…"; it never takes a second line.
#pragma once

#include <QWidget>

#include "main/design/palette/Tint.h"

class OneLine : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    double size = 13;
    bool bold = false;
    bool mono = false;
    Tint color = &Palette::ink;
    double fit = 1;
  };

  OneLine(const QString& text, Look look, QWidget* parent = nullptr);

  void setText(const QString& text);
  void setLook(const Look& look);
  void setColor(const Tint& color);
  const QString& text() const { return text_; }
  const Look& look() const { return look_; }

  // What is drawn at a width: the font size after shrinking and the words, cut with "…" when
  // they still do not fit.
  struct Shown {
    double size;
    QString words;
  };
  static Shown shownAt(const QString& text, const Look& look, double width);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Look look_;
};
