/*
 * Holds the two colour tables and lets a widget find which of them to draw with. carryPalette
 * stores the choice as a dynamic property on one widget, and paletteOf walks up from the asking
 * widget to the nearest one holding it, so descendants keep no copy of their own. Changing the set
 * therefore takes a new property value and a repaint.
 */
#include "main/design/palette/Palette.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kCarriedProperty = "twPaletteDark";
}

// The two tables keep their grouping by role, one group a line.
// clang-format off
const Palette Palette::light{
    false,
    0xF3F4F8, 0xFFFFFF, 0xE1E4EC, 0x1F2231, 0x5B6072, 0xECEEF3,
    0x1F5AD8, 0x1A4FC0, 0x163F9A, 0xFFFFFF, 0x1A4BB5,
    0xFFFFFF, 0xF7F8FB, 0xEEF0F5, 0xD9DCE5,
    0x1F2231,
    0.06, 0.11,
    0xE6E8EE, 0x7D8396, 0x1F5AD8, 0xB42318,
    0x0E700E, 0xDFF6DD, 0x13A10E,
    0x1A4BB5, 0xE6EDFB, 0x1F5AD8,
    0x5C3B00, 0xFFF8E5, 0xEED89A, 0xFCE7B2, 0x6B4300, 0xC98A00, 0x9D5D00, 0xFFF4CE,
    0x7A1A12, 0xFDF2F2, 0xF0CACA, 0xF9DADA, 0x8E1B13, 0xC42B1C,
    0xE9F7E8, 0x0B5A0B, 0xFDECEC, 0x8E1B13, 0xEEF2FB, 0x24325A,
    0xE1E8F8, 0xE6EDFB, 0xF7F8FB, 0xD9DCE5, 0xDADDE6, 0xFFFFFF, 0xC9CDD8, 0xB9BECB,
    0xB4B8C4, 0xC5D3F0,
};

const Palette Palette::darkTheme{
    true,
    0x1C1E26, 0x262932, 0x353946, 0xF1F2F6, 0xA8ADBD, 0x30333D,
    0x7AA5FF, 0x8DB3FF, 0x6690EA, 0x0B1020, 0xA9C4FF,
    0x2E313B, 0x353945, 0x3C404D, 0x434754,
    0xFFFFFF,
    0.07, 0.12,
    0x2C2F38, 0x7A7F8F, 0x7AA5FF, 0xFF9A8F,
    0x7ED67A, 0x1F3A26, 0x6CCB5F,
    0xA9C4FF, 0x24324F, 0x7AA5FF,
    0xF3D9A0, 0x342B1C, 0x5A4A28, 0x4A3B1C, 0xF6D58A, 0xE0A82E, 0xE0A82E, 0x3A3020,
    0xF4B9B4, 0x352224, 0x5A3236, 0x4E2629, 0xF6B8B2, 0xE5574A,
    0x1E3324, 0x9FE09A, 0x3D2225, 0xF4B9B4, 0x222B40, 0xC3D3F5,
    0x2B3550, 0x24324F, 0x2A2D37, 0x434754, 0x424654, 0x2A2D37, 0x4A4E5C, 0x555A69,
    0x4E5260, 0x34415F,
};
// clang-format on

QColor Palette::c(std::uint32_t value, double alpha) {
  // Each byte is shifted down, masked and scaled to 0..1: 0x1F5AD8 gives 31, 90 and 216, each over
  // 255.
  return QColor::fromRgbF(static_cast<float>(((value >> 16) & 0xFF) / 255.0),
                          static_cast<float>(((value >> 8) & 0xFF) / 255.0), static_cast<float>((value & 0xFF) / 255.0),
                          static_cast<float>(alpha));
}

double Palette::contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](float channel) {
      // Undoes the sRGB transfer curve, which is a straight line near black and a power curve
      // above it; luminance weights apply only to linear light.
      return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the argument order does not matter. The 0.05 keeps the
  // divisor above zero: white on black is 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const Palette& paletteOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant carried = w->property(kCarriedProperty);
    // A stored false is still a valid variant, so a widget carrying light ends the walk even below
    // a dark one.
    if (carried.isValid()) return carried.toBool() ? Palette::darkTheme : Palette::light;
  }
  return Palette::light;
}

void carryPalette(QWidget* widget, bool dark) {
  widget->setProperty(kCarriedProperty, dark);
  widget->update();
  // Setting a dynamic property repaints nothing by itself; findChildren searches the whole
  // subtree, not just direct children.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
}
