/*
 * Builds three pieces of a card that size and paint themselves without a layout of their own at
 * the top level. The button row and the failure row choose an arrangement from the width alone,
 * and use that same choice for the height they report and for placing their children, so the two
 * agree. The button row runs the callbacks it was given. The failure row asks the shared state to
 * copy its error and reads back from that state whether its code is the one copied.
 */
#include "main/design/cards/CardParts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/design/watch/StateWatch.h"
#include "main/state/ManagerState.h"

namespace {

// Used between side-by-side children and between stacked buttons; the failure row's stacked lines
// use 2 instead.
constexpr double kGap = 8;

// A button's words at the given size and padding, at their natural width.
ButtonWords WordsAt(const TWButton& button, double size, double padding) {
  ButtonWords words = button.words();
  words.size = size;
  words.padding = padding;
  words.wide = false;
  return words;
}

}  // namespace

DetailsToggle::DetailsToggle(QWidget* parent) : QAbstractButton(parent) {
  setText(lookedUp("Details"));
  setAccessibleName(text());
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setObjectName(QStringLiteral("card.toggle"));
  setExpanded(this, false);
}

// Changes only what the toggle shows and reports. Showing or hiding the details is left to the
// caller, and clicking does not flip the toggle by itself. Both chevrons take the same square, so
// the size hint stays valid.
void DetailsToggle::setOpen(bool open) {
  open_ = open;
  setExpanded(this, open);
  update();
}

// Must match the sums in paintEvent(): words, a gap of 3, then the chevron's square, which at size
// 9 is 11.25 rounded up to 12. Words 40 wide give a toggle 55 wide.
QSize DetailsToggle::sizeHint() const {
  return {static_cast<int>(Brand::textWidth(text(), 12) + 3 + Symbols::side(9)),
          static_cast<int>(TextLayoutBreaker::lineHeight(12, false))};
}

void DetailsToggle::paintEvent(QPaintEvent*) {
  const QColor colour = Palette::c(paletteOf(this).secondary);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(Brand::font(12));
  painter.setPen(colour);
  const double words = Brand::textWidth(text(), 12);
  painter.drawText(QRectF(0, 0, words + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
  const double side = Symbols::side(9);
  Symbols::paint(painter, open_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), 9, colour,
                 QRectF(words + 3, (height() - side) / 2, side, side));
}

void DetailsToggle::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  showOuterRing(this);
}

void DetailsToggle::keyPressEvent(QKeyEvent* event) {
  // The base class gets just the keys that pressOnReturn() did not take, so one key press is not
  // handled twice.
  if (!pressOnReturn(this, event)) QAbstractButton::keyPressEvent(event);
}

// An empty label means no button, and its pointer stays null, which the other methods check for.
// The action behind a label that is given must be callable, since a click runs it unchecked.
CardButtons::CardButtons(const QString& primary, const QString& primarySymbol, const QString& secondary,
                         bool soloLooksSecondary, double height, std::function<void()> primaryAction,
                         std::function<void()> secondaryAction, QWidget* parent)
    : QWidget(parent),
      primaryText_(primary),
      primarySymbol_(primarySymbol),
      secondaryText_(secondary),
      height_(height) {
  const bool both = !primary.isEmpty() && !secondary.isEmpty();
  if (!primary.isEmpty()) {
    // Beside a second button the first one always has the primary look; soloLooksSecondary counts
    // only when it stands alone.
    const ButtonLook look = both || !soloLooksSecondary ? ButtonLook::primary : ButtonLook::secondary;
    primary_ = new TWButton({primary, 13, true, primarySymbol.isEmpty() ? std::nullopt : std::optional(primarySymbol)},
                            {look, height}, this);
    primary_->setObjectName(QStringLiteral("card.primary"));
    connect(primary_, &QAbstractButton::clicked, this, [run = std::move(primaryAction)] { run(); });
  }
  if (!secondary.isEmpty()) {
    secondary_ = new TWButton({secondary, 13, false}, {ButtonLook::secondary, height}, this);
    secondary_->setObjectName(QStringLiteral("card.secondary"));
    connect(secondary_, &QAbstractButton::clicked, this, [run = std::move(secondaryAction)] { run(); });
  }
  // Preferred, not fixed, height: buttons that stack take the height their width gives them.
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// Measures from the stored labels instead of the buttons' current words, because arrange()
// rewrites those. The answer for a width therefore doesn't depend on the arrangement now on show.
double CardButtons::rowWidth(double size, double padding) const {
  double total = 0;
  int count = 0;
  if (primary_) {
    total += ButtonWords(primaryText_, size, true,
                         primarySymbol_.isEmpty() ? std::nullopt : std::optional(primarySymbol_), false, false, padding)
                 .naturalWidth();
    ++count;
  }
  if (secondary_) {
    total += ButtonWords(secondaryText_, size, false, std::nullopt, false, false, padding).naturalWidth();
    ++count;
  }
  return total + (count > 1 ? kGap : 0);
}

// Each button is held against the full width, since stacked buttons don't share a line.
bool CardButtons::fitsStacked(double size, double padding, int width) const {
  for (TWButton* button : {primary_, secondary_}) {
    if (!button) continue;
    if (WordsAt(*button, size, padding).naturalWidth() > width) return false;
  }
  return true;
}

// Tried from roomiest to tightest. If the row needs 310 at 13 points and 280 at 12, a width of 320
// gives 1, 300 gives 2 and 270 gives 3.
int CardButtons::arrangementAt(int width) const {
  if (rowWidth(13, 14) <= width) return 1;
  if (rowWidth(12, 12) <= width) return 2;
  return 3;
}

// A lone button can also reach arrangement 3, where it is stretched but still takes one line. Two
// buttons of height 32 stack to 2 * 32 + 8 = 72.
int CardButtons::heightForWidth(int width) const {
  const int count = (primary_ ? 1 : 0) + (secondary_ ? 1 : 0);
  if (arrangementAt(width) < 3 || count < 2) return static_cast<int>(height_);
  return static_cast<int>(2 * height_ + kGap);
}

QSize CardButtons::sizeHint() const {
  return {static_cast<int>(std::ceil(rowWidth(13, 14))), static_cast<int>(height_)};
}

// The zero width lets a layout squeeze the row below its natural width, which is what brings on
// the smaller and the stacked arrangements.
QSize CardButtons::minimumSizeHint() const { return {0, static_cast<int>(height_)}; }

void CardButtons::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(event->size().width());
}

void CardButtons::arrange(int width) {
  const int arrangement = arrangementAt(width);
  const bool wide = arrangement == 3;
  // Stacked buttons take the whole width; their words keep the room of the pill's rounded end
  // caps, in 12 points where 13 would run into them.
  const bool smaller = arrangement == 2 || (wide && !fitsStacked(13, 14, width));
  const double size = smaller ? 12 : 13;
  const double padding = smaller ? 12 : 14;
  int x = 0;
  int y = 0;
  for (TWButton* button : {primary_, secondary_}) {
    if (!button) continue;
    const ButtonWords words = WordsAt(*button, size, padding);
    // The words are set before the geometry, so the button is sized for the text size and padding
    // it will draw with. They stay at natural width even when stacked; the geometry below does the
    // stretching.
    button->setWords(words);
    const int buttonWidth = wide ? width : static_cast<int>(std::ceil(words.naturalWidth()));
    button->setGeometry(x, y, buttonWidth, static_cast<int>(height_));
    if (wide) {
      y += static_cast<int>(height_ + kGap);
    } else {
      x += buttonWidth + static_cast<int>(kGap);
    }
  }
}

// Keeps its own copy of the error but only a reference to the state, which must outlive the row.
FailureRow::FailureRow(ManagerState& state, const ShownError& error, QWidget* parent)
    : QWidget(parent), state_(state), error_(error) {
  copy_ = new LinkWords(lookedUp("Copy for support"), 12, this);
  copy_->setObjectName(QStringLiteral("card.copy"));
  connect(copy_, &QAbstractButton::clicked, this, [this] { state_.copyErrorDetails(error_); });
  code_ = new QWidget(this);
  auto* codeRow = new QHBoxLayout(code_);
  codeRow->setContentsMargins(0, 0, 0, 0);
  codeRow->setSpacing(4);
  codeRow->addWidget(new OneLine(error_.code, {11, false, true, &Palette::secondary, 1}));
  check_ = new Glyph(QStringLiteral("checkmark"), 10, &Palette::secondary);
  check_->setObjectName(QStringLiteral("card.check"));
  check_->setAccessibleName(error_.copied);
  codeRow->addWidget(check_);
  // Takes up spare width, so the code and its check mark stay together at the leading edge.
  codeRow->addStretch(1);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  new StateWatch(state_, this, [this] { refresh(); });
  // Sets the check mark and the first placement from the state as it is now, without waiting for a
  // change.
  refresh();
}

// Compares codes alone: two rows showing the same code are both checked.
bool FailureRow::checked() const { return state_.copiedError() == error_.code; }

void FailureRow::refresh() {
  check_->setVisible(checked());
  code_->adjustSize();
  // Hiding the check mark also frees its spacing, which narrows the code's size hint while the
  // row's own width stays the same. No resize event follows from that, so the children are placed
  // again here.
  place(width());
}

// With a link 100 wide and a code 60 wide, the row needs 168 to keep them on one line.
bool FailureRow::sideBySideAt(int width) const {
  return copy_->sizeHint().width() + kGap + code_->sizeHint().width() <= width;
}

int FailureRow::heightForWidth(int width) const {
  const int link = copy_->sizeHint().height();
  const int code = code_->sizeHint().height();
  return sideBySideAt(width) ? std::max(link, code) : link + 2 + code;
}

QSize FailureRow::sizeHint() const {
  // 10000 simply stands for ample width, giving the height of the side-by-side form.
  return {copy_->sizeHint().width() + static_cast<int>(kGap) + code_->sizeHint().width(), heightForWidth(10000)};
}

// At width 0 the two can't share a line, so this is the stacked height: link, 2, code.
QSize FailureRow::minimumSizeHint() const { return {0, heightForWidth(0)}; }

void FailureRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place(event->size().width());
}

void FailureRow::place(int width) {
  const QSize link = copy_->sizeHint();
  const QSize code = code_->sizeHint();
  copy_->setGeometry(0, 0, link.width(), link.height());
  if (sideBySideAt(width)) {
    // Centres the code on the link's height; 20 against 14 puts it 3 down.
    code_->setGeometry(link.width() + static_cast<int>(kGap), (link.height() - code.height()) / 2, code.width(),
                       code.height());
  } else {
    // The code is cut to the row's width here, while the link above keeps its full width.
    code_->setGeometry(0, link.height() + 2, std::min(width, code.width()), code.height());
  }
}
