/*
 * Builds the cards from the manager state and swaps them into slots. The prompt and update cards
 * compare the state with what they last drew and rebuild only on a difference, so a refresh that
 * changes nothing leaves their buttons standing. The no-Illustrator tile keeps its widgets instead
 * and changes their words. Clicks call into the state, and the outcome reaches the screen through
 * refresh(). The constructors end in refresh() too, so the slots and labels it uses must exist
 * before that call.
 */
#include "main/screens/home/HomeCards.h"

#include <QHBoxLayout>
#include <QPointer>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

// ---- HolderPromptCard --------------------------------------------------------------------------------------

HolderPromptCard::HolderPromptCard(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  body_ = new Slot(pad(0, 12, 0, 0));
  columnOn(this)->addWidget(body_);
  refresh();
}

void HolderPromptCard::refresh() {
  const std::optional<HolderPrompt>& prompt = state().holderPrompt();
  if (!prompt) {
    body_->clear();
    shown_.reset();
    // closeButton() and cancelButton() return null from here until the next prompt.
    close_ = cancel_ = nullptr;
    return;
  }
  // An equal prompt keeps its card, and with it the focus on a button in it; the child check still
  // builds one when the slot is empty.
  if (shown_ == prompt && body_->child()) return;
  shown_ = prompt;
  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* column = columnOn(card, pad(14, 14, 14, 14), 10);
  // State 1 is the question; any other value is drawn as waiting, with a spinner and no close
  // button.
  const bool asking = prompt->state == 1;
  if (asking) {
    column->addWidget(wrapped(prompt->title, 13, true, &Palette::ink));
  } else {
    auto* waiting = new QWidget;
    QHBoxLayout* row = rowOn(waiting, {}, 8);
    row->addWidget(new Spinner(14), 0, Qt::AlignTop);
    row->addWidget(wrapped(prompt->waiting, 13, false, &Palette::ink), 1);
    column->addWidget(waiting);
    if (!prompt->stillOpen.isEmpty()) column->addWidget(wrapped(prompt->stillOpen, 12, false, &Palette::secondary));
  }
  auto* buttons = new QWidget;
  QHBoxLayout* row = rowOn(buttons, {}, 8);
  close_ = nullptr;
  // The buttons say what they act on: the question, or what is awaited.
  const QString about = asking ? prompt->title : prompt->waiting;
  if (asking) {
    close_ = new TWButton(ButtonWords(prompt->primary, 13, true), TWButtonStyle(ButtonLook::primary, 32));
    close_->setAccessibleDescription(about);
    // The state is called first, because focusWaitingRow() may have to look for a row whose job is
    // marked as running.
    connect(close_, &TWButton::clicked, this, [this] {
      state().holderCloseAndContinue();
      focusWaitingRow();
    });
    row->addWidget(close_);
  }
  cancel_ = new TWButton(ButtonWords(prompt->cancel, 13, false), TWButtonStyle(ButtonLook::secondary, 32));
  cancel_->setAccessibleDescription(about);
  connect(cancel_, &TWButton::clicked, this, [this] { state().holderCancel(); });
  row->addWidget(cancel_);
  row->addStretch(1);
  column->addWidget(buttons);
  // The user who just pressed a row's button answers the question there; one elsewhere keeps
  // the focus.
  QWidget* focus = window()->focusWidget();
  // Worked out before put() brings in the new card, while the focus is still where the user left
  // it. With no focus widget, or one outside a row, the card does not take the focus.
  const bool fromRow = focus != nullptr && focus->isVisible() && rowOf(focus) != nullptr;
  // Set only by a question: when the waiting card comes the focus may already have moved to the
  // close button, and the row would be lost.
  if (asking) askedFrom_ = focus ? rowOf(focus) : nullptr;
  // Read as it appears, wherever the focus is, named by what it says first; but a question the
  // focus goes to answer is read once, with "Close and continue", which it describes.
  if (!asking || !fromRow) {
    readAs(card, ReadAs::notification);
    card->setAccessibleName(about);
  }
  body_->put(card);
  // Queued, so the focus moves once control is back in the event loop and the card is in place.
  // The guarded pointer is null if another refresh has destroyed the button by then.
  if (asking && fromRow)
    QMetaObject::invokeMethod(
        this,
        [button = QPointer<TWButton>(close_)] {
          if (button) button->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Climbs from the widget itself through its parents, so a row and a button inside it both lead to
// that row. Null in gives null out.
IllustratorRowView* HolderPromptCard::rowOf(QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (auto* row = qobject_cast<IllustratorRowView*>(widget)) return row;
  return nullptr;
}

// After "Close and continue" the focus waits on the row whose job runs (the one the user asked
// from, else the first Illustrator that has to quit); the row gives it to its main action when
// the job is done.
void HolderPromptCard::focusWaitingRow() {
  // The guarded pointer is null if the row was destroyed after the question; a row that is now
  // hidden is passed over as well, since it could not show the focus.
  IllustratorRowView* row = askedFrom_;
  if (!row || !row->isVisible()) {
    row = nullptr;
    // The first match stays, because !row keeps later ones from replacing it. With no visible
    // running row the focus is left where it is.
    for (IllustratorRowView* view : window()->findChildren<IllustratorRowView*>())
      if (!row && view->isVisible() && view->row().running) row = view;
  }
  if (row) row->setFocus(Qt::OtherFocusReason);
}

// ---- NoIllustrator -----------------------------------------------------------------------------------------

namespace {

// The "Ai" tile, 36 × 36.
QWidget* aiTile() {
  auto* tile = new Card(&Palette::card, &Palette::stepEdge, Brand::cardRadius);
  tile->setFixedSize(36, 36);
  QVBoxLayout* column = columnOn(tile);
  OneLine* text = oneLine(QStringLiteral("Ai"), 14, true, &Palette::secondary);
  column->addWidget(text, 0, Qt::AlignCenter);
  return tile;
}

}  // namespace

// Only a held view of kind 1 is used; an empty optional and a view of kind 2, say, both give the
// core's view for nothing found.
TWNoIllustratorView NoIllustrator::viewFor(const std::optional<TWNoIllustratorView>& held) {
  if (held && held->kind == 1) return *held;
  return TWManagerCore::noIllustratorViewForFound({}, {});
}

NoIllustrator::NoIllustrator(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  const TWNoIllustratorView view = viewFor(state.noIllustrator());
  QVBoxLayout* column = columnOn(this, pad(14, 14, 14, 14), 10);
  auto* top = new QWidget;
  QHBoxLayout* row = rowOn(top, {}, 12);
  row->addWidget(aiTile(), 0, Qt::AlignVCenter);
  line_ = wrapped(qs(view.line), 13, false, &Palette::ink);
  row->addWidget(line_, 1, Qt::AlignVCenter);
  column->addWidget(top);
  buttons_ = new FindButtons(state, view);
  column->addWidget(buttons_);
  refresh();
}

// Passes on only the line and the button labels; the note under the buttons is drawn by
// FindButtons::refresh().
void NoIllustrator::refresh() {
  const TWNoIllustratorView view = viewFor(state().noIllustrator());
  line_->setText(qs(view.line));
  buttons_->setView(view);
}

// ---- FindButtons --------------------------------------------------------------------------------------------

FindButtons::FindButtons(ManagerState& state, const TWNoIllustratorView& view, QWidget* parent)
    : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, {}, 8);
  auto* buttons = new QWidget;
  QHBoxLayout* row = rowOn(buttons, {}, 8);
  // Both buttons start with empty words, which setView() fills in before the constructor ends.
  find_ = new TWButton(ButtonWords({}, 12, false, QStringLiteral("arrow.clockwise"), false, false, 8),
                       TWButtonStyle(ButtonLook::primary, 26));
  choose_ =
      new TWButton(ButtonWords({}, 12, false, std::nullopt, false, false, 8), TWButtonStyle(ButtonLook::secondary, 26));
  // Written this->state() because the plain name would mean the constructor's parameter, which the
  // lambda does not capture.
  connect(find_, &TWButton::clicked, this, [this] { this->state().findAgain(); });
  connect(choose_, &TWButton::clicked, this, [this] { chooseIllustratorFolder(this->state(), this); });
  row->addWidget(find_);
  row->addWidget(choose_);
  row->addStretch(1);
  column->addWidget(buttons);
  plate_ = new Slot;
  column->addWidget(plate_);
  setView(view);
  refresh();
}

// setWords() takes a complete ButtonWords, so the symbol and sizes are given again here and have
// to match those in the constructor.
void FindButtons::setView(const TWNoIllustratorView& view) {
  find_->setWords(ButtonWords(qs(view.findLabel), 12, false, QStringLiteral("arrow.clockwise"), false, false, 8));
  choose_->setWords(ButtonWords(qs(view.chooseLabel), 12, false, std::nullopt, false, false, 8));
}

NotePlate* FindButtons::choosePlate() const { return plate_->get<NotePlate>(); }

// Holds one plate at most: an empty line removes it, a plate already there takes the new words in
// place, and only a line after none makes a new widget.
void FindButtons::refresh() {
  const QString& line = state().chooseLine();
  if (line.isEmpty()) {
    plate_->clear();
  } else if (NotePlate* plate = plate_->get<NotePlate>()) {
    plate->set(line, NoteTone::bad, false);
  } else {
    plate_->put(new NotePlate(line, NoteTone::bad, false));
  }
}

// ---- ManagerUpdateCard ------------------------------------------------------------------------------------

ManagerUpdateCard::ManagerUpdateCard(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  body_ = new Slot(pad(0, 12, 0, 0));
  columnOn(this)->addWidget(body_);
  refresh();
}

// Asks the state and not the card, so it can be true while no update is offered and nothing is
// drawn.
bool ManagerUpdateCard::showsFailure() const { return !state().managerUpdateFailure().isEmpty(); }

void ManagerUpdateCard::refresh() {
  const std::optional<ManagerUpdateOffer>& offer = state().managerUpdate();
  if (!offer) {
    body_->clear();
    update_ = nullptr;
    keyShown_.clear();
    return;
  }
  const QString& failure = state().managerUpdateFailure();
  const auto error = state().errors().constFind(ErrorKey::managerUpdate);
  const bool hasError = error != state().errors().constEnd();
  const bool updating = state().selfUpdate().running();
  // Joins what the card depends on into one string. The separator keeps neighbours apart: "ab"
  // with "c" and "a" with "bc" would otherwise give the same key. The two flags at the end are one
  // character each and need none: "10" means updating and not startable. A further value shown on
  // the card has to join the key, or a change in it alone would not redraw.
  const QString key = offer->line + QChar(1) + offer->primary + QChar(1) + failure + QChar(1) +
                      (hasError ? error->code : QString()) + QChar(1) + (updating ? "1" : "0") +
                      (state().managerUpdateStartable() ? "1" : "0");
  if (key == keyShown_ && body_->child()) return;
  keyShown_ = key;
  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* column = columnOn(card, pad(14, 14, 14, 14), 8);
  // A failure takes the place of the offer's line. The error foot comes only with it, so an error
  // without a failure text is not drawn.
  if (!failure.isEmpty()) {
    column->addWidget(new NotePlate(failure, NoteTone::bad, false));
    if (hasError) column->addWidget(makeErrorFoot(state(), *error, true));
  } else {
    column->addWidget(wrapped(offer->line, 13, true, &Palette::ink));
  }
  auto* buttons = new QWidget;
  QHBoxLayout* row = rowOn(buttons, {}, 8);
  update_ = new TWButton(ButtonWords(offer->primary, 13, true), TWButtonStyle(ButtonLook::primary, 32));
  // Set once per card: the same value ends the key, so a change builds a new card with a new
  // button.
  update_->setEnabled(state().managerUpdateStartable());
  connect(update_, &TWButton::clicked, this, [this] { state().updateManager(); });
  row->addWidget(update_);
  if (updating) row->addWidget(new Spinner(14));
  row->addStretch(1);
  column->addWidget(buttons);
  body_->put(card);
}
