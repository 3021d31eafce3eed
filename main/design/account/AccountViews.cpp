/*
 * Paints the account avatar and lays out the row of chips that spells the menu path. The avatar
 * keeps no copy of the account's status: a StateWatch asks for a repaint, and the paint reads the
 * state afresh. The chips instead read their sentence once, when made, and illustratorMenuName
 * cuts the first chip's menu name out of it. Colours are looked up from the palette at each paint.
 */
#include "main/design/account/AccountViews.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

namespace {

// A chip: one-line words on the code box colours.
class Chip : public QWidget {
 public:
  explicit Chip(const QString& text) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(new OneLine(text, {11, false, false, &Palette::ink, 1}));
    setFixedHeight(20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Palette& p = paletteOf(this);
    QPainter painter(this);
    paintCardShape(painter, QRectF(rect()), Palette::c(p.codeBox), Palette::c(p.codeBoxEdge), 4);
  }
};

}  // namespace

AccountAvatar::AccountAvatar(ManagerState& state, double side, QWidget* parent)
    : QWidget(parent), state_(state), side_(side) {
  setFixedSize(sizeHint());
  // Lets clicks and hover through to whatever lies beneath or around the avatar.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  new StateWatch(state_, this, [this] { update(); });
}

bool AccountAvatar::online() const { return state_.accountOnline(); }

QSize AccountAvatar::sizeHint() const {
  // One point more than the circle, for the dot that sticks out: with a side of 24 the dot spans
  // 17 to 25, and the widget is 25 wide.
  const int side = static_cast<int>(std::ceil(side_)) + 1;
  return {side, side};
}

void AccountAvatar::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle(0, 0, side_, side_);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::c(p.avatar));
  painter.drawEllipse(circle);
  Symbols::paint(painter, QStringLiteral("person"), 12, Palette::c(p.dark ? p.accentWords : p.accent), circle);
  // The status dot at the bottom-trailing corner, 1 point out, with a ring of the ground colour.
  const QRectF dot(side_ - 8 + 1, side_ - 8 + 1, 8, 8);
  painter.setBrush(Palette::c(online() ? p.goodDot : p.disabledWords));
  painter.drawEllipse(dot);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Palette::c(p.ground), 1.5));
  // Half the pen's width of 1.5 is taken off each side, so the ring's outer edge falls on the
  // dot's own and stays inside the widget.
  painter.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
}

// Cuts out the single word before the first "›": "Open Window › Tarnwick" is trimmed to "Open
// Window", the walk back stops at the space, and "Window" is left. Without the sign, or with
// nothing before it, the looked-up "Window" stands in.
QString illustratorMenuName(const QString& where) {
  const qsizetype sign = where.indexOf(QChar(0x203A));
  if (sign < 0) return lookedUp("Window");
  const QString before = where.left(sign).trimmed();
  // The name starts after the last space or opening quotation mark before it.
  qsizetype start = before.size();
  while (start > 0) {
    const QChar c = before[start - 1];
    // Both categories are needed, as Unicode files “ under initial quotes but „ under opening
    // punctuation.
    if (c.isSpace() || c.category() == QChar::Punctuation_Open || c.category() == QChar::Punctuation_InitialQuote)
      break;
    --start;
  }
  const QString name = before.mid(start);
  return name.isEmpty() ? lookedUp("Window") : name;
}

MenuPathChips::MenuPathChips(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("where.path"));
  const QString where = QString::fromStdString(TWManagerCore::whereInIllustrator());
  setToolTip(where);
  setAccessibleName(where);
  makeOneElement(this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  // Makes a new glyph at each call, since a widget can have only one place in a layout.
  const auto arrow = [] { return new Glyph(QStringLiteral("chevron.right"), 8, &Palette::secondary); };
  row->addWidget(new Glyph(QStringLiteral("menubar.rectangle"), 12, &Palette::secondary), 0, Qt::AlignVCenter);
  row->addWidget(new OneLine(QStringLiteral("Illustrator"), {11, false, false, &Palette::secondary, 1}), 0,
                 Qt::AlignVCenter);
  row->addWidget(arrow(), 0, Qt::AlignVCenter);
  row->addWidget(new Chip(illustratorMenuName(where)), 0, Qt::AlignVCenter);
  row->addWidget(arrow(), 0, Qt::AlignVCenter);
  row->addWidget(new Chip(QStringLiteral("Tarnwick")), 0, Qt::AlignVCenter);
  row->addWidget(arrow(), 0, Qt::AlignVCenter);
  row->addWidget(new Chip(QStringLiteral("Tarnwick")), 0, Qt::AlignVCenter);
  row->addStretch(1);
  // Has to come after the last addWidget, which gives the row its children. The search also
  // reaches the words inside the chips, so the mouse meets this widget, which carries the tooltip,
  // wherever it points in the row.
  for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
}
