/*
 * Fills the two ends of the title bar to suit the current screen. refresh() asks titleLeading()
 * and titleTrailing() which kinds are wanted and replaces a slot's widget only when the kind
 * differs from the one last built. Going from home to setup therefore keeps both widgets, while
 * going from home to the profile swaps the logo for the back button and empties the trailing side.
 */
#include "main/screens/root/TitleBar.h"

#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/controls/IconButton.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/text/OneLine.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/screens/profile/LanguageMenu.h"
#include "main/screens/root/ScreenTable.h"
#include "main/state/ManagerState.h"

namespace {

QWidget* backWithTitle(ManagerState& state) {
  auto* row = new QWidget;
  QHBoxLayout* layout = rowOn(row, pad(static_cast<int>(Brand::titleInset - 6), 0, 0, 0), 4);
  IconButton* back = iconButton(QStringLiteral("chevron.left"), 14, &Palette::ink, 32, qs(L("Back")));
  // state is captured by reference, so it must outlive the button; the connection ends when the
  // button is deleted.
  QObject::connect(back, &IconButton::clicked, back, [&state] { state.backHome(); });
  layout->addWidget(back);
  layout->addWidget(oneLine(qs(L("Account")), 13, true, &Palette::ink));
  layout->addStretch(1);
  return row;
}

QWidget* languageButton(ManagerState& state) {
  RoundMenuButton::Look look;
  look.symbol = QStringLiteral("globe");
  look.label = QString::fromStdString(L("Language"));
  look.pointSize = 15;
  // The entries are handed over as a function rather than a finished list, so nothing is read from
  // the state at this point.
  auto* button = new RoundMenuButton(look, [&state] { return languageEntries(state); });
  button->setFixedSize(32, 32);
  return button;
}

}  // namespace

TitleBar::TitleBar(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  setFixedHeight(static_cast<int>(Brand::titleBar));
  QHBoxLayout* layout = rowOn(this);
  leadingSlot_ = new Slot;
  trailingSlot_ = new Slot(pad(0, 0, 8, 0));
  layout->addWidget(leadingSlot_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  layout->addWidget(trailingSlot_, 0, Qt::AlignVCenter);
  // Both built values are still empty optionals, which compare unequal to any kind, so this first
  // call sets up both ends.
  refresh();
}

QWidget* TitleBar::leadingView() const { return leadingSlot_->child(); }
QWidget* TitleBar::trailingView() const { return trailingSlot_->child(); }

void TitleBar::refresh() {
  leading_ = titleLeading(state().screen());
  trailing_ = titleTrailing(state().screen());
  if (leadingBuilt_ != leading_) {
    if (leading_ == TitleLeading::back)
      leadingSlot_->put(backWithTitle(state()));
    else
      leadingSlot_->put(padded(makeBrandLogo(), pad(static_cast<int>(Brand::titleInset), 0, 0, 0)));
    leadingBuilt_ = leading_;
  }
  if (trailingBuilt_ != trailing_) {
    switch (trailing_) {
      case TitleTrailing::accountButton: trailingSlot_->put(makeAccountButton(state())); break;
      case TitleTrailing::languageMenu: trailingSlot_->put(languageButton(state())); break;
      case TitleTrailing::nothing: trailingSlot_->clear(); break;
    }
    // Recorded for the empty side too, so the slot is not cleared again at each refresh.
    trailingBuilt_ = trailing_;
  }
}
