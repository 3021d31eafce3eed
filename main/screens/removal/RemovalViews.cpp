/*
 * Shows the choice of what to remove and then the removal itself, both as views that hold no
 * decisions of their own. A click on a row or button only calls the state, and the next refresh()
 * writes the result back into the widgets. The choice view keeps its check rows as long as the
 * list of installed ids is the same. The removal view picks one of four forms from the state, sums
 * up what it is about to show in a key, and builds its body anew only when that key changes; the
 * running line is also announced to a screen reader.
 */
#include "main/screens/removal/RemovalViews.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/cards/CardParts.h"
#include "main/design/controls/Announce.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Layouts.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

// ---- CheckRow ----------------------------------------------------------------------------------------------------

CheckRow::CheckRow(bool on, bool enabled, std::function<void()> action, QWidget* label, const QString& name,
                   QWidget* parent)
    : QAbstractButton(parent), on_(on) {
  // Qt flips the checked mark by itself on a click, before clicked is sent. The drawn box does not
  // follow that mark: it changes only in set().
  setCheckable(true);
  setAccessibleName(name);
  makeOneElement(this);
  QHBoxLayout* row = rowOn(this, {}, 8);
  box_ = glyph({}, 15, &Palette::secondary, 18);
  row->addWidget(box_, 0, Qt::AlignTop);
  row->addWidget(label, 1);
  // Clicks on the label and the box fall through to the button beneath, which is what makes the
  // whole line one target.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  box_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // Has to be in place before set() runs below, since set() takes the effect from graphicsEffect()
  // and uses it without a null test. The widget owns the effect.
  setGraphicsEffect(new QGraphicsOpacityEffect(this));
  set(on, enabled);
}

void CheckRow::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  showOuterRing(this);
}

void CheckRow::set(bool on, bool enabled) {
  on_ = on;
  setChecked(on);
  box_->setName(on ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"));
  box_->setColor(on ? Tint(&Palette::accent) : Tint(&Palette::secondary));
  setEnabled(enabled);
  // The effect covers the row with its children, so box and label fade together.
  static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(enabled ? 1.0 : 0.55);
}

// The hint and the height both come from the layout, so a label that wraps makes the row higher.
QSize CheckRow::sizeHint() const { return layout()->sizeHint(); }
int CheckRow::heightForWidth(int width) const { return layout()->heightForWidth(width); }

// ---- RemoveChoiceView ----------------------------------------------------------------------------------------

RemoveChoiceView::RemoveChoiceView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(16, 20, 16, 20), 12);
  Wrapped* title = wrapped(qs(L("Remove Tarnwick from this computer?")), 15, true, &Palette::ink);
  readAs(title, ReadAs::heading);
  column->addWidget(title);

  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  card_ = columnOn(card, pad(12, 12, 12, 12), 8);
  // The divider's slot is the first item of the card and stays there even when empty. refresh()
  // inserts the check rows in front of it, which gives the order rows, divider, everything.
  divider_ = new Slot;
  card_->addWidget(divider_);
  auto* label = new QWidget;
  QVBoxLayout* labelColumn = columnOn(label, {}, 2);
  labelColumn->addWidget(wrapped(qs(TWManagerCore::removeEverythingCaption()), 13, true, &Palette::ink));
  signOutLine_ = new Slot;
  labelColumn->addWidget(signOutLine_);
  // The new value is the opposite of what the state holds, not of the button's own checked mark.
  // The two true values only last until the refresh() at the end of the constructor.
  everything_ = new CheckRow(
      true, true, [this] { this->state().setRemovalEverything(!this->state().removalEverything()); }, label,
      qs(TWManagerCore::removeEverythingCaption()));
  card_->addWidget(everything_);
  column->addWidget(card);

  auto* buttons = new QWidget;
  QHBoxLayout* row = rowOn(buttons, {}, 8);
  remove_ =
      new TWButton(ButtonWords(qs(TWManagerCore::remove()), 13, true), TWButtonStyle(ButtonLook::primary, 32, true));
  connect(remove_, &TWButton::clicked, this, [this] { this->state().removalChoiceConfirm(); });
  auto* cancel = new TWButton(ButtonWords(qs(L("Cancel")), 13, false), TWButtonStyle(ButtonLook::secondary, 32));
  connect(cancel, &TWButton::clicked, this, [this] { this->state().removalChoiceCancel(); });
  // The screen starts on the choice that removes nothing, not on a tick box.
  markMainAction(cancel);
  row->addWidget(remove_);
  row->addWidget(cancel);
  row->addStretch(1);
  column->addWidget(buttons);
  column->addStretch(1);
  // Needs the card, the slots, the everything row and the remove button, so it comes after all of
  // them.
  refresh();
}

bool RemoveChoiceView::hasDivider() const { return divider_->child() != nullptr; }

void RemoveChoiceView::refresh() {
  ManagerState& s = state();
  QList<RowState> installed;
  QStringList ids;
  for (const RowState& row : s.rows())
    if (!row.row.installed.empty()) {
      installed.append(row);
      ids.append(row.id());
    }
  // The rows are made again only when an id came, went or changed its place. Otherwise the same
  // widgets stay, and with them the keyboard focus.
  if (ids != rowIds_) {
    // A deleted widget leaves its layout by itself, so after this loop the divider is back at
    // index 0 and the inserts below count from the top of the card.
    for (CheckRow* check : rowChecks_) delete check;
    rowChecks_.clear();
    for (qsizetype i = 0; i < installed.size(); ++i) {
      // The id is copied into the lambda because the installed list ends with this call, while the
      // row lives on.
      const QString id = installed[i].id();
      auto* check = new CheckRow(
          false, false,
          [this, id] {
            QSet<QString> ticked = state().removalTicked();
            // remove() tells whether the id was there, so one line toggles it: with A and B
            // ticked, a click on A leaves B, and a second click brings A back.
            if (!ticked.remove(id)) ticked.insert(id);
            state().setRemovalTicked(ticked);
          },
          wrapped(qs(installed[i].row.name), 13, false, &Palette::ink), qs(installed[i].row.name));
      // With two rows the indices are 0 and 1, which moves the divider to 2 and the everything row
      // to 3.
      card_->insertWidget(static_cast<int>(i), check);
      rowChecks_.append(check);
    }
    rowIds_ = ids;
  }
  const bool everything = s.removalEverything();
  // rowChecks_ and rowIds_ run in step, index by index. While everything is chosen the rows appear
  // ticked and locked, but the ticked set is not written here, so the single choices can show
  // again once everything is switched off.
  for (qsizetype i = 0; i < rowChecks_.size(); ++i)
    rowChecks_[i]->set(everything || s.removalTicked().contains(rowIds_[i]), !everything);
  // Without rows there is nothing to set apart from the everything row, so the divider goes too.
  divider_->ensure<Divider1>(!rowChecks_.isEmpty(), [] { return new Divider1; });
  everything_->set(everything, true);
  signOutLine_->ensure<Wrapped>(s.removalSignedIn(), [] {
    return wrapped(qs(L("This also signs this computer out of your Tarnwick account.")), 12, false,
                   &Palette::secondary);
  });
  // With everything off and no id ticked there is nothing to remove, and the button is off.
  remove_->setEnabled(everything || !s.removalTicked().isEmpty());
}

// ---- RemovalView ----------------------------------------------------------------------------------------------

RemovalSecondary removalSecondaryFor(int phase) {
  if (phase == 3) return RemovalSecondary::showFolder;
  if (phase == 2) return RemovalSecondary::signOutLocalOnly;
  // Any phase other than 2 and 3 ends up here, so an unexpected number still gives a working
  // second button.
  return RemovalSecondary::close;
}

RemovalView::Form RemovalView::formFor(bool present, bool running, bool finished, const QString& title) {
  // The order of the tests decides. A running removal shows as running whatever its title, and a
  // finished one gets the buttons even with a title; the card is left for an unfinished removal
  // that has a title, and an unfinished one without a title falls through to the buttons.
  if (!present) return Form::empty;
  if (running) return Form::running;
  if (!finished && !title.isEmpty()) return Form::card;
  return Form::buttons;
}

RemovalView::RemovalView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(16, 20, 16, 20));
  body_ = new Slot;
  column->addWidget(body_);
  column->addStretch(1);
  refresh();
}

QList<TWButton*> RemovalView::buttons() const {
  if (form_ != Form::buttons || !body_->child()) return {};
  return body_->child()->findChildren<TWButton*>();
}

void RemovalView::showEvent(QShowEvent* event) {
  // The refresh() in the constructor runs before the view is visible, so hearLine() held its line
  // back then; here it is given out.
  StateView::showEvent(event);
  hearLine();
}

// A reader hears each new line of the running removal once, wherever the focus is; the first
// comes with the screen, as soon as it is shown.
void RemovalView::hearLine() {
  // Forgetting the heard line when there is none lets a later run announce the same words again.
  if (line_.isEmpty()) heardLine_.clear();
  // A line that comes while the view is hidden is not marked as heard, so showEvent can still
  // announce it. The lines A, A, B in a visible view give two announcements.
  if (line_.isEmpty() || line_ == heardLine_ || !isVisible()) return;
  heardLine_ = line_;
  // Announced on the view itself, since the row that shows the line is replaced with each new
  // line.
  announce(this, line_);
}

void RemovalView::refresh() {
  ManagerState& s = state();
  const std::optional<RemovalScreen>& removal = s.removal();
  form_ = removal ? formFor(true, removal->running, removal->finished, removal->title) : Form::empty;
  const auto error = s.errors().constFind(ErrorKey::removal);
  const bool hasError = error != s.errors().constEnd();
  // Without a progress line the running form names the Illustrators that have the plug-in.
  QString line = removal ? removal->line : QString();
  if (form_ == Form::running && line.isEmpty()) {
    QStringList names;
    for (const RowState& row : s.rows())
      if (!row.row.installed.empty()) names.append(qs(row.row.name));
    line = qs(L("Tarnwick in {list}", {{"list", names.join(", ").toStdString()}}));
  }
  // The key decides whether the body is built again; a value that is not in it cannot cause a
  // redraw by itself. The phase is in it because the second button's action is fixed when the
  // button is made. The parts are joined with a control character so that "ab", "c" and "a", "bc"
  // give different keys.
  QString key = QString::number(static_cast<int>(form_));
  if (removal)
    key += QStringList{line,
                       removal->note,
                       removal->reason,
                       removal->primary,
                       removal->secondary,
                       removal->title,
                       removal->hint,
                       QString::number(removal->phase),
                       s.removalPartial() ? QStringLiteral("p") : QString(),
                       hasError ? error->code : QString()}
               .join(QChar(1));
  // Set before the early return below, and empty in every form but the running one, which is how
  // hearLine() learns that a run has ended.
  line_ = form_ == Form::running ? line : QString();
  hearLine();
  if (key == key_ && body_->child()) return;
  key_ = key;
  // The pointer-like uses of removal further down rely on this return: past it, the form is one
  // that formFor gives only when a removal is present.
  if (form_ == Form::empty) {
    body_->clear();
    return;
  }
  auto* view = new QWidget;
  QVBoxLayout* column = columnOn(view, {}, 14);
  switch (form_) {
    case Form::empty: break;
    case Form::running: {
      auto* row = new QWidget;
      QHBoxLayout* layout = rowOn(row, {}, 10);
      layout->addWidget(new Spinner(16), 0, Qt::AlignTop);
      layout->addWidget(wrapped(line, 13, false, &Palette::ink), 1);
      // A reader hears each step's line once as it comes (hearLine), and reads it here.
      makeOneElement(row);
      readAs(row, ReadAs::text);
      row->setAccessibleName(line);
      column->addWidget(row);
      break;
    }
    case Form::card: {
      CardModel model;
      model.tone = NoteTone::warn;
      model.symbol = QStringLiteral("exclamationmark.triangle");
      model.title = removal->title;
      model.line = removal->hint;
      model.primary = removal->primary;
      model.primarySymbol = QStringLiteral("arrow.clockwise");
      model.secondary = removal->secondary;
      // Empty texts are left out, so the card gets no blank detail lines.
      for (const QString& detail : {removal->line, removal->reason})
        if (!detail.isEmpty()) model.details.append(detail);
      if (hasError) model.error = *error;
      QWidget* card = makeStateCard(
          s, model, [this] { state().removalTryAgain(); }, [this] { state().removalClose(); });
      // The card starts on "Try again", not on its links above it.
      if (auto* again = card->findChild<QWidget*>(QStringLiteral("card.primary"))) markMainAction(again);
      column->addWidget(card);
      break;
    }
    case Form::buttons: {
      // This form serves two endings, a finished removal and a failed one without a title, and the
      // tone tells them apart.
      column->addWidget(new NotePlate(removal->line, removal->finished ? NoteTone::good : NoteTone::bad, false));
      if (!removal->note.isEmpty()) column->addWidget(wrapped(removal->note, 12, false, &Palette::secondary));
      if (!removal->reason.isEmpty()) column->addWidget(wrapped(removal->reason, 12, false, &Palette::secondary));
      // An error still held by the state is not shown under a removal that finished.
      if (!removal->finished && hasError) column->addWidget(makeErrorFoot(s, *error, false));
      if (removal->finished) {
        auto* buttons = new QWidget;
        auto* layout = new RowOrColumnLayout(8, buttons);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* close = new TWButton(ButtonWords(qs(L("Close")), 13, true), TWButtonStyle(ButtonLook::primary, 32));
        connect(close, &TWButton::clicked, this, [this] {
          // Asked at the click, not when the button is made: after a partial removal the button
          // only closes this screen's removal, otherwise it quits.
          if (state().removalPartial())
            state().removalClose();
          else
            state().removalQuit();
        });
        markMainAction(close);
        layout->addWidget(close);
        column->addWidget(buttons);
        // A finished removal has just the one button; leaving here keeps the retry buttons below
        // for the failed case.
        break;
      }
      // The choice after a failed step in the shape a card gives it (the sign-out choice on the
      // home screen is the same): side by side when they fit, else stacked at the full width.
      const RemovalSecondary action = removalSecondaryFor(removal->phase);
      auto* buttons = new CardButtons(
          removal->primary, QStringLiteral("arrow.clockwise"), removal->secondary, false, 32,
          [this] { state().removalTryAgain(); },
          [this, action] {
            // The action was chosen from the phase in the same pass that took the button's words,
            // so the two belong together until the body is built again.
            switch (action) {
              case RemovalSecondary::showFolder: state().removalShowFolder(); break;
              case RemovalSecondary::signOutLocalOnly: state().removalSignOutLocalOnly(); break;
              case RemovalSecondary::close: state().removalClose(); break;
            }
          });
      markMainAction(buttons->primary());
      column->addWidget(buttons);
      break;
    }
  }
  // The body is put in the slot only when complete, in place of the one before it.
  body_->put(view);
}
