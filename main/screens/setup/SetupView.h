// The first-run setup: the Illustrators with a tick each and their status, the release status,
// and "Install Tarnwick {version}" (or "Done" when nothing is left to install); afterwards the
// done screen with the rows and where Tarnwick is in Illustrator.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "main/design/palette/Palette.h"
#include "main/screens/kit/StateView.h"
#include "main/state/RowState.h"

class QCheckBox;
class RowsScroll;
class Slot;
class TWButton;

struct SetupStatus {
  QString text;
  std::uint32_t Palette::*tone;

  friend bool operator==(const SetupStatus&, const SetupStatus&) = default;
};

// The status line of a setup row.
SetupStatus setupStatus(bool available, bool upToDate, const TWRow& row, bool releasePresent);

// Why the install button is off; none when it may run.
enum class InstallBlock { noRelease, nothingTicked, installing };
std::optional<InstallBlock> installBlock(bool releasePresent, bool anythingTicked, bool installing);

class SetupRow : public StateView {
  Q_OBJECT
 public:
  SetupRow(ManagerState& state, const RowState& row, QWidget* parent = nullptr);
  void setRow(const RowState& row);
  void refresh() override;
  QCheckBox* tick() const { return tick_; }
  SetupStatus status() const;

 private:
  RowState row_;
  QCheckBox* tick_;
  class AppIcon* icon_;
  class OneLine* name_;
  class Wrapped* status_;
  Slot* spinner_;
  Slot* note_;
  QString noteKey_;
};

class SetupView : public StateView {
  Q_OBJECT
 public:
  explicit SetupView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  // The install button, or null while "Done" shows.
  TWButton* installButton() const;
  TWButton* doneButton() const;
  QWidget* statusPlate() const;
  QWidget* tryAgain() const;
  const QList<SetupRow*>& setupRows() const { return setupRows_; }
  RowsScroll* scroll() const { return scroll_; }

 private:
  RowsScroll* scroll_;
  Slot* accountLine_;
  Slot* strip_;
  QWidget* links_[2] = {nullptr, nullptr};
  class QVBoxLayout* rows_;
  Slot* none_;
  Slot* status_;
  Slot* retry_;
  Slot* action_;
  Slot* installSpinner_ = nullptr;  // over the install button, while it installs
  Slot* warning_;
  QString statusKey_;
  QString actionKey_;
  QStringList rowsShown_;
  QList<SetupRow*> setupRows_;
  bool jobShown_ = false;
};

// "Done" puts the running copy in its place first; when that fails, the line says why above
// "Done", which tries again.
class SetupDoneView : public StateView {
  Q_OBJECT
 public:
  explicit SetupDoneView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  TWButton* doneButton() const { return done_; }
  // The plate with the line of the last failed "Done"; null while there is none.
  class NotePlate* failureLine() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Slot* line_;
  TWButton* done_;
  bool titleHeard_ = false;
};
