/*
 * Shows one Illustrator's row and passes its button clicks to ManagerState. The constructor builds
 * the fixed widgets once; refresh, run by setRow and by the state watch, works out look_ and
 * pushes it into them, and the primary button's click reads that same look_. The note and
 * extra-copy blocks are rebuilt only when their keys change. A removal passes through
 * removeConfirmed, which must cope with the view being deleted while the question is open. The
 * focus is parked on the row during its job and handed back afterwards.
 */
#include "main/design/row/IllustratorRowView.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "facade/TWManagerCore.h"
#include "main/design/alerts/Alert.h"
#include "main/design/brand/Brand.h"
#include "main/design/cards/CardText.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/Announce.h"
#include "main/design/controls/AppIcon.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

namespace {

// An error note as it arrives in one piece, and the title and line it is split into. The strings
// are lookup keys, so notes are compared with the looked-up text, not with this English.
struct BoardRow {
  const char* note;
  const char* title;
  const char* line;
};

// Notes are matched whole: if one word differs from the note's real text, BoardWords::of falls
// through and shows the entire note as the title.
constexpr BoardRow kBoard[] = {
    {"Download arrived damaged. Nothing was changed.", "Download arrived damaged", "Nothing was changed."},
    {"Download couldn't be unpacked. Nothing was changed.", "Download arrived damaged", "Nothing was changed."},
    {"Safety check failed. Nothing was changed.", "Couldn't install", "Nothing was changed."},
    {"Couldn't install. Everything was put back.", "Couldn't install", "Everything was put back."},
    {"The download did not finish. Check the internet connection and try again.", "Download stopped",
     "Nothing was changed."},
    {"The download did not finish (it may have expired). Try again.", "Download stopped", "Nothing was changed."},
};

// The button has a symbol and no words, so refresh must give it its tool tip and accessible name.
// Its fixed width is the one RowLook::of counts when it works out the status line's room.
TWButton* symbolButton(const char* symbol, bool danger) {
  auto* button = new TWButton({QString(), RowDraft::glyph, false, QString::fromLatin1(symbol), false, false, 0},
                              {ButtonLook::secondary, RowDraft::buttonSide, danger});
  button->setFixedWidth(static_cast<int>(RowDraft::buttonSide));
  return button;
}

}  // namespace

// Tries the fixed notes, then the one that names a folder, and at last returns the note itself as
// title with no line or reason, so an unknown note is still shown.
BoardWords BoardWords::of(const QString& noteText) {
  for (const BoardRow& row : kBoard) {
    if (noteText != lookedUp(row.note)) continue;
    return {lookedUp(row.title), lookedUp(row.line), CardText::boardReason(row.note, row.title, row.line)};
  }
  const QString folderKey = QStringLiteral("{folder}");
  const QString lineKey = QStringLiteral("Your old copy is in {folder}.");
  const QString lookedTemplate = lookedUp("Couldn't install. Your old copy is in {folder}.");
  // The template is looked up without filling its placeholder, so the text before and after it can
  // be compared with the note. A looked-up text lacking the placeholder gives -1 and skips to the
  // fallback.
  const qsizetype at = lookedTemplate.indexOf(folderKey);
  if (at >= 0) {
    const QString head = lookedTemplate.left(at);
    const QString tail = lookedTemplate.mid(at + folderKey.size());
    // The strict size test demands a folder of at least one character and stops head and tail from
    // matching overlapping text. With the English template the head has 38 characters and the tail
    // 1, so a note needs at least 40.
    if (noteText.size() > head.size() + tail.size() && noteText.startsWith(head) && noteText.endsWith(tail)) {
      const QString folder = noteText.mid(head.size(), noteText.size() - head.size() - tail.size());
      return {lookedUp("Couldn't install"), lookedUp(lineKey, {{"folder", folder.toStdString()}}), QString()};
    }
  }
  return {noteText, QString(), QString()};
}

std::unique_ptr<QMessageBox> removeAlert(const ManagerState& state, const RowState& row, QWidget* parent) {
  const QString base = lookedUp("It is moved to the backup folder, not deleted. Install puts it back any time.");
  const QStringList others = state.sharing(row);
  const QString detail = others.isEmpty() ? base
                                          : lookedUp("{others} loads the same copy, so it goes from there too.",
                                                     {{"others", others.join(QStringLiteral(", ")).toStdString()}}) +
                                                QLatin1Char(' ') + base;
  return destructiveAlert({QString::fromStdString(TWManagerCore::removeOneQuestionForIllustrator(row.row.name)), detail,
                           lookedUp("Remove")},
                          parent);
}

IllustratorRowView::IllustratorRowView(ManagerState& state, RowState row, bool highlighted, bool signedOut,
                                       QWidget* parent)
    : QWidget(parent), state_(state), row_(std::move(row)), highlighted_(highlighted), signedOut_(signedOut) {
  // The default question. removeConfirmed reads the member at each click, so a replacement set
  // after construction takes effect.
  askRemove = [this](const RowState& asked) { return ask(removeAlert(state_, asked, this)) == Confirmation::confirm; };
  readAs(this, ReadAs::group);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  auto* main = new QWidget;
  main->setMinimumHeight(34);
  auto* line = new QHBoxLayout(main);
  // The 12s at the sides, the 10 and 8 around the text and the 6 between buttons are subtracted
  // again in RowLook::of; a change here has to be made there too, or statuses wrap at the wrong
  // width.
  line->setContentsMargins(12, 9, 12, 0);
  line->setSpacing(0);
  line->addWidget(new AppIcon(row_.icon), 0, Qt::AlignVCenter);
  auto* text = new QVBoxLayout;
  text->setContentsMargins(10, 0, 8, 0);
  text->setSpacing(0);
  name_ = new OneLine(QString::fromStdString(row_.row.name), {13, true, false, &Palette::ink, 0.85});
  name_->setFixedHeight(18);
  text->addWidget(name_);
  statusHolder_ = new QWidget;
  auto* statusLayout = new QHBoxLayout(statusHolder_);
  statusLayout->setContentsMargins(0, 0, 0, 0);
  statusLayout->setSpacing(5);
  text->addWidget(statusHolder_);
  line->addLayout(text, 1);
  buttons_ = new QWidget;
  auto* buttonRow = new QHBoxLayout(buttons_);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->setSpacing(6);
  reinstall_ = symbolButton("arrow.clockwise", false);
  reinstall_->setObjectName(QStringLiteral("row.reinstall"));
  remove_ = symbolButton("trash", true);
  remove_->setObjectName(QStringLiteral("row.remove"));
  primary_ = new TWButton({QString(), RowDraft::wordSize, true, std::nullopt, false, true}, {ButtonLook::primary, 26});
  primary_->setObjectName(QStringLiteral("row.primary"));
  markMainAction(primary_);
  buttonRow->addWidget(reinstall_);
  buttonRow->addWidget(remove_);
  buttonRow->addWidget(primary_);
  line->addWidget(buttons_, 0, Qt::AlignVCenter);
  column_->addWidget(main);
  // The handlers read row_ when clicked, not when connected, so they act on the row as last
  // refreshed.
  connect(reinstall_, &QAbstractButton::clicked, this, [this] { state_.reinstall(row_); });
  connect(remove_, &QAbstractButton::clicked, this, [this] {
    if (removeConfirmed()) state_.remove(row_);
  });
  connect(primary_, &QAbstractButton::clicked, this, &IllustratorRowView::runAction);
  // Comes after the widgets are built, because refresh writes to them without checking for null.
  new StateWatch(state_, this, [this] { refresh(); });
  refresh();
}

// If the state still lists a row with this id, refresh replaces the one passed in with the
// state's; the passed one stays only when the state has none.
void IllustratorRowView::setRow(const RowState& row) {
  row_ = row;
  refresh();
}

void IllustratorRowView::runAction() {
  // Retry is tested first because a row with an error card shows "Try again" in this button
  // whatever its primary value is.
  if (look_.retry) return tryAgain();
  // 3 is the Open action; other values, such as 2 for an update, go to install.
  if (row_.row.primary == 3) return state_.open(row_);
  state_.install(row_);
}

void IllustratorRowView::tryAgain() {
  // Retrying a failed removal removes the plug-in, so it asks again; other jobs restart without a
  // question.
  if (state_.rowJob(row_.id()) == ManagerState::RowJob::remove && !removeConfirmed()) return;
  state_.retryRow(row_);
}

bool IllustratorRowView::removeConfirmed() {
  const QPointer<IllustratorRowView> self = this;
  // A local reference to the state itself, because the member state_ cannot be read once the view
  // is gone.
  const ManagerState& state = state_;
  const Screen screen = state.screen();
  // Copies: the view may go while the question is open.
  const RowState asked = row_;
  const QString id = asked.id();
  // The callable is copied too: run in place, it would be destroyed in the middle of its own call
  // if the view were deleted.
  const std::function<bool(const RowState&)> question = askRemove;
  // From the question on, only locals are used. A true result also tells the callers that the view
  // still exists, so they may go on to use state_ and row_.
  if (!question(asked) || !self) return false;
  const QList<RowState>& rows = state.rows();
  // Rows can be reloaded while the question is open, so the row is looked for by id and not by
  // position or address.
  return state.screen() == screen &&
         std::any_of(rows.begin(), rows.end(), [&id](const RowState& row) { return row.id() == id; });
}

// The order matters: row_ is updated first, look_ is worked out from it, and the widgets follow
// look_. Focus is parked before the buttons hide and restored after they are shown and enabled
// again.
void IllustratorRowView::refresh() {
  for (const RowState& current : state_.rows())
    if (current.id() == row_.id()) row_ = current;
  const QString id = row_.id();
  const std::optional<RowNote> note =
      state_.rowNotes().contains(id) ? std::optional(state_.rowNotes().value(id)) : std::nullopt;
  const bool installingThis = state_.installingRow() == id;
  const bool anyInstalling = state_.installingRow().has_value();
  look_ = RowLook::of(row_.row, note, state_.errors().contains(id), installingThis, signedOut_);

  name_->setText(QString::fromStdString(row_.row.name));
  // Must precede hiding buttons_, since Qt moves the focus along as soon as the widget holding it
  // is hidden.
  if (installingThis) parkFocus();
  name_->setToolTip(QStringLiteral("Adobe Illustrator ") + QString::fromStdString(row_.row.version));
  // The status line.
  auto* status = static_cast<QHBoxLayout*>(statusHolder_->layout());
  // takeAt hands over the layout item but does not delete its widget, so both are deleted here; it
  // returns null once the layout is empty.
  while (QLayoutItem* item = status->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (installingThis) {
    status->addWidget(new Spinner(12));
    auto* words = new OneLine(lookedUp(row_.row.primary == 2 ? "Updating..." : "Installing..."),
                              {12, false, false, &Palette::secondary, 0.85});
    status->addWidget(words, 1);
    statusHolder_->setFixedHeight(16);
  } else {
    // The accent marks an update the user can act on, so a signed-out row stays in the secondary
    // colour. A Tint names a palette member, so the text follows a later change of appearance.
    const Tint colour = row_.row.offersUpdate && !signedOut_ ? Tint(&Palette::accentWords) : Tint(&Palette::secondary);
    if (look_.statusWraps) {
      // A long status wraps beside the buttons; a version in it never breaks, so where it takes
      // its own line the status may need a third.
      Wrapped::Look wrap{12, false, colour, 3};
      wrap.plain = true;
      status->addWidget(new Wrapped(look_.statusWords, wrap), 1);
      // setFixedHeight in the other branches sets both minimum and maximum, so both are released
      // here or the wrapped text would stay cut to 16.
      statusHolder_->setMinimumHeight(0);
      statusHolder_->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
      status->addWidget(new OneLine(look_.statusWords, {12, false, false, colour, 0.85}), 1);
      statusHolder_->setFixedHeight(16);
    }
  }
  // The buttons.
  buttons_->setVisible(!installingThis);
  reinstall_->setVisible(look_.showsReinstall);
  // Visibility follows what this row offers, while enabling follows the whole window: an install
  // in any row disables this button in all of them.
  reinstall_->setEnabled(!anyInstalling);
  reinstall_->setToolTip(QString::fromStdString(row_.row.reinstallLabel));
  reinstall_->setAccessibleName(reinstall_->toolTip());
  remove_->setVisible(look_.showsRemove);
  remove_->setEnabled(!anyInstalling);
  remove_->setToolTip(QString::fromStdString(TWManagerCore::removeRow()));
  remove_->setAccessibleName(remove_->toolTip());
  primary_->setVisible(look_.actionSlot);
  // The current words are read back and only the text is replaced, which keeps the size and weight
  // given in the constructor.
  ButtonWords words = primary_->words();
  words.text = look_.primaryWords;
  primary_->setWords(words);
  primary_->setFixedWidth(static_cast<int>(RowDraft::mainWidth(look_.primaryWords)));
  // Open starts no install, so it stays enabled while another row installs. With an error card the
  // same button retries, and then it is disabled like the rest.
  const bool opens = row_.row.primary == 3 && !look_.retry;
  primary_->setStyle({look_.primaryLooksSecondary && !look_.retry ? ButtonLook::secondary : ButtonLook::primary, 26});
  primary_->setEnabled(opens || !anyInstalling);
  primary_->setToolTip(opens ? QString::fromStdString(TWManagerCore::openHint()) : QString());
  rebuildNote();
  rebuildExtraCopy();
  // Runs after both blocks are rebuilt, because it also describes the buttons just created in
  // them.
  describe(installingThis ? lookedUp(row_.row.primary == 2 ? "Updating..." : "Installing...") : look_.statusWords);
  if (!installingThis) restoreFocus();
  update();
}

void IllustratorRowView::describe(const QString& status) {
  const QString name = QString::fromStdString(row_.row.name);
  // Values are set only when they differ, so repeated refreshes do not raise accessibility events
  // for unchanged text.
  if (accessibleName() != name) setAccessibleName(name);
  // A reader hears a job that starts as a notification, wherever the focus is: it does not
  // speak a change of the row's description.
  if (accessibleDescription() != status) {
    setAccessibleDescription(status);
    // Being inside the change test, this announces "Installing..." once per job and not at each
    // refresh during it.
    if (state_.installingRow() == row_.id()) announce(this, name + ": " + status);
  }
  // Buttons in different rows share names such as "Try again"; the Illustrator's name as
  // description tells them apart.
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    if (button->accessibleDescription() != name) button->setAccessibleDescription(name);
}

// The buttons go while the row's job runs: the focus waits on the row instead of moving on to
// another row's or the foot's control.
void IllustratorRowView::parkFocus() {
  // The window's own focus widget is used, which is known even while another window is active.
  QWidget* focus = window()->focusWidget();
  // Refresh can run many times during a job; once a button is remembered it is kept. A focus
  // outside this row is left alone.
  if (focusBeforeJob_ || !focus || (focus != this && !isAncestorOf(focus))) return;
  // If the row itself already holds the focus there is no button to remember, so the primary one
  // stands in.
  focusBeforeJob_ = focus == this ? primary_ : focus;
  if (focus != this) setFocus(Qt::OtherFocusReason);
}

// The row itself holds the focus only while its job runs or waits for Illustrator to quit; it
// draws nothing. After the job (a removal runs at once, with no install state) the focus goes
// back to the button it left, else to the row's main action, unless the user moved it.
void IllustratorRowView::restoreFocus() {
  // Emptied first, so that a focus the user has moved since is not pulled back by a later refresh;
  // only the wait for Illustrator to quit puts it back.
  QPointer<QWidget> before = std::exchange(focusBeforeJob_, nullptr);
  if (window()->focusWidget() != this) return;
  if (state_.holderPrompt()) {
    focusBeforeJob_ = before;
    return;
  }
  // isVisibleTo counts hidden parents up to the row but ignores whether the window itself is
  // shown. A remembered button deleted with its note block arrives as null through the QPointer.
  const auto reachable = [this](const QWidget* button) {
    return button != nullptr && button->isVisibleTo(this) && button->isEnabled();
  };
  QWidget* to = reachable(before) ? before.data() : nullptr;
  if (!to && reachable(primary_)) to = primary_;
  if (!to && reachable(reinstall_)) to = reinstall_;
  // With no button reachable the focus stays on the row.
  if (to) to->setFocus(Qt::OtherFocusReason);
}

void IllustratorRowView::rebuildNote() {
  const QString id = row_.id();
  const bool anyInstalling = state_.installingRow().has_value();
  // The block is made anew only when what it shows changes, so a card keeps its open flag.
  QString key;
  if (look_.note) {
    // The key joins what the block is drawn from: text, tone, spinner, error code and, below, the
    // retry flag. Anything new that the block shows must be added, or a change in it would not
    // appear.
    key = look_.note->text + QLatin1Char('|') + QString::number(int(look_.note->tone)) +
          (look_.note->spinning ? "s" : "") + (look_.errorShown ? "e" + state_.errors().value(id).code : QString());
    if (state_.rowNotes().value(id).retry) key += "r";
  }
  // A row without a note has an empty key, equal to the initial noteKey_, so the pointer test is
  // what gets the spacer built on the first refresh.
  if (key == noteKey_ && noteBlock_) {
    // An install starting or ending elsewhere leaves the key alone, so the kept buttons are
    // enabled or disabled here.
    for (auto* button : noteBlock_->findChildren<TWButton*>()) button->setEnabled(!anyInstalling);
    return;
  }
  noteKey_ = key;
  delete noteBlock_;
  noteBlock_ = new QWidget;
  auto* block = new QVBoxLayout(noteBlock_);
  if (!look_.note) {
    block->setContentsMargins(0, 0, 0, 0);
    // With no note the block is only a spacer, matching the 9 above the row's main line.
    noteBlock_->setFixedHeight(9);
  } else if (look_.errorShown) {
    block->setContentsMargins(54, signedOut_ ? 8 : 4, 12, 10);
    const BoardWords board = BoardWords::of(look_.note->text);
    StateCardModel model;
    model.tone = StateCardModel::Tone::error;
    model.symbol = QStringLiteral("exclamationmark.circle");
    model.title = board.title;
    model.line = board.line;
    model.primary = lookedUp("Try again");
    if (!board.reason.isEmpty()) model.details = {board.reason};
    model.error = state_.errors().value(id);
    model.about = QString::fromStdString(row_.row.name);
    // The handler keeps its own copy, so support is contacted about the error on the card even if
    // the state's errors have changed since.
    const ShownError error = *model.error;
    block->addWidget(new StateCard(
        state_, model, [this] { tryAgain(); }, [this, error] { state_.contactSupport(error); }, true,
        RowErrorLayout::line));
  } else {
    block->setContentsMargins(54, 8, 12, 10);
    block->setSpacing(6);
    block->addWidget(new NotePlate(look_.note->text, look_.note->tone, look_.note->spinning));
    // A note can allow a retry without having an error card; the card brings its own "Try again",
    // so this button is made only here.
    if (state_.rowNotes().value(id).retry) {
      auto* again =
          new TWButton({lookedUp("Try again"), 12, false, std::nullopt, false, false, 8}, {ButtonLook::secondary, 26});
      again->setObjectName(QStringLiteral("row.noteRetry"));
      again->setEnabled(!anyInstalling);
      connect(again, &QAbstractButton::clicked, this, [this] { tryAgain(); });
      block->addWidget(again, 0, Qt::AlignLeft);
    }
  }
  // Index 1 is directly under the main line, which keeps a rebuilt note above an extra-copy block
  // already in the column.
  column_->insertWidget(1, noteBlock_);
}

void IllustratorRowView::rebuildExtraCopy() {
  const QString id = row_.id();
  const bool shown = !look_.installing && state_.extraCopyWarnings().contains(id);
  const TWExtraCopy warning = shown ? state_.extraCopyWarnings().value(id) : TWExtraCopy{};
  const QString key =
      shown ? QString::fromStdString(warning.line + "|" + warning.folder + "|" + warning.file) : QString();
  // With no warning the key is empty, as at the start, so nothing is built; unlike the note, this
  // block needs no spacer.
  if (key == extraKey_) return;
  extraKey_ = key;
  delete extraCopy_;
  // The early return below would otherwise leave a pointer to the deleted block, to be deleted
  // again at the next change.
  extraCopy_ = nullptr;
  if (!shown) return;
  extraCopy_ = new QWidget;
  auto* block = new QVBoxLayout(extraCopy_);
  block->setContentsMargins(54, 0, 12, 10);
  block->setSpacing(6);
  block->addWidget(new NotePlate(QString::fromStdString(warning.line), NoteTone::warn));
  auto* show = new TWButton({QString::fromStdString(warning.showLabel), 12, false, std::nullopt, false, false, 8},
                            {ButtonLook::secondary, 26});
  connect(show, &QAbstractButton::clicked, this, [this, warning] { state_.showExtraCopy(warning); });
  block->addWidget(show, 0, Qt::AlignLeft);
  block->addWidget(new Wrapped(QString::fromStdString(warning.howToRemove), {12, false, &Palette::secondary, 0}));
  column_->addWidget(extraCopy_);
}

void IllustratorRowView::paintEvent(QPaintEvent*) {
  if (!highlighted_) return;
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The fill keeps within the rounded card the row lies in.
  if (const Card* card = Card::around(*this)) painter.setClipPath(card->insideFor(*this));
  painter.fillRect(rect(), Palette::c(p.accent, 0.08));
  QPainterPath edge;
  // The pen is centred on the path, so a 1.5 stroke inset by 2.75 covers 2 to 3.5 inside the row
  // and is not cut at its edge.
  edge.addRoundedRect(QRectF(rect()).adjusted(2.75, 2.75, -2.75, -2.75), 8, 8);
  painter.setPen(QPen(Palette::c(p.accent, 0.55), 1.5));
  painter.drawPath(edge);
}
