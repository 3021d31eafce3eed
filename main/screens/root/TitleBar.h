// The title bar, 40 points high at the top of the window: on the profile screen a back button
// with "Account", elsewhere the brand logo; on the right the account button (home and setup
// screens), the language menu (sign-in and code screens) or nothing.
#pragma once

#include "main/screens/kit/StateView.h"
#include "main/screens/root/ScreenPlan.h"

class Slot;

class TitleBar : public StateView {
  Q_OBJECT
 public:
  explicit TitleBar(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  TitleLeading leading() const { return leading_; }
  TitleTrailing trailing() const { return trailing_; }
  QWidget* leadingView() const;
  QWidget* trailingView() const;

 private:
  Slot* leadingSlot_;
  Slot* trailingSlot_;
  std::optional<TitleLeading> leadingBuilt_;
  std::optional<TitleTrailing> trailingBuilt_;
  TitleLeading leading_ = TitleLeading::logo;
  TitleTrailing trailing_ = TitleTrailing::nothing;
};
