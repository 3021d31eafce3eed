// Keys pressed through the X server, as a keyboard presses them: each goes to whichever window
// holds the X keyboard focus, not to a widget the test names. Needs the xcb platform and xdotool.
#pragma once

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>

namespace xkeys {

// Whether keys can go through the X server here.
inline bool available() {
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Presses and releases the keys (xdotool's names: "Tab", "Return", "shift+Tab"); whether xdotool
// sent them. The application reads them in its next turns of the event loop.
inline bool press(const QString& keys) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// The X window that holds the keyboard focus; 0 when none can be read.
inline unsigned long focusedWindow() {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
  if (!xdotool.waitForFinished(-1) || xdotool.exitCode() != 0) return 0;
  return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toULong();
}

// Presses Down in the open menu until its entry so named is active, each press waited for with
// `waitFor` until it moved the active entry; whether the entry was reached.
inline bool downTo(const QPointer<QMenu>& menu, const QString& entry,
                   const std::function<bool(const std::function<bool()>&)>& waitFor) {
  const auto active = [&]() -> QAction* { return menu ? menu->activeAction() : nullptr; };
  for (qsizetype i = 0; menu && i <= menu->actions().size(); ++i) {
    if (active() && active()->text() == entry) return true;
    const QPointer<QAction> before(active());
    if (!press(QStringLiteral("Down")) || !waitFor([&] { return active() && active() != before; })) return false;
  }
  return false;
}

}  // namespace xkeys
