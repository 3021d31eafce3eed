// A colour named by a palette member (and an opacity), or a fixed colour; resolved against the
// palette in force where it is drawn, so a view follows a change of appearance.
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>

#include "main/design/palette/Palette.h"

struct Tint {
  std::uint32_t Palette::*member = &Palette::ink;
  double alpha = 1.0;
  std::optional<QColor> fixed;

  Tint() = default;
  Tint(std::uint32_t Palette::*m, double a = 1.0) : member(m), alpha(a) {}  // NOLINT: implicit on purpose
  static Tint of(const QColor& colour) {
    Tint t;
    t.fixed = colour;
    return t;
  }
  QColor on(const Palette& p) const { return fixed ? *fixed : Palette::c(p.*member, alpha); }
  bool operator==(const Tint& other) const {
    return member == other.member && alpha == other.alpha && fixed == other.fixed;
  }
};
