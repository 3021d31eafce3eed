// The window's two colour sets and the conversion of a 0xRRGGBB value into a colour.
#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

struct Palette {
  bool dark;
  std::uint32_t ground, card, cardEdge, ink, secondary, divider;
  std::uint32_t accent, accentHover, accentDown, onAccent, accentWords;
  std::uint32_t standard, standardHover, standardDown, standardEdge;
  std::uint32_t quiet;
  double quietAlpha, quietDownAlpha;
  std::uint32_t disabled, disabledWords, link, error;
  std::uint32_t goodWords, goodFill, goodDot;
  std::uint32_t infoWords, infoFill, infoDot;
  std::uint32_t warnWords, warnFill, warnEdge, warnPill, warnPillWords, warnDot, warnIcon, warnBanner;
  std::uint32_t critWords, critFill, critEdge, critPill, critPillWords, critDot;
  std::uint32_t noteGoodFill, noteGoodWords, noteBadFill, noteBadWords, noteInfoFill, noteInfoWords;
  std::uint32_t avatar, tile, codeBox, codeBoxEdge, meterEmpty, field, fieldEdge, stepEdge;
  // The outline of a control that cannot be used: at least 1.5:1 against the card and the ground,
  // so that it still reads as a control; and the edge of an information plate.
  std::uint32_t disabledEdge, noteInfoEdge;

  static const Palette light;
  static const Palette darkTheme;

  // sRGB colour of a 0xRRGGBB value (the top byte is ignored) at the given opacity.
  static QColor c(std::uint32_t value, double alpha = 1.0);
  // The contrast ratio of two opaque colours, 1 to 21, by their relative luminance.
  static double contrast(const QColor& a, const QColor& b);
};

// The palette a widget draws with: the one set on the nearest widget up its parent chain that
// carries one (the root view, or a test host); light outside any such widget.
const Palette& paletteOf(const QWidget* widget);
// Makes the widget carry the set; every widget below it reads it through paletteOf.
void carryPalette(QWidget* widget, bool dark);
