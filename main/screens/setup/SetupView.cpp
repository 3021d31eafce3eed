/*
 * Draws the setup page and the done page that follows it from the manager state.
 * SetupView::refresh() reads the state anew and works down its slots, rebuilding a part only when
 * its remembered key or id list differs, so that the other widgets survive with their focus. A
 * SetupRow sends its tick to the state and then draws what the state answers. setupStatus() and
 * installBlock() make their choices from plain values, without a widget. The constructors must
 * create their slots before calling refresh(), which uses them unchecked.
 */
#include "main/screens/setup/SetupView.h"

#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Announce.h"
#include "main/design/controls/AppIcon.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/controls/TickBox.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/Steps.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/home/HomeView.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/RowsScroll.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

namespace {

// The window less 20 on each side: 12 of page margin and 8 of header margin. The install button's
// title is fitted to this width too.
constexpr double kContentWidth = Brand::windowWidth - 40;

// The count goes on to the step display: the setup page passes 1 and the done page 2.
QWidget* header(const QString& title, int done) {
  auto* view = new QWidget;
  QVBoxLayout* column = columnOn(view, pad(8, 0, 8, 0));
  OneLine* line = oneLine(title, 20, true, &Palette::ink);
  readAs(line, ReadAs::heading);
  line->setFixedHeight(28);
  column->addWidget(line);
  column->addWidget(padded(new Steps(kContentWidth, done), pad(0, 10, 0, 0)));
  return view;
}

// Ends the setup: the running copy goes to its place first when it is not there yet.
TWButton* makeDoneButton(ManagerState& state) {
  auto* button = new TWButton(ButtonWords(qs(L("Done")), 14, false, std::nullopt, false, true),
                              TWButtonStyle(ButtonLook::secondary, 40));
  // The state is the receiver because this function has no view of its own; the connection ends
  // when either the button or the state is destroyed.
  QObject::connect(button, &TWButton::clicked, &state, [&state] { state.finishSetup(); });
  markMainAction(button);
  return button;
}

}  // namespace

// ---- Status and the install gate -----------------------------------------------------------------------------

SetupStatus setupStatus(bool available, bool upToDate, const TWRow& row, bool releasePresent) {
  // The order of the tests matters, as the first match gives the line. row.available is the
  // version text on offer, not the available flag: with the flag set, not up to date, "1.2"
  // installed and "1.3" on offer, the line reads "1.2 → 1.3" in the accent tone.
  const std::string& installed = row.installed;
  if (available && upToDate) return {qs(L("{version} · Up to date", {{"version", installed}})), &Palette::secondary};
  if (available && !row.available.empty() && !installed.empty())
    return {qs(installed) + QStringLiteral(" \u2192 ") + qs(row.available), &Palette::accentWords};
  if (available) return {qs(L("Not installed")), &Palette::secondary};
  if (!installed.empty()) return {qs(L("{version} · Installed", {{"version", installed}})), &Palette::secondary};
  // Said only when a release is known and does not cover this row; without a release nothing can
  // be said about cover, so the plain line below is used.
  if (releasePresent) return {qs(L("Tarnwick is not available for this version yet")), &Palette::secondary};
  return {qs(L("Not installed")), &Palette::secondary};
}

std::optional<InstallBlock> installBlock(bool releasePresent, bool anythingTicked, bool installing) {
  // The first reason wins: with no release and nothing ticked the answer is noRelease. During a
  // job the answer is installing, whatever is ticked.
  if (!releasePresent) return InstallBlock::noRelease;
  if (installing) return InstallBlock::installing;
  if (!anythingTicked) return InstallBlock::nothingTicked;
  return std::nullopt;
}

// ---- SetupRow ----------------------------------------------------------------------------------------------------

SetupRow::SetupRow(ManagerState& state, const RowState& row, QWidget* parent) : StateView(state, parent), row_(row) {
  QVBoxLayout* column = columnOn(this);
  auto* line = new QWidget;
  QHBoxLayout* layout = rowOn(line, pad(14, 10, 14, 10), 10);
  tick_ = new TickBox;
  tick_->setAccessibleName(qs(row.row.name));
  // Listens to clicked and not to toggled, because refresh() calls setChecked(), which emits
  // toggled; that would send each redraw back to the state as a user's choice.
  connect(tick_, &QCheckBox::clicked, this, [this] {
    this->state().toggleSetup(row_);
    // The box has already flipped itself when clicked arrives, so this sets it back to what the
    // state holds in case the toggle changed nothing there.
    refresh();
  });
  layout->addWidget(tick_, 0, Qt::AlignVCenter);
  icon_ = new AppIcon(row.icon);
  layout->addWidget(icon_, 0, Qt::AlignVCenter);
  auto* texts = new QWidget;
  QVBoxLayout* textColumn = columnOn(texts, {}, 1);
  name_ = oneLine({}, 13, true, &Palette::ink, 0.85);
  status_ = wrapped({}, 12, false, &Palette::secondary);
  textColumn->addWidget(name_);
  textColumn->addWidget(status_);
  layout->addWidget(texts, 1, Qt::AlignVCenter);
  spinner_ = new Slot;
  layout->addWidget(spinner_, 0, Qt::AlignVCenter);
  column->addWidget(line);
  // The left inset of 78 is the same as that of the dividers between rows, so note and divider
  // start at one edge.
  note_ = new Slot(pad(78, 0, 12, 10));
  column->addWidget(note_);
  refresh();
}

void SetupRow::setRow(const RowState& row) {
  row_ = row;
  refresh();
}

SetupStatus SetupRow::status() const {
  return setupStatus(state().setupAvailable(row_), state().setupUpToDate(row_), row_.row,
                     state().release().has_value());
}

void SetupRow::refresh() {
  ManagerState& s = state();
  const QString id = row_.id();
  const bool installing = s.setupInstalling();
  tick_->setChecked(s.setupTicked().contains(id));
  tick_->setEnabled(s.setupCanTick(row_) && !installing);
  icon_->setFile(row_.icon);
  icon_->setFaded(!s.setupAvailable(row_));
  name_->setText(qs(row_.row.name));
  const SetupStatus shown = status();
  status_->setText(shown.text);
  status_->setColor(shown.tone);
  // The spinner is for rows that take part in the job: an unticked row shows none while others
  // install.
  spinner_->ensure<Spinner>(installing && s.setupTicked().contains(id), [] { return new Spinner(14); });

  const auto note = s.rowNotes().constFind(id);
  const auto error = s.errors().constFind(id);
  const bool hasNote = note != s.rowNotes().constEnd();
  // An error is shown only along with a problem note; the end check makes the later dereference of
  // error valid.
  const bool showError = hasNote && note->problem && error != s.errors().constEnd();
  // Holds what the note is built from, so an unchanged note keeps its widgets. A problem note
  // "Failed" with the code "E1" gives "Failed!E1"; the mark makes the key differ when the same
  // text turns from good to bad.
  const QString key =
      hasNote ? note->text + (note->problem ? "!" : "") + (showError ? error->code : QString()) : QString();
  if (!hasNote) {
    note_->clear();
  } else if (key != noteKey_ || !note_->child()) {
    auto* view = new QWidget;
    QVBoxLayout* column = columnOn(view, {}, 6);
    column->addWidget(new NotePlate(note->text, note->problem ? NoteTone::bad : NoteTone::good, false));
    if (showError) column->addWidget(padded(makeErrorFoot(s, *error, false), pad(4, 0, 0, 0)));
    note_->put(view);
  }
  noteKey_ = key;
}

// ---- SetupView ----------------------------------------------------------------------------------------------------

SetupView::SetupView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(12, 10, 12, 14));
  column->addWidget(header(qs(L("Install Tarnwick")), 1));
  accountLine_ = new Slot(pad(4, 8, 4, 0));
  column->addWidget(accountLine_);
  strip_ = new Slot;
  column->addWidget(strip_);
  column->addWidget(new HolderPromptCard(state));

  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* cardColumn = columnOn(card);
  none_ = new Slot;
  cardColumn->addWidget(none_);
  scroll_ = new RowsScroll;
  cardColumn->addWidget(scroll_);
  // The scroll's own column, kept so that refresh() can fill and empty it directly.
  rows_ = scroll_->column();
  column->addWidget(padded(card, pad(0, 10, 0, 0)));

  status_ = new Slot(pad(0, 10, 0, 0));
  column->addWidget(status_);
  retry_ = new Slot(pad(4, 6, 0, 0));
  column->addWidget(retry_);
  action_ = new Slot(pad(0, 14, 0, 0));
  column->addWidget(action_);
  warning_ = new Slot(pad(0, 8, 0, 0));
  column->addWidget(warning_);
  refresh();
}

// The state decides which button is meant, so the answer matches the slot once refresh() has run
// for that state. The install button sits inside a holder and has to be searched for, while "Done"
// is the slot's direct child.
TWButton* SetupView::installButton() const {
  return state().setupNothingToDo() || !action_->child() ? nullptr : action_->child()->findChild<TWButton*>();
}
TWButton* SetupView::doneButton() const {
  return state().setupNothingToDo() && action_->child() ? action_->get<TWButton>() : nullptr;
}
QWidget* SetupView::statusPlate() const { return status_->child(); }
QWidget* SetupView::tryAgain() const { return retry_->child(); }

void SetupView::refresh() {
  ManagerState& s = state();
  const bool installing = s.setupInstalling();
  // True only on the refresh that first sees the job running, so jobShown_ must be read before it
  // is overwritten. A view created in the middle of a job counts this as a start too.
  const bool starts = installing && !jobShown_;
  jobShown_ = installing;

  // An empty account removes the line; otherwise an existing line takes the new words in place.
  const QString account = s.summaryAccount();
  if (account.isEmpty())
    accountLine_->clear();
  else if (auto* shown = accountLine_->get<Wrapped>())
    shown->setText(account);
  else {
    Wrapped* line = wrapped(account, 12, false, &Palette::secondary);
    line->setObjectName(QStringLiteral("account.line"));
    accountLine_->put(line);
  }

  strip_->ensure<QWidget>(s.accountStripShown(), [this, &s] {
    auto* view = new QWidget;
    QVBoxLayout* column = columnOn(view);
    auto* links = new QWidget;
    QHBoxLayout* row = rowOn(links, pad(4, 6, 4, 0), 8);
    LinkWords* change = link(qs(TWManagerCore::switchAccount()), 12);
    change->setObjectName(QStringLiteral("account.switch"));
    connect(change, &LinkWords::clicked, this, [this] { state().switchAccount(); });
    LinkWords* signOut = link(qs(TWManagerCore::signOut()), 12);
    signOut->setObjectName(QStringLiteral("account.signOut"));
    connect(signOut, &LinkWords::clicked, this, [this] { confirmSignOut(state(), this); });
    row->addWidget(change);
    row->addStretch(1);
    row->addWidget(signOut);
    column->addWidget(links);
    column->addWidget(makeSwitchNote(s));
    column->addWidget(makeAccountPageNote(s));
    // Kept outside the builder so that each refresh can switch the links off while the state is
    // busy or a job runs.
    links_[0] = change;
    links_[1] = signOut;
    return view;
  });
  // The links die with the strip, so their pointers are reset before the loop below can touch
  // deleted widgets.
  if (!strip_->child()) links_[0] = links_[1] = nullptr;
  for (QWidget* linkView : links_)
    if (linkView) linkView->setEnabled(!s.busy() && !installing);

  // While rows are still pending an empty list proves nothing, so the card waits for the answer.
  none_->ensure<NoIllustrator>(s.rows().isEmpty() && !s.rowsPending(), [&s] { return new NoIllustrator(s); });
  QStringList ids;
  for (const RowState& row : s.rows()) ids.append(row.id());
  // A change in the ids or in their order rebuilds the list. With equal ids the widgets and the
  // state's rows match one to one, which is what lets the other branch use one index for both.
  if (ids != rowsShown_) {
    // takeAt() only detaches the item, so the widget and then the item are deleted by hand.
    // Dividers go the same way, and setupRows_ is cleared next because its pointers are dead.
    while (rows_->count() > 0) {
      QLayoutItem* item = rows_->takeAt(0);
      delete item->widget();
      delete item;
    }
    setupRows_.clear();
    for (qsizetype i = 0; i < s.rows().size(); ++i) {
      // A divider goes before each row but the first: three rows make five items in the column.
      if (i > 0) rows_->addWidget(padded(new Divider1, pad(78, 0, 0, 0)));
      setupRows_.append(new SetupRow(s, s.rows()[i]));
      rows_->addWidget(setupRows_.last());
    }
    scroll_->setHidden(ids.isEmpty());
    rowsShown_ = ids;
  } else {
    for (qsizetype i = 0; i < setupRows_.size(); ++i) setupRows_[i]->setRow(s.rows()[i]);
  }

  // The release status.
  const bool release = s.release().has_value();
  QString text;
  NoteTone tone = NoteTone::info;
  bool spinning = false;
  // Without a release the release line comes first, then the setup line, and "Checking..." stands
  // when both are empty. With a release only the setup line can fill the plate, and an empty text
  // removes it.
  if (!release) {
    if (!s.releaseLine().isEmpty()) {
      text = s.releaseLine();
      tone = s.releaseQuiet() ? NoteTone::info : NoteTone::bad;
    } else if (!s.setupLine().isEmpty()) {
      text = s.setupLine();
      tone = NoteTone::bad;
    } else {
      text = qs(L("Checking..."));
      spinning = true;
    }
  } else if (!s.setupLine().isEmpty()) {
    text = s.setupLine();
    tone = NoteTone::bad;
  }
  // Text, tone and spinner together, so a change in any of them makes a new plate, while an
  // unchanged key leaves a running spinner undisturbed.
  const QString statusKey = text + QString::number(static_cast<int>(tone)) + (spinning ? "s" : "");
  if (text.isEmpty())
    status_->clear();
  else if (statusKey != statusKey_ || !status_->child())
    status_->put(new NotePlate(text, tone, spinning));
  statusKey_ = statusKey;
  retry_->ensure<LinkWords>(!release && s.releaseOffline(), [this] {
    LinkWords* again = link(qs(L("Try again")), 12);
    connect(again, &LinkWords::clicked, this, [this] { state().retryRelease(); });
    return again;
  });

  // The action: "Done" when nothing is left, else the install button.
  const bool nothing = s.setupNothingToDo();
  QString title = qs(L("Install Tarnwick"));
  if (release && !s.release()->version.empty())
    title = qs(L("Install Tarnwick {version}", {{"version", s.release()->version}}));
  // The install button stays the same while it installs: pressed, it keeps the focus through the
  // job, its spinner over it.
  const QString actionKey = nothing ? QStringLiteral("done") : title;
  // A version arriving in the title changes the key as well, so the button is then built anew.
  if (actionKey != actionKey_ || !action_->child()) {
    // The old spinner slot is deleted with the holder that put() replaces. The pointer stays null
    // while "Done" shows, which the check further down relies on.
    installSpinner_ = nullptr;
    if (nothing) {
      action_->put(makeDoneButton(state()));
    } else {
      auto* holder = new QWidget;
      auto* button = new TWButton(
          ButtonWords(title, Brand::fitted(title, kContentWidth, 14, true, false), true, std::nullopt, false, true),
          TWButtonStyle(ButtonLook::primary, 40));
      connect(button, &TWButton::clicked, this, [this] { state().runSetup(); });
      markMainAction(button);
      // The spinner drawn over it while installing is no element of its own.
      makeOneElement(button);
      QHBoxLayout* stack = rowOn(holder);
      stack->addWidget(button);
      // This layout lies on the button itself, so the spinner is drawn over it, 14 from the right
      // edge, and not beside it.
      QHBoxLayout* over = rowOn(button, pad(0, 0, 14, 0));
      over->addStretch(1);
      installSpinner_ = new Slot;
      over->addWidget(installSpinner_, 0, Qt::AlignVCenter);
      action_->put(holder);
    }
    actionKey_ = actionKey;
  }
  if (installSpinner_) installSpinner_->ensure<Spinner>(installing, [] { return new Spinner(16); });
  // Null while "Done" shows. With a release, one tick and no job there is no block and the button
  // is on; taking away the last tick gives nothingTicked and turns it off.
  if (TWButton* button = installButton())
    button->setEnabled(!installBlock(release, !s.setupTicked().isEmpty(), installing).has_value());
  warning_->ensure<Wrapped>(installing, [] {
    return wrapped(qs(L("Do not start Illustrator until this finishes.")), 12, false, &Palette::warnWords);
  });
  // What follows is for the start of a job alone; work needed on each refresh belongs above this
  // return.
  if (!starts) return;
  // A reader hears the job start, and the warning shown with it, wherever the focus is; the focus
  // itself stays on the install button, which keeps it through the job.
  announce(this, qs(L("Installing...")) + QLatin1Char(' ') + qs(L("Do not start Illustrator until this finishes.")));
}

// ---- SetupDoneView ----------------------------------------------------------------------------------------------

SetupDoneView::SetupDoneView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(12, 10, 12, 14));
  column->addWidget(header(qs(L("Tarnwick is installed")), 2));
  column->addWidget(padded(new RowsCard(state, RowsCard::Form::done), pad(0, 14, 0, 0)));
  auto* where = new QWidget;
  QHBoxLayout* row = rowOn(where, pad(4, 10, 4, 0), 6);
  row->addWidget(padded(glyph(QStringLiteral("info.circle"), 12, &Palette::secondary, 13), pad(0, 1, 0, 0)), 0,
                 Qt::AlignTop);
  row->addWidget(wrapped(qs(TWManagerCore::whereInIllustrator()), 12, false, &Palette::secondary), 1);
  column->addWidget(where);
  line_ = new Slot(pad(0, 14, 0, 0));
  column->addWidget(line_);
  done_ = makeDoneButton(state);
  column->addWidget(padded(done_, pad(0, 14, 0, 0)));
  refresh();
}

// Null when the slot is empty, which refresh() uses to tell a new failure from one already shown.
NotePlate* SetupDoneView::failureLine() const { return line_->get<NotePlate>(); }

// The title is heard as the screen appears, before the focus on its "Done".
void SetupDoneView::showEvent(QShowEvent* event) {
  StateView::showEvent(event);
  // Qt sends a show event each time the view reappears, so the flag keeps the title to one
  // announcement per view.
  if (titleHeard_) return;
  titleHeard_ = true;
  announce(this, qs(L("Tarnwick is installed")));
}

void SetupDoneView::refresh() {
  // An empty line stands for no failure and takes the plate away.
  const QString& line = state().setupLine();
  if (line.isEmpty()) {
    line_->clear();
  } else if (NotePlate* shown = failureLine()) {
    // The plate is changed in place, and a second failure with the same words leaves it as it is.
    if (shown->text() != line) shown->set(line, NoteTone::bad, false);
  } else {
    line_->put(new NotePlate(line, NoteTone::bad, false));
  }
}
