/*
 * Covers its parent with a dimmed layer and centres the support card on it, following the manager
 * state. refresh() compares the state's shown flag with up_ to find the moments of opening and
 * closing, moves the focus at those moments and fills in the words, after which place() sets the
 * card's geometry. The button handlers write to the state alone; the overlay itself changes when
 * refresh() next runs.
 */
#include "main/screens/root/SupportAddressOverlay.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/TabStops.h"
#include "main/state/ManagerState.h"

SupportAddressOverlay::SupportAddressOverlay(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  card_ = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius, this);
  QVBoxLayout* column = columnOn(card_, pad(16, 16, 16, 16), 10);
  line_ = wrapped({}, 13, false, &Palette::ink);
  column->addWidget(line_);
  address_ = new QLabel;
  address_->setFont(Brand::font(14, true));
  address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(address_);
  copied_ = oneLine({}, 12, false, &Palette::secondary);
  column->addWidget(copied_);
  auto* buttons = new QWidget;
  QHBoxLayout* row = rowOn(buttons, {}, 8);
  copy_ = new TWButton(ButtonWords({}, 13, true), TWButtonStyle(ButtonLook::primary, 32));
  close_ = new TWButton(ButtonWords({}, 13, false), TWButtonStyle(ButtonLook::secondary, 32));
  row->addWidget(copy_);
  row->addWidget(close_);
  row->addStretch(1);
  column->addWidget(buttons);
  connect(copy_, &TWButton::clicked, this, [this] { this->state().copySupportAddress(); });
  connect(close_, &TWButton::clicked, this, [this] {
    this->state().setSupportAddressShown(false);
    // Cleared together with the shown flag, or the next opening would start with the copied line
    // visible.
    this->state().setSupportCopied(false);
  });
  refresh();
}

void SupportAddressOverlay::refresh() {
  const bool shown = state().supportAddressShown();
  // True only when going from hidden to shown, so later refreshes of an open card leave the focus
  // alone.
  const bool opened = shown && !up_;
  setVisible(shown);
  if (!shown) {
    // up_ still holds the old value here, so the focus is given back once per closing. returnTo_
    // turns null by itself if the control has been deleted.
    if (up_ && returnTo_) returnTo_->setFocus(Qt::OtherFocusReason);
    up_ = false;
    return;
  }
  up_ = true;
  if (opened) {
    // Has to be read before the copy button takes the focus, or the card would return the focus to
    // itself.
    returnTo_ = window()->focusWidget();
    copy_->setFocus(Qt::OtherFocusReason);
  }
  const TWSupportAddressView view = state().supportView();
  line_->setText(qs(view.line));
  address_->setText(qs(view.address));
  QPalette colours = address_->palette();
  colours.setColor(QPalette::WindowText, Palette::c(paletteOf(this).ink));
  address_->setPalette(colours);
  copied_->setText(qs(view.copiedLine));
  copied_->setVisible(state().supportCopied());
  copy_->setWords(ButtonWords(qs(view.buttonCopy), 13, true));
  close_->setWords(ButtonWords(qs(view.closeLabel), 13, false));
  raise();
  // Comes after the texts are set, because the card's height depends on how the words wrap.
  place();
}

void SupportAddressOverlay::moveFocus(bool next) { cycleFocus(card_, next); }

void SupportAddressOverlay::place() {
  const int width = static_cast<int>(Brand::windowWidth - 48);
  // A layout without height-for-width answers -1; the size hint then gives the height below. A
  // card taller than the overlay stays at the top: 400 against 500 gives -50, raised to 0.
  const int height = card_->layout()->heightForWidth(width);
  card_->setGeometry((this->width() - width) / 2, std::max(0, (this->height() - height) / 2), width,
                     height > 0 ? height : card_->sizeHint().height());
}

void SupportAddressOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(0.35 * 255)));
}

// An accepted press does not travel on to the parent widget.
void SupportAddressOverlay::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SupportAddressOverlay::resizeEvent(QResizeEvent* event) {
  StateView::resizeEvent(event);
  place();
}
