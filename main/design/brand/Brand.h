// The window's fixed sizes, its fonts, text measuring and fitting, the window ground, named
// images and the lift shadow. A point is one device-independent pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

namespace Brand {

inline constexpr double windowWidth = 380;
inline constexpr double titleBar = 40;
// The leading inset of the title bar's content. The desktop draws the window's buttons in a title
// bar of its own, so the band keeps no room for them: its content sits as far from the leading
// edge as the trailing button's symbol sits from the trailing one.
inline constexpr double titleInset = 16;
inline constexpr double cardRadius = 8;
inline constexpr double blockTitle = 13;
inline constexpr double buttonLift = 1;
inline constexpr double buttonLiftShadowY = 8;
inline constexpr double buttonLiftShadowBlur = 16;
inline constexpr double buttonLiftSeconds = 0.15;
// 0x1F2231 at opacity 0.35.
QColor buttonLiftShadow();

// The interface font of that size: semibold when bold; the monospaced face when mono. Latin
// text is drawn in Inter, codes in Noto Sans Mono, and Chinese, Japanese or Korean in the Noto
// CJK face of the current interface language. Qt draws fonts at whole pixel sizes (12.5 draws
// as 13); every measurement here measures what is drawn.
QFont font(double size, bool bold = false, bool mono = false);
// What tells that font from the others in a kept measurement's key: its point size, weight and
// kind, and the interface language (which picks the CJK face).
QString fontKey(double size, bool bold = false, bool mono = false);
// The width the text takes on one line in that font, rounded up to a whole point.
double textWidth(const QString& text, double size, bool bold = false, bool mono = false);
// The largest size, in half-point steps down from `size`, at which the text fits `width` less
// 24 points (and a symbol of the font's size and an 8-point gap, when `symbol`); 11.5 or below
// is returned as it is.
double fitted(const QString& text, double width, double size, bool bold, bool symbol = false);

// Qt's point size (1/72 inch) for a size in the window's points (device-independent pixels).
double qtPoints(double size);

// The window background: the ground of the dark set or of the light set.
QColor windowGround(bool dark);
// The application's image of that name ("LogoMark", our own mark, or a resource under
// ":/images/"), or none.
std::optional<QPixmap> image(const QString& name);

// Our mark as a square image of that many pixels a side (the application's icon).
QImage logo(int side);

// The CJK face for an interface language code ("ja", "ko", "zh-hans", "zh-hant", others).
QString cjkFamilyFor(const QString& language);

}  // namespace Brand
