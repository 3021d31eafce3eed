/*
 * Turns sizes in window points into fonts, and fonts into measured widths. Sizes pass through
 * qtPoints() on their way into a font, and font() also reads the current interface language, so
 * one call can give another face after the language changes. textWidth() keeps its answers under
 * fontKey(), which must therefore name whatever font() varies by. The logo has one drawing
 * routine, shared by the pixmap and the scalable image.
 */
#include "main/design/brand/Brand.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "facade/TWManagerCore.h"
#include "main/design/brand/FontFamilies.h"
#include "main/design/palette/Palette.h"

namespace Brand {

// On a 96 dpi screen 13 becomes 9.75. The same 96 stands in when there is no primary screen or it
// reports no positive density, so the division is never by zero.
double qtPoints(double size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
  return size * 72.0 / dpi;
}

QColor buttonLiftShadow() { return Palette::c(0x1F2231, 0.35); }

QString cjkFamilyFor(const QString& language) {
  if (language == QLatin1String("ja")) return QString::fromLatin1(FontFamilies::kCjkJapanese);
  if (language == QLatin1String("ko")) return QString::fromLatin1(FontFamilies::kCjkKorean);
  if (language == QLatin1String("zh-hant")) return QString::fromLatin1(FontFamilies::kCjkTraditional);
  return QString::fromLatin1(FontFamilies::kCjkSimplified);
}

QFont font(double size, bool bold, bool mono) {
  const QString cjk = cjkFamilyFor(QString::fromStdString(TWManagerCore::language()));
  QFont f;
  // Order matters: Qt goes to the second family for characters the first one lacks, so Latin text
  // keeps its own face beside CJK text.
  f.setFamilies(QStringList{QString::fromLatin1(mono ? FontFamilies::kMono : FontFamilies::kInterface), cjk});
  f.setPointSizeF(qtPoints(size));
  f.setWeight(bold ? QFont::DemiBold : QFont::Normal);
  f.setKerning(true);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QString fontKey(double size, bool bold, bool mono) {
  return QString::number(qtPoints(size)) + (bold ? u'b' : u'r') + (mono ? u'm' : u'p') +
         QString::fromStdString(TWManagerCore::language());
}

double textWidth(const QString& text, double size, bool bold, bool mono) {
  if (text.isEmpty()) return 0;
  // Layouts ask for the same few widths many times over while a screen is built, and each answer
  // shapes the text anew: answers are kept per text, point size, weight, kind and language.
  thread_local QHash<QString, double> known;
  // The null character keeps the text apart from the font's part of the key, so a text ending in
  // digits can't run into the point size.
  const QString key = text + QChar(0) + fontKey(size, bold, mono);
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  if (known.size() >= 4096) known.clear();
  const double width = std::ceil(QFontMetricsF(font(size, bold, mono)).horizontalAdvance(text));
  known.insert(key, width);
  return width;
}

double fitted(const QString& text, double width, double size, bool bold, bool symbol) {
  if (size <= 11.5) return size;
  const double room = width - 24;
  // From 13 the loop measures 13, 12.5 and 12, then returns 11.5 unmeasured, so the result may
  // still be too wide. From 12.2 the last step lands on 11.2, below the limit.
  double s = size;
  for (;;) {
    const double w = std::ceil(QFontMetricsF(font(s, bold)).horizontalAdvance(text));
    const bool fits = symbol ? s + 8 + w <= room : w <= room;
    if (fits) return s;
    s -= 0.5;
    if (s <= 11.5) return s;
  }
}

QColor windowGround(bool dark) { return Palette::c(dark ? Palette::darkTheme.ground : Palette::light.ground); }

namespace {

// Our own mark, drawn into the 96-point square at the painter's origin: a rounded square in the
// name's gradient with a white "T".
void paintLogo(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(QPointF(0, 0), QPointF(96, 96));
  gradient.setColorAt(0, Palette::c(0x3A52F4));
  gradient.setColorAt(1, Palette::c(0x6748EF));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(QRectF(0, 0, 96, 96), 22, 22);
  painter.setBrush(Qt::white);
  // Bar and stem share the centre line x = 48 (22 + 52 / 2 and 42 + 12 / 2) and the top edge at
  // 24.
  painter.drawRoundedRect(QRectF(22, 24, 52, 12), 6, 6);
  painter.drawRoundedRect(QRectF(42, 24, 12, 50), 6, 6);
}

QPixmap logoMark() {
  QPixmap pixmap(96, 96);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintLogo(painter);
  return pixmap;
}

}  // namespace

QImage logo(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(side / 96.0, side / 96.0);
  paintLogo(painter);
  return image;
}

std::optional<QPixmap> image(const QString& name) {
  if (name == QLatin1String("LogoMark")) {
    static const QPixmap mark = logoMark();
    return mark;
  }
  const QString path = QStringLiteral(":/images/") + name;
  // An empty name would leave the bare folder path, so it is turned away before the lookup.
  if (name.isEmpty() || !QFile::exists(path)) return std::nullopt;
  QPixmap pixmap(path);
  if (pixmap.isNull()) return std::nullopt;
  return pixmap;
}

}  // namespace Brand
