// Named symbols drawn from the Material Icons font. One table maps every symbol name the
// screens use to its glyph; an unknown name draws nothing.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace Symbols {

// The glyph of a symbol name, or none for a name the table does not hold.
std::optional<char32_t> glyph(const QString& name);
// Every name of the table.
QStringList names();
// The symbol font at the size of a text of `size` points (the glyph then matches the
// text's capital height, as the screens' symbols do).
QFont font(double size);

// The side of the square a symbol of that size takes.
double side(double size);
// Draws the symbol centred in `box`; an unknown name draws nothing.
void paint(QPainter& painter, const QString& name, double size, const QColor& colour, const QRectF& box);
// The symbol as an icon (menu items); a null icon for an unknown name.
QIcon icon(const QString& name, double size, const QColor& colour);

}  // namespace Symbols
