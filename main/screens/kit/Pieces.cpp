#include "main/screens/kit/Pieces.h"

#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/TWButton.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/state/ManagerState.h"

QWidget* makeStateCard(ManagerState&, const CardModel& model, std::function<void()> primary,
                       std::function<void()>) {
  auto* card = new Card(model.tone == NoteTone::warn ? &Palette::warnFill : &Palette::infoFill,
                        model.tone == NoteTone::warn ? &Palette::warnEdge : &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* column = columnOn(card, pad(14, 12, 14, 12), 6);
  auto* head = new QWidget;
  QHBoxLayout* row = rowOn(head, {}, 8);
  row->addWidget(glyph(model.symbol, 14, model.tone == NoteTone::warn ? &Palette::warnIcon : &Palette::infoWords, 16),
                 0, Qt::AlignTop);
  row->addWidget(wrapped(model.title, 13, true, &Palette::ink), 1);
  column->addWidget(head);
  if (!model.line.isEmpty()) column->addWidget(wrapped(model.line, 12, false, &Palette::secondary));
  if (!model.primary.isEmpty()) {
    auto* button = new TWButton(ButtonWords(model.primary, 13, true, model.primarySymbol), TWButtonStyle());
    QObject::connect(button, &TWButton::clicked, button, [primary] {
      if (primary) primary();
    });
    column->addWidget(padded(button, pad(0, 4, 0, 0)), 0, Qt::AlignLeft);
  }
  return card;
}

QWidget* makeErrorFoot(ManagerState&, const ShownError& error, bool showAction) {
  auto* foot = new QWidget;
  QVBoxLayout* column = columnOn(foot, {}, 2);
  if (showAction && !error.action.isEmpty()) column->addWidget(wrapped(error.action, 12, false, &Palette::secondary));
  column->addWidget(oneLine(error.codeLine, 11, false, &Palette::secondary));
  return foot;
}

QWidget* makeSupportFoot(ManagerState&) { return new QWidget; }

QWidget* makeAccountButton(ManagerState&) { return new QWidget; }

QWidget* makeAccountPageNote(ManagerState&) { return new QWidget; }

QWidget* makeSwitchNote(ManagerState&) { return new QWidget; }

QWidget* makeSignOutChoiceCard(ManagerState&) { return new QWidget; }

void confirmSignOut(ManagerState&) {}

QWidget* makeIllustratorRow(ManagerState&, const RowState& row, bool, bool) {
  auto* view = new QWidget;
  QVBoxLayout* column = columnOn(view, pad(14, 10, 14, 10), 1);
  column->addWidget(oneLine(qs(row.row.name), 13, true, &Palette::ink, 0.85));
  column->addWidget(wrapped(qs(row.row.status), 12, false, &Palette::secondary));
  return view;
}

QWidget* makeMenuPathChips(ManagerState&) { return new QWidget; }
