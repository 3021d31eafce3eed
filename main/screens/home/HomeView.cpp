/*
 * Builds the home screen's widget tree once, in the constructors, and lets refresh() change only
 * what depends on the state. HomeView::refresh() handles the bulk button, the host line and the
 * chips through slots, which make or drop their child. It leaves the rows card alone: that is a
 * state view of its own, which refreshTree() reaches after its parent. RowsCard compares row ids
 * and highlight with what it last laid out and rebuilds its column only when they differ.
 */
#include "main/screens/home/HomeView.h"

#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/home/HomeFoot.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/RowsScroll.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

// ---- RowsCard -------------------------------------------------------------------------------------------------

RowsCard::RowsCard(ManagerState& state, Form form, QWidget* parent) : StateView(state, parent), form_(form) {
  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  columnOn(this)->addWidget(card);
  QVBoxLayout* column = columnOn(card);
  none_ = new Slot;
  column->addWidget(none_);
  scroll_ = new RowsScroll;
  column->addWidget(scroll_);
  refresh();
}

// Null while no tile is up; refresh() makes and drops the tile, so the pointer should not be kept
// across refreshes.
QWidget* RowsCard::noIllustrator() const { return none_->child(); }

void RowsCard::refresh() {
  // Until the launch has read the rows there is nothing to show, not even that there are none.
  const bool pending = state().rowsPending();
  // Until it has its place it only hides: shown without a parent it would open as a window of its
  // own, and come to its place hidden and without height.
  if (pending || parentWidget() != nullptr) setVisible(!pending);
  // The done form takes the rows as found and passes -1 below, a position no row has, so none is
  // highlighted.
  const bool done = form_ == Form::done;
  const QList<RowState> rows = done ? state().rows() : state().orderedRows();
  // All three conditions matter: an empty list while the rows are pending does not yet mean there
  // are none, and the other two forms never show the tile.
  none_->ensure<NoIllustrator>(form_ == Form::home && !pending && state().rows().isEmpty(),
                               [this] { return new NoIllustrator(state()); });
  // Only ids, their order and the highlight count as a change. A row that changed inside but kept
  // its id and place leaves the existing views standing. Since highlightShown_ starts at -2, the
  // first refresh of a done card without rows (-1 against -2) still goes through and hides the
  // scroll area.
  QStringList ids;
  for (const RowState& row : rows) ids.append(row.id());
  const int highlighted = done ? -1 : state().plan().highlightedPosition;
  if (ids == shown_ && highlighted == highlightShown_) return;
  // The row views follow the rows by id; a changed order or highlight lays them out again.
  QVBoxLayout* column = scroll_->column();
  // takeAt() only takes the item out of the layout; the widget would stay a child of the scrolled
  // content, so both are deleted. Deleting a padded holder takes its divider along.
  while (column->count() > 0) {
    QLayoutItem* item = column->takeAt(0);
    delete item->widget();
    delete item;
  }
  dividers_ = 0;
  // A divider goes before every row but the first, so three rows give two dividers and a single
  // row none.
  for (qsizetype position = 0; position < rows.size(); ++position) {
    if (position > 0) {
      column->addWidget(padded(new Divider1, pad(54, 0, 0, 0)));
      ++dividers_;
    }
    column->addWidget(makeIllustratorRow(state(), rows[position], position == highlighted, form_ == Form::signedOut));
  }
  scroll_->setHidden(rows.isEmpty());
  shown_ = ids;
  highlightShown_ = highlighted;
}

// ---- HomeView -------------------------------------------------------------------------------------------------

HomeView::HomeView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* outer = columnOn(this);
  auto* content = new QWidget;
  QVBoxLayout* column = columnOn(content, pad(12, 12, 12, 12));
  outer->addWidget(content);

  // The list order is the order on screen, top to bottom. These cards are made once and stay for
  // the life of the view.
  cards_ = {makeSwitchNote(state), makeAccountPageNote(state), new ManagerUpdateCard(state),
            makeSignOutChoiceCard(state), new HolderPromptCard(state)};
  for (QWidget* card : cards_) column->addWidget(card);

  // The header is 17 high with 12 above and 6 below; the 24-point bulk button stands out of it
  // evenly, so the row is laid out 24 high with the same room around its middle.
  auto* header = new QWidget;
  header->setFixedHeight(24);
  QHBoxLayout* headerRow = rowOn(header, pad(4, 0, 0, 0), 8);
  OneLine* section = oneLine(QStringLiteral("Illustrator"), Brand::blockTitle, true, &Palette::secondary);
  readAs(section, ReadAs::heading);
  headerRow->addWidget(section);
  headerRow->addStretch(1);
  bulk_ = new Slot;
  headerRow->addWidget(bulk_);
  // 9 + 24 + 2 makes 35, the same as 12 + 17 + 6, so the taller row takes no more height than the
  // header it stands for.
  column->addWidget(padded(header, pad(0, 9, 0, 2)));

  host_ = new Slot(pad(4, 0, 0, 6));
  column->addWidget(host_);
  rows_ = new RowsCard(state, RowsCard::Form::home);
  column->addWidget(rows_);
  column->addWidget(new Tips(state));
  chips_ = new Slot(pad(4, 10, 0, 0));
  column->addWidget(chips_);

  foot_ = new HomeFoot(state);
  outer->addWidget(foot_);
  // Comes last because refresh() uses the bulk, host and chips slots, which must exist by then.
  refresh();
}

// The slot casts without checking; this holds because refresh() puts nothing but a TWButton there.
// Null when the bulk kind is 0.
TWButton* HomeView::bulkButton() const { return bulk_->get<TWButton>(); }
QWidget* HomeView::hostLine() const { return host_->child(); }
QWidget* HomeView::chips() const { return chips_->child(); }

void HomeView::refresh() {
  const TWBulkButton bulk = state().bulk();
  if (bulk.kind() == 0) {
    bulk_->clear();
  } else {
    const ButtonWords words(qs(bulk.label()), 12, true,
                            bulk.kind() == 1 ? QStringLiteral("arrow.down.circle") : QStringLiteral("arrow.up.circle"),
                            false, false, 8);
    // The maker runs inside ensure() and only when the slot is empty, so it may capture the local
    // words by reference, and the click is connected once per button, not once per refresh. A
    // button that is already there gets its new words below.
    auto* button = bulk_->ensure<TWButton>(true, [this, &words] {
      auto* made = new TWButton(words, TWButtonStyle(ButtonLook::ghost, 24, false, Tint(&Palette::link)));
      connect(made, &TWButton::clicked, this, [this] { state().bulkRun(); });
      return made;
    });
    button->setWords(words);
    // No bulk run can be started from here while a row is installing.
    button->setEnabled(!state().installingRow().has_value());
  }

  const QString host = qs(state().plan().hostLine);
  if (host.isEmpty()) {
    host_->clear();
  } else if (OneLine* line = host_->get<OneLine>()) {
    line->setText(host);
  } else {
    host_->put(oneLine(host, 12, false, &Palette::ink));
  }

  // One row that can be opened is enough for the chips; with no rows they are dropped.
  bool canOpen = false;
  for (const RowState& row : state().rows()) canOpen = canOpen || row.row.canOpen;
  chips_->ensure<QWidget>(canOpen, [this] { return makeMenuPathChips(state()); });
}
