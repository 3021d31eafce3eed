// One found Illustrator as a row: its icon, name and status, the reinstall, remove and primary
// (or "Try again") buttons, then its note or in-row error card, and a warning about another
// plug-in copy Illustrator would also load.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "main/design/row/RowDraft.h"
#include "main/state/RowState.h"

class ManagerState;
class QMessageBox;
class QVBoxLayout;
class OneLine;
class Wrapped;
class TWButton;
class Spinner;

// The question before removing the plug-in from one Illustrator: the names sharing the same copy
// come first; the remove button is destructive and never on Return, Cancel is.
std::unique_ptr<QMessageBox> removeAlert(const ManagerState& state, const RowState& row, QWidget* parent = nullptr);

// The note-text to (title, line, reason) of the row's error card.
struct BoardWords {
  QString title;
  QString line;
  QString reason;
  static BoardWords of(const QString& noteText);
};

class IllustratorRowView : public QWidget {
  Q_OBJECT
 public:
  IllustratorRowView(ManagerState& state, RowState row, bool highlighted = false, bool signedOut = false,
                     QWidget* parent = nullptr);
  const RowState& row() const { return row_; }
  const RowLook& look() const { return look_; }
  void setRow(const RowState& row);

  // Asks before removing; true when the user chose to remove. Tests replace the question.
  std::function<bool(const RowState&)> askRemove;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  void rebuildNote();
  void rebuildExtraCopy();
  void runAction();
  void tryAgain();
  // Asks before removing; true only when the removal was chosen and this view, its screen and its
  // row are all still there. Nothing of the view is touched once it is gone.
  bool removeConfirmed();
  void describe(const QString& status);
  void parkFocus();
  void restoreFocus();

  ManagerState& state_;
  RowState row_;
  bool highlighted_;
  bool signedOut_;
  RowLook look_;
  QString noteKey_;
  QString extraKey_;

  QVBoxLayout* column_;
  OneLine* name_;
  QWidget* statusHolder_;
  QWidget* buttons_;
  TWButton* reinstall_;
  TWButton* remove_;
  TWButton* primary_;
  QWidget* noteBlock_ = nullptr;
  QWidget* extraCopy_ = nullptr;
  // The row's button that had the focus when its job started.
  QPointer<QWidget> focusBeforeJob_;
};
