// Under the home screen's rows: the tips (the "No connection" card, status lines, the release
// error) and the foot (check for updates, contact support, the check's status, the version).
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

#include "main/design/palette/Palette.h"
#include "main/screens/kit/StateView.h"

class FootRow;
class IconButton;
class OneLine;
class Slot;
class Wrapped;

struct TipLine {
  QString text;
  std::uint32_t Palette::*color;

  friend bool operator==(const TipLine&, const TipLine&) = default;
};

struct TipsInput {
  QString releaseLine;
  bool releaseOffline = false;
  QString updateLine;
  QString checkFailureLine;
  bool installing = false;
};

// The "No connection" card shows while offline with a release line.
bool tipsNoConnection(const TipsInput& in);
// The lines, in order.
QList<TipLine> tipLines(const TipsInput& in);

class Tips : public StateView {
  Q_OBJECT
 public:
  explicit Tips(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  QWidget* noConnectionCard() const;
  QWidget* linesView() const;
  QWidget* releaseError() const;

 private:
  TipsInput input() const;
  Slot* card_;
  Slot* lines_;
  Slot* error_;
  QList<TipLine> linesShown_;
  QString errorShown_;
};

// The room for the foot's status text: the window width less the buttons, the sign, the gaps and
// the version; 8 points less while checking. Never below zero: a very long version leaves the
// status no width rather than a negative one.
double footStatusRoom(double versionWidth, bool checking);
// The status shows at most this many lines; a longer one ends in an ellipsis.
inline constexpr int kFootStatusLines = 2;

class HomeFoot : public StateView {
  Q_OBJECT
 public:
  explicit HomeFoot(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  IconButton* checkButton() const { return check_; }
  IconButton* supportButton() const { return support_; }
  QWidget* status() const;
  // The status's words as drawn, or none while there is no status.
  Wrapped* statusWords() const;
  OneLine* version() const { return version_; }
  QString versionText() const;

 private:
  FootRow* row_;
  IconButton* check_;
  IconButton* support_;
  Slot* status_;
  OneLine* version_;
  QString statusShown_;
  bool checkingShown_ = false;
};
