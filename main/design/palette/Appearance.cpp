/*
 * Decides between the dark and the light theme and keeps the application's palette in step with
 * it. A choice forced on the command line is final; otherwise the system's palette is judged at
 * the start and again on each theme or palette event. The constructor only decides, and apply()
 * has to be called to install the palette. As installing one raises the same events the filter
 * listens for, applying_ marks the object's own changes.
 */
#include "main/design/palette/Appearance.h"

#include <QApplication>
#include <QEvent>

#include "main/design/palette/Palette.h"

// The first usable value wins and unknown ones are passed over: "--appearance blue
// --appearance=dark" gives dark. A last "--appearance" with nothing after it is ignored.
std::optional<bool> forcedAppearance(const QStringList& arguments) {
  for (int i = 0; i < arguments.size(); ++i) {
    QString value;
    if (arguments[i] == QLatin1String("--appearance") && i + 1 < arguments.size()) {
      value = arguments[i + 1];
    } else if (arguments[i].startsWith(QLatin1String("--appearance="))) {
      // 13 is the length of "--appearance=".
      value = arguments[i].mid(13);
    } else {
      continue;
    }
    if (value == QLatin1String("dark")) return true;
    if (value == QLatin1String("light")) return false;
  }
  return std::nullopt;
}

bool paletteIsDark(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

QPalette applicationPaletteFor(bool dark) {
  const Palette& p = dark ? Palette::darkTheme : Palette::light;
  QPalette out;
  const auto set = [&out](QPalette::ColorRole role, const QColor& colour) {
    out.setColor(QPalette::All, role, colour);
  };
  set(QPalette::Window, Palette::c(p.ground));
  set(QPalette::WindowText, Palette::c(p.ink));
  set(QPalette::Base, Palette::c(p.field));
  set(QPalette::AlternateBase, Palette::c(p.card));
  set(QPalette::ToolTipBase, Palette::c(p.card));
  set(QPalette::ToolTipText, Palette::c(p.ink));
  set(QPalette::PlaceholderText, Palette::c(p.secondary));
  set(QPalette::Text, Palette::c(p.ink));
  set(QPalette::Button, Palette::c(p.standard));
  set(QPalette::ButtonText, Palette::c(p.ink));
  set(QPalette::BrightText, Palette::c(p.error));
  set(QPalette::Light, Palette::c(p.standardHover));
  set(QPalette::Midlight, Palette::c(p.standardEdge));
  set(QPalette::Mid, Palette::c(p.standardEdge));
  set(QPalette::Dark, Palette::c(p.cardEdge));
  set(QPalette::Shadow, Palette::c(p.ink, 0.35));
  set(QPalette::Highlight, Palette::c(p.accent));
  set(QPalette::HighlightedText, Palette::c(p.onAccent));
  set(QPalette::Link, Palette::c(p.link));
  set(QPalette::LinkVisited, Palette::c(p.link));
  // These come after the loop of plain roles because QPalette::All also writes the disabled group
  // and would overwrite them.
  out.setColor(QPalette::Disabled, QPalette::WindowText, Palette::c(p.disabledWords));
  out.setColor(QPalette::Disabled, QPalette::Text, Palette::c(p.disabledWords));
  out.setColor(QPalette::Disabled, QPalette::ButtonText, Palette::c(p.disabledWords));
  out.setColor(QPalette::Disabled, QPalette::Button, Palette::c(p.disabled));
  return out;
}

Appearance::Appearance(std::optional<bool> forced, QObject* parent) : QObject(parent), forced_(forced) {
  // Read before apply() has put our own palette in place, so it is still the system's that is
  // judged.
  dark_ = forced_ ? *forced_ : paletteIsDark(QApplication::palette());
  qApp->installEventFilter(this);
}

void Appearance::apply() {
  // Without the flag the filter would answer this change with another apply(), and so on without
  // end.
  applying_ = true;
  QApplication::setPalette(applicationPaletteFor(dark_));
  applying_ = false;
}

// Leaves the application without our palette, so the caller has to run apply() afterwards.
bool Appearance::systemDark() {
  // The application palette is ours; a palette with nothing set falls back to the system's.
  applying_ = true;
  QApplication::setPalette(QPalette());
  const bool dark = paletteIsDark(QApplication::palette());
  applying_ = false;
  return dark;
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && !applying_ && !forced_ &&
      (event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationPaletteChange)) {
    const bool dark = systemDark();
    const bool was = dark_;
    // Set before apply(), which reads it. apply() runs even if the theme stayed the same, since
    // systemDark() has just dropped our palette.
    dark_ = dark;
    apply();
    // Sent last, so that listeners already find the new palette installed.
    if (dark != was) emit changed(dark);
  }
  return QObject::eventFilter(watched, event);
}
