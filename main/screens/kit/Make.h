// One-call makers for the design system's text and controls, in the order the screens name their
// fields, so each screen reads like its description.
#pragma once

#include <QString>

#include <string>

#include "main/design/palette/Tint.h"

class Glyph;
class IconButton;
class LinkWords;
class OneLine;
class Wrapped;

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

OneLine* oneLine(const QString& text, double size, bool bold, Tint color, double fit = 1, bool mono = false);
Wrapped* wrapped(const QString& text, double size, bool bold, Tint color);
Glyph* glyph(const QString& name, double size, Tint color, double box);
IconButton* iconButton(const QString& symbol, double size, Tint color, double side, const QString& help);
LinkWords* link(const QString& text, double size);
