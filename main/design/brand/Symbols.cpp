#include "main/design/brand/Symbols.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <cmath>
#include <utility>

#include "main/design/brand/Brand.h"
#include "main/design/brand/FontFamilies.h"

namespace Symbols {

namespace {

// Symbol name (as the screens write it) -> Material Icons code point.
constexpr std::pair<const char*, char32_t> kTable[] = {
    {"arrow.clockwise", 0xE5D5},                     // refresh
    {"arrow.down.circle", 0xF181},                   // arrow_circle_down
    {"arrow.left.arrow.right", 0xE8D4},              // swap_horiz
    {"arrow.up.circle", 0xF182},                     // arrow_circle_up
    {"arrow.up.right.square", 0xE89E},               // open_in_new
    {"checkmark", 0xE5CA},                           // check
    {"checkmark.circle.fill", 0xE86C},               // check_circle
    {"checkmark.square.fill", 0xE834},               // check_box
    {"chevron.down", 0xE5CF},                        // expand_more
    {"chevron.left", 0xE5CB},                        // chevron_left
    {"chevron.right", 0xE5CC},                       // chevron_right
    {"chevron.up", 0xE5CE},                          // expand_less
    {"chevron.up.chevron.down", 0xE5D7},             // unfold_more
    {"desktopcomputer", 0xE30A},                     // computer
    {"doc.on.doc", 0xE14D},                          // content_copy
    {"exclamationmark.circle", 0xE001},              // error_outline
    {"exclamationmark.circle.fill", 0xE000},         // error
    {"exclamationmark.triangle", 0xF083},            // warning_amber
    {"exclamationmark.triangle.fill", 0xE002},       // warning
    {"globe", 0xE894},                               // language
    {"info.circle", 0xE88F},                         // info_outline
    {"keyboard", 0xE312},                            // keyboard
    {"menubar.rectangle", 0xE069},                   // web_asset
    {"person", 0xE7FD},                              // person
    {"person.crop.circle", 0xE853},                  // account_circle
    {"questionmark.circle", 0xE8FD},                 // help_outline
    {"rectangle.portrait.and.arrow.right", 0xE879},  // exit_to_app
    {"square", 0xE835},                              // check_box_outline_blank
    {"trash", 0xE872},                               // delete
};

// The size every other size of the symbol font is copied from.
constexpr double kBaseSize = 13;

// The glyph's em in pixels for a text of `size` points: it then matches the text's capital height.
double emPixels(double size) { return size * 1.25; }

QHash<int, QRawFont>& rawFonts() {
  static QHash<int, QRawFont> fonts;
  return fonts;
}

// The symbol font at a pixel size in 1/64ths. The system's font list is asked once; the other
// sizes are copies of that font, which skips the per-size configuration lookup. The copies go
// with the application, before the font system they hold on to.
QRawFont rawFontAt(int pixelSize64) {
  QHash<int, QRawFont>& fonts = rawFonts();
  if (const auto found = fonts.constFind(pixelSize64); found != fonts.cend()) return *found;
  if (fonts.isEmpty()) qAddPostRoutine([] { rawFonts().clear(); });
  QRawFont raw = QRawFont::fromFont(font(kBaseSize));
  raw.setPixelSize(pixelSize64 / 64.0);
  fonts.insert(pixelSize64, raw);
  return raw;
}

}  // namespace

std::optional<char32_t> glyph(const QString& name) {
  for (const auto& [key, code] : kTable)
    if (name == QLatin1String(key)) return code;
  return std::nullopt;
}

QStringList names() {
  QStringList out;
  for (const auto& entry : kTable) out << QString::fromLatin1(entry.first);
  return out;
}

QFont font(double size) {
  QFont f(QString::fromLatin1(FontFamilies::kSymbols));
  f.setPointSizeF(Brand::qtPoints(emPixels(size)));
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

double side(double size) { return std::ceil(emPixels(size)); }

void paint(QPainter& painter, const QString& name, double size, const QColor& colour, const QRectF& box) {
  const auto code = glyph(name);
  if (!code) return;
  // One code point needs no shaping: the glyph comes straight from the character map, so the
  // font's large ligature tables are never read.
  const QRawFont raw = rawFontAt(static_cast<int>(std::lround(emPixels(size) * 64)));
  if (!raw.isValid()) return;
  const QList<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&*code, 1));
  if (indexes.size() != 1 || indexes.first() == 0) return;
  const double advance = raw.advancesForGlyphIndexes(indexes).value(0).x();
  // Centred as one line of text is: its advance across, its ascent and descent down.
  const QPointF baseline(box.left() + (box.width() - advance) / 2,
                         box.top() + (box.height() - raw.ascent() - raw.descent()) / 2 + raw.ascent());
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(indexes);
  run.setPositions({QPointF(0, 0)});
  painter.save();
  painter.setPen(colour);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.drawGlyphRun(baseline, run);
  painter.restore();
}

QIcon icon(const QString& name, double size, const QColor& colour) {
  if (!glyph(name)) return {};
  const int px = static_cast<int>(side(size));
  QPixmap pixmap(px * 2, px * 2);
  pixmap.setDevicePixelRatio(2);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paint(painter, name, size, colour, QRectF(0, 0, px, px));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace Symbols
