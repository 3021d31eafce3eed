// Pieces of the state card: the details toggle, the button row that picks the first arrangement
// that fits, and the failure row with its copy link, code and check mark.
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>

#include "main/state/ManagerValues.h"

class ManagerState;
class TWButton;
class LinkWords;
class OneLine;
class Glyph;

class DetailsToggle : public QAbstractButton {
  Q_OBJECT
 public:
  explicit DetailsToggle(QWidget* parent = nullptr);
  void setOpen(bool open);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool open_ = false;
};

// One or two buttons: side by side at 13 points, side by side at 12, or stacked and stretched.
class CardButtons : public QWidget {
  Q_OBJECT
 public:
  CardButtons(const QString& primary, const QString& primarySymbol, const QString& secondary, bool soloLooksSecondary,
              double height, std::function<void()> primaryAction, std::function<void()> secondaryAction,
              QWidget* parent = nullptr);
  // 1, 2 or 3: the arrangement a width takes.
  int arrangementAt(int width) const;
  TWButton* primary() const { return primary_; }
  TWButton* secondary() const { return secondary_; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  double rowWidth(double size, double padding) const;
  // Whether each button's words fit a stacked button of that width with that padding.
  bool fitsStacked(double size, double padding, int width) const;
  void arrange(int width);

  QString primaryText_;
  QString primarySymbol_;
  QString secondaryText_;
  double height_;
  TWButton* primary_ = nullptr;
  TWButton* secondary_ = nullptr;
};

// "Copy for support" and the failure code, with a check mark while its details are the ones
// copied last.
class FailureRow : public QWidget {
  Q_OBJECT
 public:
  FailureRow(ManagerState& state, const ShownError& error, QWidget* parent = nullptr);
  bool checked() const;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool sideBySideAt(int width) const;
  void place(int width);
  void refresh();

  ManagerState& state_;
  ShownError error_;
  LinkWords* copy_;
  QWidget* code_;
  Glyph* check_;
};
