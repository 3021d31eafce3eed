// The look of every styled button: its fill and words colours by state, its border, when it
// rises, and the outline it is drawn in.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <optional>

#include "main/design/palette/Tint.h"

enum class ButtonLook { primary, secondary, ghost, dark };

struct TWButtonStyle {
  TWButtonStyle(ButtonLook look_ = ButtonLook::primary, double height_ = 32, bool danger_ = false,  // NOLINT
                std::optional<Tint> words_ = std::nullopt, std::optional<double> radius_ = std::nullopt)
      : look(look_), height(height_), danger(danger_), words(std::move(words_)), radius(radius_) {}

  ButtonLook look = ButtonLook::primary;
  double height = 32;
  bool danger = false;           // only the secondary look: words in the error colour
  std::optional<Tint> words;     // only the ghost look: its words colour
  std::optional<double> radius;  // absent: as round as the shape allows

  // What the button looks like in one state.
  struct State {
    bool enabled = true;
    bool pressed = false;
    bool hovered = false;
  };
  // The fill; none is transparent. Disabled wins over pressed, pressed over hovered.
  std::optional<QColor> fill(const Palette& p, State state) const;
  QColor wordsColour(const Palette& p, bool enabled) const;
  // The one-point border: the secondary look while enabled; every look with a fill while
  // disabled, so that a control that cannot be used still reads as one.
  bool bordered(bool enabled) const { return enabled ? look == ButtonLook::secondary : look != ButtonLook::ghost; }
  QColor edgeColour(const Palette& p, bool enabled) const;
  // Rises on hover or keyboard focus while enabled, never for the ghost look or with reduced motion.
  bool lifted(bool enabled, bool hovered, bool focused, bool reduceMotion) const;
};

// A rounded rectangle inset by `inset`; its corner is `radius` less the inset (never below 0),
// at most half the shorter side; without a radius, half the shorter side.
struct ButtonShape {
  ButtonShape(std::optional<double> radius_ = std::nullopt, double inset_ = 0)
      : radius(radius_), inset(inset_) {}  // NOLINT

  std::optional<double> radius;
  double inset = 0;

  ButtonShape insetBy(double amount) const { return {radius, inset + amount}; }
  double corner(const QRectF& rect) const;
  QPainterPath path(const QRectF& rect) const;
};
