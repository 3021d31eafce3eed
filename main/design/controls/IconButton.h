// A round button showing one symbol; ghost-styled, so its hover and pressed fill is a circle.
// Its tool tip and accessible name are its help text. Both it and the text link draw the focus
// ring and take Return as Space.
#pragma once

#include <QAbstractButton>

#include "main/design/controls/ButtonStyle.h"

class IconButton : public QAbstractButton {
  Q_OBJECT
 public:
  struct Look {
    double size = 13;
    Tint color = &Palette::ink;
    double side = 32;
    bool avatar = false;
  };
  IconButton(const QString& symbol, Look look, const QString& help, QWidget* parent = nullptr);
  const QString& symbol() const { return symbol_; }
  void setHelp(const QString& help);
  QSize sizeHint() const override;
  TWButtonStyle buttonStyle() const;
  // The symbol's colour now: its own, or the disabled words colour while it cannot be used.
  QColor symbolColour(const Palette& p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QString symbol_;
  Look look_;
  bool hovering_ = false;
};

// A text link: the link colour, underlined while the pointer is over it; the disabled words colour
// while it cannot be followed. Its contents margins pad the words; its focus ring lies outside it.
class LinkWords : public QAbstractButton {
  Q_OBJECT
 public:
  LinkWords(const QString& text, double size = 12, QWidget* parent = nullptr);
  void setWords(const QString& text);
  bool hovering() const { return hovering_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  double size_;
  bool hovering_ = false;
};
