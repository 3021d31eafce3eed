// Cards the home, sign-in and setup screens share: the prompt to close Illustrator (asking, then
// waiting), the tile shown when no Illustrator was found with its find and choose buttons, and
// the offer of a newer manager.
#pragma once

#include <QString>

#include <QPointer>
#include <optional>

#include "facade/TWNoIllustratorView.h"
#include "main/screens/kit/StateView.h"
#include "main/state/ManagerValues.h"

class IllustratorRowView;
class NotePlate;
class Slot;
class TWButton;
class Wrapped;

// Draws nothing while there is no prompt.
class HolderPromptCard : public StateView {
  Q_OBJECT
 public:
  explicit HolderPromptCard(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  // The close button: only while the user is asked to close Illustrator.
  TWButton* closeButton() const { return close_; }
  TWButton* cancelButton() const { return cancel_; }

 private:
  static IllustratorRowView* rowOf(QWidget* widget);
  void focusWaitingRow();

  Slot* body_;
  std::optional<HolderPrompt> shown_;
  TWButton* close_ = nullptr;
  TWButton* cancel_ = nullptr;
  // The row whose button the user pressed when the question came.
  QPointer<IllustratorRowView> askedFrom_;
};

// The no-Illustrator tile: the view the state holds when it says "none found", else the core's
// view for nothing found.
class NoIllustrator : public StateView {
  Q_OBJECT
 public:
  explicit NoIllustrator(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  static TWNoIllustratorView viewFor(const std::optional<TWNoIllustratorView>& held);

 private:
  Wrapped* line_;
  class FindButtons* buttons_;
};

class FindButtons : public StateView {
  Q_OBJECT
 public:
  FindButtons(ManagerState& state, const TWNoIllustratorView& view, QWidget* parent = nullptr);
  void setView(const TWNoIllustratorView& view);
  void refresh() override;
  NotePlate* choosePlate() const;

 private:
  TWButton* find_;
  TWButton* choose_;
  Slot* plate_;
};

// Drawn only while an update of the manager is offered.
class ManagerUpdateCard : public StateView {
  Q_OBJECT
 public:
  explicit ManagerUpdateCard(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  TWButton* updateButton() const { return update_; }
  bool showsFailure() const;

 private:
  Slot* body_;
  TWButton* update_ = nullptr;
  QString keyShown_;
};
