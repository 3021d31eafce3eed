/*
 * The main button: a symbol and words on a styled shape that can rise when it is hovered or
 * focused. Hover, focus, enabled and style changes all end in followLift, which sets a target of 0
 * or 1 and either jumps there or runs an animation. The animation feeds the lift effect, which
 * alone holds the current height and does the moving and shadow. Until the button has first been
 * shown, style changes set the lift at once.
 */
#include "main/design/controls/TWButton.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/LiftEffect.h"
#include "main/design/controls/Motion.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/palette/Palette.h"

namespace {

constexpr double kSymbolGap = 6;

// A cubic curve from (0, 0) to (1, 1) that picks up speed early and slows down gently towards its
// end.
QEasingCurve liftCurve() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
  return curve;
}

}  // namespace

// The gap counts only between a symbol and words. With padding 12, a symbol of 14 and words of 50,
// the width is 50 + 24 + 14 + 6 = 94; without words the gap falls away.
double ButtonWords::naturalWidth() const {
  double width = Brand::textWidth(text, size, bold) + 2 * sidePadding();
  if (symbol) width += Symbols::side(symbolSize()) + (text.isEmpty() ? 0 : kSymbolGap);
  return width;
}

TWButton::TWButton(ButtonWords words, TWButtonStyle style, QWidget* parent)
    : QAbstractButton(parent), words_(std::move(words)), style_(style), effect_(new LiftEffect(this)) {
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
  setText(words_.text);
  setAccessibleName(words_.text);
  effect_->setRadius(style_.radius);
  // The widget takes ownership of the effect, so effect_ is only a borrowed pointer and must not
  // be used once another effect is set.
  setGraphicsEffect(effect_);
  setSizePolicy(words_.wide ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedHeight(static_cast<int>(style_.height));
  lift_.setDuration(static_cast<int>(Brand::buttonLiftSeconds * 1000));
  lift_.setEasingCurve(liftCurve());
  connect(&lift_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { effect_->setRisen(value.toDouble()); });
}

// Width and size policy both depend on the words, so the layout has to be told; the height belongs
// to the style and stays.
void TWButton::setWords(const ButtonWords& words) {
  words_ = words;
  setText(words_.text);
  setAccessibleName(words_.text);
  setSizePolicy(words_.wide ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  updateGeometry();
  update();
}

void TWButton::setStyle(const TWButtonStyle& style) {
  style_ = style;
  effect_->setRadius(style_.radius);
  setFixedHeight(static_cast<int>(style_.height));
  // Whether the button rises depends on the style too, so the target is worked out again.
  followLift(shown_);
  update();
}

double TWButton::risen() const { return effect_->risen(); }

// Takes the state as it is now, so callers must update it before they call followLift.
bool TWButton::liftedNow() const { return style_.lifted(isEnabled(), hovering_, hasFocus(), reduceMotion()); }

// Moves the lift from wherever it is towards its target. If the pointer leaves when the button is
// 0.4 risen, the way down starts at 0.4 rather than jumping to 1 first.
void TWButton::followLift(bool animate) {
  const double target = liftedNow() ? 1.0 : 0.0;
  // A running animation would go on overwriting the height set below, so it is stopped in every
  // case.
  lift_.stop();
  if (!animate || reduceMotion() || effect_->risen() == target) {
    effect_->setRisen(target);
    return;
  }
  lift_.setStartValue(effect_->risen());
  lift_.setEndValue(target);
  lift_.start();
}

QSize TWButton::sizeHint() const {
  // Rounded up, because a width cut down to a whole number could fall short of the words and elide
  // them.
  return {static_cast<int>(std::ceil(words_.naturalWidth())), static_cast<int>(style_.height)};
}

QSize TWButton::minimumSizeHint() const {
  // A button that is not wide never asks for less than its words need; a wide one may shrink to
  // its padding, and its words are then elided.
  if (!words_.wide) return sizeHint();
  return {static_cast<int>(2 * words_.sidePadding()), static_cast<int>(style_.height)};
}

void TWButton::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  const ButtonShape shape{style_.radius, 0};
  if (const auto fill = style_.fill(p, {isEnabled(), isDown(), hovering_})) painter.fillPath(shape.path(bounds), *fill);
  if (style_.bordered(isEnabled())) {
    painter.setPen(QPen(style_.edgeColour(p, isEnabled()), 1));
    // Half a point in, the border of 1 lies wholly inside the bounds.
    painter.drawPath(shape.insetBy(0.5).path(bounds));
  }
  // The label: symbol and words centred as one row.
  const QColor colour = style_.wordsColour(p, isEnabled());
  const QFont font = Brand::font(words_.size, words_.bold);
  const double symbolSide = words_.symbol ? Symbols::side(words_.symbolSize()) : 0;
  const double gap = words_.symbol && !words_.text.isEmpty() ? kSymbolGap : 0;
  // What is left for the words. In a button 200 wide with padding 12, a symbol of 14 and a gap of
  // 6 it is 156; words of 50 then make a row of 70, which starts at x = 65. It stops at 0 when the
  // button is too narrow.
  const double room = std::max(0.0, bounds.width() - 2 * words_.sidePadding() - symbolSide - gap);
  const QFontMetricsF metrics(font);
  // The extra half keeps rounding from eliding words that only just fit.
  const QString shown = metrics.elidedText(words_.text, Qt::ElideRight, room + 0.5);
  const double textWidth = std::min(room, std::ceil(metrics.horizontalAdvance(shown)));
  const double content = textWidth + symbolSide + gap;
  double x = (bounds.width() - content) / 2;
  const auto symbolBox = [&](double left) {
    return QRectF(left, (bounds.height() - symbolSide) / 2, symbolSide, symbolSide);
  };
  if (words_.symbol && !words_.symbolAfter) {
    Symbols::paint(painter, *words_.symbol, words_.symbolSize(), colour, symbolBox(x));
    x += symbolSide + gap;
  }
  painter.setFont(font);
  painter.setPen(colour);
  // One point wider than measured, so that the last letter is not cut by rounding; x still moves
  // on by the measured width.
  painter.drawText(QRectF(x, 0, textWidth + 1, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
  x += textWidth + gap;
  if (words_.symbol && words_.symbolAfter)
    Symbols::paint(painter, *words_.symbol, words_.symbolSize(), colour, symbolBox(x));
  // A ghost button shows no shape of its own: its ring goes round it, outside its words.
  if (!hasFocus() || style_.look == ButtonLook::ghost) return;
  // Inside the fill's edge: on a filled look in its words colour, else (and on the flat fill of a
  // button switched off while it kept the focus) in the accent.
  const bool filled = isEnabled() && (style_.look == ButtonLook::primary || style_.look == ButtonLook::dark);
  // Bounds and corner are both inset by 2, so the ring runs parallel to the button's edge. With
  // its own width of 2 it covers the band from 2 to 4 inside that edge.
  paintFocusRing(painter, bounds.adjusted(2, 2, -2, -2), shape.insetBy(2).corner(bounds),
                 filled ? style_.wordsColour(p, true) : focusRingColour(p));
}

void TWButton::keyPressEvent(QKeyEvent* event) {
  if (!pressOnReturn(this, event)) QAbstractButton::keyPressEvent(event);
}

bool TWButton::focusNextPrevChild(bool next) {
  // While the button is disabled with the focus, this claims the focus move as done, which keeps
  // Qt from passing the focus on or clearing it.
  return holdsFocusWhileOff(*this) || QAbstractButton::focusNextPrevChild(next);
}

void TWButton::enterEvent(QEnterEvent* event) {
  // Set before followLift, which decides the target from this flag.
  hovering_ = true;
  followLift(true);
  update();
  QAbstractButton::enterEvent(event);
}

void TWButton::leaveEvent(QEvent* event) {
  hovering_ = false;
  followLift(true);
  update();
  QAbstractButton::leaveEvent(event);
}

void TWButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  // The other looks paint their ring in paintEvent, so only a ghost button needs the one laid over
  // the window.
  if (style_.look == ButtonLook::ghost) showOuterRing(this);
  followLift(true);
  update();
}

void TWButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  followLift(true);
  update();
}

void TWButton::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  // Enabling or disabling can change the target while the pointer and the focus stay where they
  // are, so no other handler would notice it.
  if (event->type() == QEvent::EnabledChange) followLift(true);
}

void TWButton::showEvent(QShowEvent* event) {
  QAbstractButton::showEvent(event);
  // The first time it appears, the button takes its resting or risen place at once instead of
  // moving there in view. Later shows leave the lift alone.
  if (!shown_) followLift(false);
  shown_ = true;
}
