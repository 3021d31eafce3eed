// The remove-everything screens: the choice of what to remove (single Illustrators or
// everything) and the removal as it runs and ends, with its buttons by phase.
#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>

#include "main/screens/kit/StateView.h"

class Glyph;
class QVBoxLayout;
class Slot;
class TWButton;

// A checkbox line with a free label; the whole line takes the click, and its focus ring goes
// round the whole line. A reader meets it as one check box named `name`.
class CheckRow : public QAbstractButton {
  Q_OBJECT
 public:
  CheckRow(bool on, bool enabled, std::function<void()> action, QWidget* label, const QString& name,
           QWidget* parent = nullptr);
  void set(bool on, bool enabled);
  bool on() const { return on_; }
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  // The box and the label draw the line; the ring is the window's.
  void paintEvent(QPaintEvent*) override {}
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool on_;
  Glyph* box_;
};

class RemoveChoiceView : public StateView {
  Q_OBJECT
 public:
  explicit RemoveChoiceView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  TWButton* removeButton() const { return remove_; }
  QList<CheckRow*> rowChecks() const { return rowChecks_; }
  CheckRow* everything() const { return everything_; }
  bool hasDivider() const;

 private:
  QVBoxLayout* card_;
  QList<CheckRow*> rowChecks_;
  QStringList rowIds_;
  Slot* divider_;
  CheckRow* everything_;
  Slot* signOutLine_;
  TWButton* remove_;
};

// Which secondary action the button form's second button runs.
enum class RemovalSecondary { showFolder, signOutLocalOnly, close };
RemovalSecondary removalSecondaryFor(int phase);

class RemovalView : public StateView {
  Q_OBJECT
 public:
  enum class Form { empty, running, card, buttons };
  explicit RemovalView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  Form form() const { return form_; }
  static Form formFor(bool present, bool running, bool finished, const QString& title);
  // The buttons of the button form, in order.
  QList<TWButton*> buttons() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void hearLine();
  Slot* body_;
  Form form_ = Form::empty;
  QString key_;
  // The running form's line, and the last one a reader was given.
  QString line_;
  QString heardLine_;
};
