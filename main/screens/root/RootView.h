// The one view of the window: the title bar, the close warning, the current screen with its
// support foot, and the support-address card laid over everything. The window is
// Brand::windowWidth wide and as high as this content. A language change rebuilds all of it; a
// screen change replaces the screen view; any other change refreshes the views in place, once
// per event-loop turn. Tab follows the window from top to bottom, and a screen put in place
// starts on its main action (its first text when it has no control), never on a control that
// removes or signs out.
#pragma once

#include <QPointer>
#include <QWidget>

#include "main/screens/root/ScreenPlan.h"

class ManagerState;
class QVBoxLayout;
class Slot;
class SupportAddressOverlay;
class TitleBar;

class RootView : public QWidget {
  Q_OBJECT
 public:
  RootView(ManagerState& state, bool dark, QWidget* parent = nullptr);

  void setDark(bool dark);
  bool dark() const { return dark_; }
  // Brings everything in line with the state now (the coalesced refresh calls it).
  void refreshNow();
  // The height the content asks for at the window's width.
  int contentHeight() const;

  TitleBar* titleBar() const { return titleBar_; }
  QWidget* screenView() const;
  QWidget* supportFoot() const;
  QWidget* closeNote() const;
  // The support-address card; null until it was first shown.
  SupportAddressOverlay* overlay() const { return overlay_; }
  const ScreenPlan& plan() const { return plan_; }

 signals:
  // The content changed; the window fits its height to it.
  void laidOut();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void rebuild();
  void schedule();
  // Gives the focus to the screen's main action, else its first control that destroys nothing
  // (the window's when the screen has none).
  void focusFirstControl();
  // The focus never rests on nothing: when the control that had it went, it goes where the
  // screen starts; and a main action that comes after the screen (the rows come after the
  // first frame) takes it from where the screen started, unless the user moved it meanwhile.
  void keepFocus();
  // A question still open from the screen before (one asked from the title bar, say) closes,
  // answered as cancelled: it was about a screen no longer shown.
  void closeQuestions();

  ManagerState& state_;
  bool dark_;
  bool scheduled_ = false;
  std::int64_t builtTick_ = -1;
  ScreenPlan plan_;
  QString closeLineShown_;
  QWidget* content_ = nullptr;
  TitleBar* titleBar_ = nullptr;
  Slot* closeNote_ = nullptr;
  Slot* screen_ = nullptr;
  Slot* foot_ = nullptr;
  SupportAddressOverlay* overlay_ = nullptr;
  QPointer<QWidget> startedOn_;
};
