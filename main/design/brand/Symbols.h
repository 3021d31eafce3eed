// Named symbols drawn from the Material Icons font. One table maps every symbol name the
// screens use to its glyph; an unknown name draws nothing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

namespace Symbols {

// The glyph of a symbol name, or none for a name the table does not hold.
std::optional<char32_t> glyph(const QString& name);
// Every name of the table.
QStringList names();
// The symbol font at the size of a text of `size` points (the glyph then matches the
// text's capital height, as the screens' symbols do).
QFont font(double size);

}  // namespace Symbols
