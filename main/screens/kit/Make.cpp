/*
 * Turns flat argument lists into the Look values the design controls take. Look fields that are
 * not named here keep their own defaults. No parent is passed to what is made, so the caller has
 * to place it in a layout or otherwise take ownership.
 */
#include "main/screens/kit/Make.h"

#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"

OneLine* oneLine(const QString& text, double size, bool bold, Tint color, double fit, bool mono) {
  OneLine::Look look;
  look.size = size;
  look.bold = bold;
  look.mono = mono;
  look.color = color;
  look.fit = fit;
  return new OneLine(text, look);
}

Wrapped* wrapped(const QString& text, double size, bool bold, Tint color) {
  Wrapped::Look look;
  look.size = size;
  look.bold = bold;
  look.color = color;
  return new Wrapped(text, look);
}

Glyph* glyph(const QString& name, double size, Tint color, double box) { return new Glyph(name, size, color, box); }

IconButton* iconButton(const QString& symbol, double size, Tint color, double side, const QString& help) {
  IconButton::Look look;
  look.size = size;
  look.color = color;
  look.side = side;
  return new IconButton(symbol, look, help);
}

LinkWords* link(const QString& text, double size) { return new LinkWords(text, size); }
