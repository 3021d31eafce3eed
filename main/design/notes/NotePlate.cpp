/*
 * Draws a rounded plate whose symbol and colours follow from its tone. The constructor builds the
 * fixed layout, a leading column for the symbol with the words beside it, and leaves the rest to
 * set(), which can be called again to change the plate in place. Painting looks its colours up
 * from the widget's palette each time, so only the tone is stored for it.
 */
#include "main/design/notes/NotePlate.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "main/design/controls/Glyph.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/layout/Spinner.h"
#include "main/design/text/Wrapped.h"

NoteToneStyle noteToneStyle(NoteTone tone) {
  switch (tone) {
    case NoteTone::good:
      return {"checkmark.circle.fill", &Palette::noteGoodFill, &Palette::noteGoodWords, &Palette::noteGoodWords};
    case NoteTone::bad:
      return {"exclamationmark.circle.fill", &Palette::noteBadFill, &Palette::noteBadWords, &Palette::noteBadWords};
    case NoteTone::warn:
      return {"exclamationmark.triangle.fill", &Palette::warnBanner, &Palette::warnWords, &Palette::warnIcon};
    // Leaves the switch for the last return, which also serves a value outside the four tones.
    case NoteTone::info: break;
  }
  return {"info.circle", &Palette::noteInfoFill, &Palette::noteInfoWords, &Palette::link};
}

NotePlate::NotePlate(const QString& text, NoteTone tone, bool spinning, QWidget* parent)
    : QWidget(parent), tone_(tone) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 7, 10, 7);
  row->setSpacing(6);
  const NoteToneStyle style = noteToneStyle(tone);
  glyph_ = new Glyph(style.symbol, 12, style.symbolColour, 13);
  glyph_->setContentsMargins(0, 1, 0, 0);
  auto* lead = new QVBoxLayout;
  lead->setContentsMargins(0, 1, 0, 0);
  lead->addWidget(glyph_);
  lead->addStretch(1);
  // Must stay the row's first item: set() finds this column at index 0 when it adds a spinner.
  row->addLayout(lead);
  words_ = new Wrapped(text, {12, false, style.words, 0});
  row->addWidget(words_, 1, Qt::AlignTop);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  set(text, tone, spinning);
}

QString NotePlate::text() const { return words_->text(); }

// Uses glyph_ and words_ at once, so the constructor calls it only after both are in the layout.
void NotePlate::set(const QString& text, NoteTone tone, bool spinning) {
  tone_ = tone;
  makeOneElement(this);
  readAs(this, ReadAs::notification);
  setAccessibleName(text);
  const NoteToneStyle style = noteToneStyle(tone);
  glyph_->setName(style.symbol);
  glyph_->setColor(style.symbolColour);
  words_->setText(text);
  words_->setColor(style.words);
  // spinning() reads this pointer, so it is set exactly while a spinner exists. Repeating a call
  // with the same flag keeps the spinner there is.
  if (spinning && !spinner_) {
    spinner_ = new Spinner(13);
    auto* lead = static_cast<QBoxLayout*>(layout()->itemAt(0)->layout());
    lead->insertWidget(0, spinner_);
  } else if (!spinning && spinner_) {
    delete spinner_;
    spinner_ = nullptr;
  }
  glyph_->setVisible(!spinning);
  update();
}

void NotePlate::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), 6, 6);
  const Palette& p = paletteOf(this);
  painter.fillPath(shape, Palette::c(p.*noteToneStyle(tone_).fill));
  // An information plate is pale: its edge tells it from the page.
  if (tone_ != NoteTone::info) return;
  painter.setPen(QPen(Palette::c(p.noteInfoEdge), 1));
  QPainterPath edge;
  // The stroke is 1 wide and centred on its path: set in by 0.5 it covers 0 to 1 and is not cut at
  // the widget's edge. The radius shrinks by the same 0.5, from 6 to 5.5.
  edge.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
  painter.drawPath(edge);
}
