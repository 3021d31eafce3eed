/*
 * Turns a button's look and state into colours and an outline. The colour functions keep nothing
 * between calls, so a caller asks again when the state or the palette changes. ButtonShape cuts
 * its path with the same corner it reports.
 */
#include "main/design/controls/ButtonStyle.h"

#include <algorithm>

std::optional<QColor> TWButtonStyle::fill(const Palette& p, State state) const {
  switch (look) {
    case ButtonLook::primary:
      if (!state.enabled) return Palette::c(p.disabled);
      if (state.pressed) return Palette::c(p.accentDown);
      if (state.hovered) return Palette::c(p.accentHover);
      return Palette::c(p.accent);
    case ButtonLook::secondary:
      if (!state.enabled) return Palette::c(p.disabled);
      if (state.pressed) return Palette::c(p.standardDown);
      if (state.hovered) return Palette::c(p.standardHover);
      return Palette::c(p.standard);
    case ButtonLook::ghost:
      // A ghost has no fill at rest or when disabled. Hovering and pressing lay a translucent tint
      // over whatever is behind it.
      if (!state.enabled) return std::nullopt;
      if (state.pressed) return Palette::c(p.quiet, p.quietDownAlpha);
      if (state.hovered) return Palette::c(p.quiet, p.quietAlpha);
      return std::nullopt;
    case ButtonLook::dark:
      if (!state.enabled) return Palette::c(p.disabled);
      if (state.pressed) return Palette::c(p.ink, 0.78);
      if (state.hovered) return Palette::c(p.ink, 0.88);
      return Palette::c(p.ink);
  }
  return std::nullopt;
}

QColor TWButtonStyle::wordsColour(const Palette& p, bool enabled) const {
  // Tested before the look, so a disabled danger button gives up its error colour.
  if (!enabled) return Palette::c(p.disabledWords);
  switch (look) {
    case ButtonLook::primary: return Palette::c(p.onAccent);
    case ButtonLook::secondary: return Palette::c(danger ? p.error : p.ink);
    case ButtonLook::ghost: return words ? words->on(p) : Palette::c(p.ink);
    case ButtonLook::dark: return Palette::c(p.card);
  }
  return Palette::c(p.ink);
}

QColor TWButtonStyle::edgeColour(const Palette& p, bool enabled) const {
  return Palette::c(enabled ? p.standardEdge : p.disabledEdge);
}

bool TWButtonStyle::lifted(bool enabled, bool hovered, bool focused, bool reduceMotion) const {
  return enabled && look != ButtonLook::ghost && !reduceMotion && (hovered || focused);
}

double ButtonShape::corner(const QRectF& rect) const {
  const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
  const double half = std::max(0.0, std::min(inner.width(), inner.height()) * 0.5);
  // A radius of 8 with an inset of 2 asks for 6. If the inner shorter side is 10, the last line
  // holds it to 5.
  const double wanted = radius ? std::max(*radius - inset, 0.0) : half;
  return std::min(wanted, half);
}

QPainterPath ButtonShape::path(const QRectF& rect) const {
  const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
  QPainterPath out;
  // An inset that uses up the whole rectangle gives an empty path, not an inverted one.
  if (inner.width() <= 0 || inner.height() <= 0) return out;
  const double c = corner(rect);
  out.addRoundedRect(inner, c, c);
  return out;
}
