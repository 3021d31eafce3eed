/*
 * Two small buttons, one showing a symbol and one showing words as a link, built on
 * QAbstractButton for their click and state handling. Both keep a hover flag that the enter and
 * leave events set and painting reads. Both send keys through the shared Return handling first and
 * hold on to the focus while disabled. They differ in the ring: the symbol button paints it inside
 * itself, the link asks for the one laid over the window.
 */
#include "main/design/controls/IconButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/text/LineBreaker.h"

IconButton::IconButton(const QString& symbol, Look look, const QString& help, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), look_(look) {
  setAttribute(Qt::WA_Hover);
  // Tab reaches the button but a mouse click does not move the focus to it, so clicking shows no
  // ring.
  setFocusPolicy(Qt::TabFocus);
  // sizeHint reads look_, which the initialiser list has already set; the symbol does not affect
  // the size.
  setFixedSize(sizeHint());
  setHelp(help);
}

void IconButton::setHelp(const QString& help) {
  setToolTip(help);
  setAccessibleName(help);
}

QSize IconButton::sizeHint() const { return {static_cast<int>(look_.side), static_cast<int>(look_.side)}; }

// An avatar keeps its own colour even while disabled, as it is drawn on the avatar circle rather
// than on the button's fill.
QColor IconButton::symbolColour(const Palette& p) const {
  return isEnabled() || look_.avatar ? look_.color.on(p) : buttonStyle().wordsColour(p, false);
}

// Built anew on each call from look_, so the fill and the disabled colour follow the same rules as
// a ghost button as high as this one's side.
TWButtonStyle IconButton::buttonStyle() const {
  return {ButtonLook::ghost, look_.side, false, look_.color, std::nullopt};
}

void IconButton::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  // The style may give no fill for the current state, and then whatever lies behind the button
  // shows through.
  if (const auto fill = buttonStyle().fill(p, {isEnabled(), isDown(), hovering_}))
    painter.fillPath(ButtonShape{}.path(bounds), *fill);
  if (look_.avatar) {
    // The circle stays 24 across whatever the side: in a button of 32 it runs from 4 to 28,
    // leaving a band of 4 where the hover fill shows round it.
    const QRectF circle(bounds.center() - QPointF(12, 12), QSizeF(24, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::c(p.avatar));
    painter.drawEllipse(circle);
  }
  // The symbol greys while disabled, as a disabled button's words do.
  Symbols::paint(painter, symbol_, look_.size, symbolColour(p), bounds);
  // Half the height as radius turns the ring of a square button into a circle.
  if (hasFocus()) paintFocusRing(painter, bounds, bounds.height() / 2, focusRingColour(p));
}

void IconButton::keyPressEvent(QKeyEvent* event) {
  if (!pressOnReturn(this, event)) QAbstractButton::keyPressEvent(event);
}

bool IconButton::focusNextPrevChild(bool next) {
  // True tells Qt the focus has been dealt with. As a focused widget is disabled, Qt asks for the
  // next one and clears the focus if the answer is false; answering true here leaves it where it
  // is.
  return holdsFocusWhileOff(*this) || QAbstractButton::focusNextPrevChild(next);
}

void IconButton::enterEvent(QEnterEvent* event) {
  hovering_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
  hovering_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

LinkWords::LinkWords(const QString& text, double size, QWidget* parent) : QAbstractButton(parent), size_(size) {
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWords(text);
}

// The size hint is measured from the words, and the size policy is fixed, so without
// updateGeometry a layout would keep the old width and cut off longer words.
void LinkWords::setWords(const QString& text) {
  setText(text);
  setAccessibleName(text);
  updateGeometry();
  update();
}

// Adds the contents margins to the words' size, matching paintEvent, which draws within
// contentsRect; words 40 wide with margins of 4 left and right ask for 48.
QSize LinkWords::sizeHint() const {
  const QMargins margins = contentsMargins();
  return {static_cast<int>(Brand::textWidth(text(), size_)) + margins.left() + margins.right(),
          static_cast<int>(TextLayoutBreaker::lineHeight(size_, false)) + margins.top() + margins.bottom()};
}

void LinkWords::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  QFont font = Brand::font(size_);
  // A disabled link still gets hover events, so the flag alone would underline it.
  font.setUnderline(hovering_ && isEnabled());
  painter.setFont(font);
  // A link that cannot be followed takes the words colour of a disabled button.
  painter.setPen(Palette::c(isEnabled() ? p.link : p.disabledWords));
  painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void LinkWords::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  // The ring is shown only round a control that has the focus, which is already true when this
  // event arrives. Nothing here takes it down again: the ring watches for the loss of focus
  // itself.
  showOuterRing(this);
}

bool LinkWords::focusNextPrevChild(bool next) {
  return holdsFocusWhileOff(*this) || QAbstractButton::focusNextPrevChild(next);
}

void LinkWords::keyPressEvent(QKeyEvent* event) {
  if (!pressOnReturn(this, event)) QAbstractButton::keyPressEvent(event);
}

void LinkWords::enterEvent(QEnterEvent* event) {
  hovering_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void LinkWords::leaveEvent(QEvent* event) {
  hovering_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}
