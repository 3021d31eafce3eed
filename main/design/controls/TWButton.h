// A styled button: its words (and symbol) on the look's fill, the secondary look's border, the
// lift on hover or keyboard focus and the focus ring; Return presses it as Space does.
#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>
#include <optional>

#include "main/design/controls/ButtonStyle.h"

// The label inside a styled button.
struct ButtonWords {
  ButtonWords(QString text_ = {}, double size_ = 13, bool bold_ = false,  // NOLINT
              std::optional<QString> symbol_ = std::nullopt, bool symbolAfter_ = false, bool wide_ = false,
              double padding_ = 14)
      : text(std::move(text_)),
        size(size_),
        bold(bold_),
        symbol(std::move(symbol_)),
        symbolAfter(symbolAfter_),
        wide(wide_),
        padding(padding_) {}

  QString text;
  double size = 13;
  bool bold = false;
  std::optional<QString> symbol;
  bool symbolAfter = false;
  bool wide = false;  // takes the whole width offered, with 8 points of padding
  double padding = 14;

  double sidePadding() const { return wide ? 8 : padding; }
  // A trailing symbol is one point smaller than the words; a leading one is the same size.
  double symbolSize() const { return symbolAfter ? size - 1 : size; }
  // The natural width: padding, symbol, 6-point gap and words.
  double naturalWidth() const;
};

class LiftEffect;

class TWButton : public QAbstractButton {
  Q_OBJECT
 public:
  TWButton(ButtonWords words, TWButtonStyle style, QWidget* parent = nullptr);

  void setWords(const ButtonWords& words);
  void setStyle(const TWButtonStyle& style);
  const ButtonWords& words() const { return words_; }
  const TWButtonStyle& buttonStyle() const { return style_; }
  bool hovering() const { return hovering_; }
  // The lift as drawn: 0 at rest, 1 fully risen.
  double risen() const;
  // Whether the button is (or is becoming) risen.
  bool liftedNow() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void followLift(bool animate);

  ButtonWords words_;
  TWButtonStyle style_;
  bool hovering_ = false;
  bool shown_ = false;
  LiftEffect* effect_;
  QVariantAnimation lift_;
};
