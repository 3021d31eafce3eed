/*
 * Shows the sign-in code as a row of drawn cells, with a copy button, a status row and a cancel
 * button. CodeView builds its layout once, and refresh() then carries the state into it: the code
 * goes to CodeLetters, which rebuilds its cells if the text differs, and the status row is
 * replaced when its line or its problem flag changes. Copying and cancelling are handed to
 * ManagerState.
 */
#include "main/screens/signin/CodeView.h"

#include <QHBoxLayout>
#include <QPainter>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/Titles.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

namespace {

// One character of the code: a boxed letter 28 × 40, or an en dash 14 × 40.
class Letter : public QWidget {
 public:
  explicit Letter(CodeLetters::Cell cell) : cell_(cell) {
    setFixedSize(cell.dash ? 14 : 28, 40);
    makeOneElement(this);
    // A dash is named with the plain hyphen of the code, although paintEvent() draws an en dash
    // for it.
    setAccessibleName(cell.dash ? QStringLiteral("-") : QString(cell.letter));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Palette& p = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (cell_.dash) {
      painter.setFont(Brand::font(20));
      painter.setPen(Palette::c(p.secondary));
      painter.drawText(rect(), Qt::AlignCenter, QString(QChar(0x2013)));
      return;
    }
    QPainterPath box;
    // The half-point inset keeps the 1-wide outline inside the widget: across a box of 28 the
    // stroke covers 0 to 1 and 27 to 28. Without it the outer half of the line would be cut off.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(box, Palette::c(p.codeBox));
    painter.setPen(QPen(Palette::c(p.codeBoxEdge), 1));
    painter.drawPath(box);
    painter.setFont(Brand::font(20, true, true));
    painter.setPen(Palette::c(p.ink));
    painter.drawText(rect(), Qt::AlignCenter, QString(cell_.letter));
  }

 private:
  CodeLetters::Cell cell_;
};

}  // namespace

// ---- CodeLetters ----------------------------------------------------------------------------------------

CodeLetters::CodeLetters(const QString& code, QWidget* parent) : QWidget(parent), code_(code) {
  // The same height as a cell, so going from the spinner to the letters does not move what lies
  // below.
  setFixedHeight(40);
  row_ = rowOn(this, {}, 5);
  build();
}

std::vector<CodeLetters::Cell> CodeLetters::cells(const QString& code) {
  std::vector<Cell> cells;
  // One cell for each character, with nothing dropped or changed: "AB-12" gives five cells, the
  // third marked as a dash.
  for (const QChar letter : code) cells.push_back({letter == QLatin1Char('-'), letter});
  return cells;
}

void CodeLetters::setCode(const QString& code) {
  // Refreshes pass the same code again and again; returning here spares the cells, and a running
  // spinner, from being rebuilt.
  if (code == code_) return;
  code_ = code;
  build();
}

void CodeLetters::build() {
  // takeAt() gives up the layout item but does not delete its widget, so both are deleted here. A
  // stretch has no widget, and deleting null does nothing. The loop ends when the empty layout
  // returns null.
  while (QLayoutItem* item = row_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // The stretches at both ends centre the content. An empty code yields no cells, which leaves the
  // spinner alone between them.
  row_->addStretch(1);
  if (code_.isEmpty()) row_->addWidget(new Spinner(20));
  for (const Cell& cell : cells(code_)) row_->addWidget(new Letter(cell));
  row_->addStretch(1);
}

// ---- CodeView --------------------------------------------------------------------------------------------

CodeView::CodeView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this);
  column->addWidget(new BackTitle(qs(L("Sign in with a code")), [this] { this->state().cancelCode(); }));
  auto* content = new QWidget;
  QVBoxLayout* inner = columnOn(content, pad(20, 0, 20, 16));
  column->addWidget(content);

  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* cardColumn = columnOn(card, pad(0, 10, 0, 14), 6);
  auto* header = new QWidget;
  QHBoxLayout* headerRow = rowOn(header, pad(14, 0, 8, 0), 8);
  headerRow->addWidget(oneLine(qs(L("Your code")), 12, true, &Palette::secondary));
  headerRow->addStretch(1);
  copy_ = new TWButton(ButtonWords(qs(L("Copy")), 12, true, QStringLiteral("doc.on.doc"), false, false, 8),
                       TWButtonStyle(ButtonLook::ghost, 28, false, Tint(&Palette::link)));
  connect(copy_, &TWButton::clicked, this, [this] { this->state().copyCode(); });
  headerRow->addWidget(copy_);
  cardColumn->addWidget(header);
  // Starts with the code already in the state, so the setCode() in the first refresh() finds
  // nothing to change.
  letters_ = new CodeLetters(state.userCode());
  cardColumn->addWidget(letters_);
  inner->addWidget(padded(card, pad(0, 12, 0, 0)));

  status_ = new Slot(pad(0, 12, 0, 0));
  inner->addWidget(status_);

  auto* cancel = new TWButton(ButtonWords(qs(L("Cancel")), 13, false, std::nullopt, false, false, 16),
                              TWButtonStyle(ButtonLook::secondary, 32));
  connect(cancel, &TWButton::clicked, this, [this] { this->state().cancelCode(); });
  auto* cancelRow = new QWidget;
  QHBoxLayout* cancelLayout = rowOn(cancelRow, pad(0, 16, 0, 0));
  cancelLayout->addWidget(cancel);
  cancelLayout->addStretch(1);
  inner->addWidget(cancelRow);
  // Comes after the copy button, the letters and the status slot are made, since it uses all
  // three.
  refresh();
}

QWidget* CodeView::statusRow() const { return status_->child(); }

void CodeView::refresh() {
  const QString& code = state().userCode();
  letters_->setCode(code);
  copy_->setEnabled(!code.isEmpty());

  const QString& line = state().codeLine();
  const bool problem = state().codeProblem();
  if (line.isEmpty()) {
    status_->clear();
  } else if (!status_->child() || line != statusShown_ || problem != problemShown_) {
    // The problem flag alone can force a new row, because it picks both the mark and the text
    // colour: an error glyph for a problem, a spinner otherwise. An unchanged row is kept, so its
    // spinner runs on.
    auto* row = new QWidget;
    QHBoxLayout* layout = rowOn(row, {}, 8);
    if (problem)
      layout->addWidget(glyph(QStringLiteral("exclamationmark.circle.fill"), 13, &Palette::error, 14), 0, Qt::AlignTop);
    else
      layout->addWidget(new Spinner(14), 0, Qt::AlignTop);
    layout->addWidget(wrapped(line, 12, false, problem ? &Palette::error : &Palette::secondary), 1);
    status_->put(row);
  }
  // Stored on every pass, also for an empty line. If the same line then returns, the empty slot is
  // what makes the row come back.
  statusShown_ = line;
  problemShown_ = problem;
}
