/*
 * Builds small blocks that show parts of the manager state and send clicks back to it. Except for
 * the support line, each block hands its refresh() to a StateWatch and also calls it once itself,
 * so it starts out right without waiting for a change. A refresh compares the state with the
 * widgets that exist and creates, updates, shows or deletes only what differs. The blocks keep
 * references to the state, which therefore has to outlive them.
 */
#include "main/design/notes/StateNotes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/TWButton.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

SupportFoot::SupportFoot(ManagerState& state, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Divider1);
  auto* holder = new QWidget;
  holder->setFixedHeight(40);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(8, 0, 0, 0);
  row->setSpacing(2);
  auto* button =
      new TWButton({QString::fromStdString(TWManagerCore::support()), 12, false, std::nullopt, false, false, 8},
                   {ButtonLook::ghost, 28, false, Tint(&Palette::ink)});
  button->setObjectName(QStringLiteral("support.foot"));
  // The state is captured by reference because this class has no member for it.
  connect(button, &QAbstractButton::clicked, this, [&state] { state.openSupport(); });
  row->addWidget(button);
  row->addStretch(1);
  column->addWidget(holder);
}

AccountPageNote::AccountPageNote(ManagerState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("account.page.note"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // The layout has to be installed before the refresh below, which adds the body through layout().
  new StateWatch(state_, this, [this] { refresh(); });
  refresh();
}

void AccountPageNote::refresh() {
  const bool shown = state_.accountPageLink().has_value();
  // body_ doubles as the record of what is on show. A refresh that finds the note already right
  // leaves it alone, so the link is not rebuilt under the pointer or the keyboard focus.
  if (shown == (body_ != nullptr)) return;
  if (!shown) {
    // Deleting the body takes its plate, link and layouts with it; the pointer is cleared so that
    // a later link builds a new one.
    delete body_;
    body_ = nullptr;
    return;
  }
  const TWBrowserNote note = TWManagerCore::accountPageNoteOpened(false);
  body_ = new QWidget;
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 8, 0, 0);
  column->setSpacing(8);
  column->addWidget(new NotePlate(QString::fromStdString(note.line), NoteTone::bad));
  auto* link = new LinkWords(QString::fromStdString(note.linkLabel), 13);
  link->setContentsMargins(4, 0, 0, 0);
  // The address is not captured here: the state is asked at the click, so a body kept through a
  // change of address needs no update.
  connect(link, &QAbstractButton::clicked, this, [this] { state_.copyAccountPageLink(); });
  auto* linkRow = new QHBoxLayout;
  linkRow->setContentsMargins(0, 0, 0, 0);
  linkRow->addWidget(link);
  linkRow->addStretch(1);
  column->addLayout(linkRow);
  layout()->addWidget(body_);
}

// Keeps its own copy of the error. The click handlers run long after the constructor and read
// error_, so the caller's object may be gone by then.
ErrorFoot::ErrorFoot(ManagerState& state, const ShownError& error, bool showAction, QWidget* parent)
    : QWidget(parent), state_(state), error_(error) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(new Wrapped(error_.codeLine, {11, false, &Palette::secondary, 0}));
  if (showAction && !error_.action.isEmpty())
    column->addWidget(new Wrapped(error_.action, {12, false, &Palette::ink, 0}));
  auto* links = new QHBoxLayout;
  links->setContentsMargins(0, 0, 0, 0);
  links->setSpacing(14);
  auto* copy = new LinkWords(error_.label, 12);
  copy->setObjectName(QStringLiteral("foot.copy"));
  connect(copy, &QAbstractButton::clicked, this, [this] { state_.copyErrorDetails(error_); });
  auto* support = new LinkWords(QString::fromStdString(TWManagerCore::support()), 12);
  support->setObjectName(QStringLiteral("foot.contact"));
  connect(support, &QAbstractButton::clicked, this, [this] { state_.contactSupport(error_); });
  // Both act on this one failure: a reader hears which after their names.
  copy->setAccessibleDescription(error_.codeLine);
  support->setAccessibleDescription(error_.codeLine);
  links->addWidget(copy);
  links->addWidget(support);
  links->addStretch(1);
  // The links' focus rings lie outside them: the code line above keeps their reach.
  column->addSpacing(OuterRing::kReach - 2);
  column->addLayout(links);
  // Made once and then only shown or hidden: a hidden widget takes no room in the layout.
  copied_ = new OneLine(error_.copied, {11, false, false, &Palette::secondary, 1});
  column->addWidget(copied_);
  new StateWatch(state_, this, [this] { refresh(); });
  refresh();
}

// Asks for the line's own hidden flag, not isVisible(), which would be false as long as a parent
// is not on screen.
bool ErrorFoot::copiedShown() const { return !copied_->isHidden(); }

// The state names one copied error by its code. Copying the details of an error with another code
// therefore hides this line, while two feet for the same code show theirs together.
void ErrorFoot::refresh() { copied_->setVisible(state_.copiedError() == error_.code); }

SwitchNoteView::SwitchNoteView(ManagerState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("account.switch.note"));
  auto* column = new QVBoxLayout(this);
  column->setSpacing(8);
  new StateWatch(state_, this, [this] { refresh(); });
  refresh();
}

void SwitchNoteView::refresh() {
  const std::optional<SwitchNote>& note = state_.switchNote();
  auto* column = static_cast<QVBoxLayout*>(layout());
  // Without a note the view is empty and takes no room.
  column->setContentsMargins(0, note ? 8 : 0, 0, 0);
  // Three cases: no note removes the plate (deleting a null one does nothing), a first note
  // creates it, and a further note changes the existing plate in place.
  if (!note) {
    delete plate_;
    plate_ = nullptr;
  } else if (!plate_) {
    plate_ = new NotePlate(note->line, note->tone);
    // Index 0 puts the plate above the retry link whatever the column holds.
    column->insertWidget(0, plate_);
  } else {
    plate_->set(note->line, note->tone, false);
  }
  // Without a note this is false, so the link goes together with the plate. It also goes when a
  // new note offers no retry.
  const bool retry = note && note->retry != SwitchNote::Retry::none;
  if (retry && !retry_) {
    retry_ = new LinkWords(lookedUp("Try again"), 13);
    retry_->setContentsMargins(4, 0, 0, 0);
    connect(retry_, &QAbstractButton::clicked, this, [this] { state_.retrySwitch(); });
    column->addWidget(retry_);
  } else if (!retry && retry_) {
    delete retry_;
    retry_ = nullptr;
  }
}
