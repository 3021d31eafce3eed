#include "OffscreenNotes.h"

#include <QGuiApplication>
#include <QStringList>

namespace {

QtMessageHandler passOn = nullptr;

void withoutWindowManagerNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const QStringList notes{
      QStringLiteral("This plugin does not support raise()"),
      QStringLiteral("This plugin does not support lower()"),
      QStringLiteral("This plugin does not support propagateSizeHints()"),
      QStringLiteral("This plugin does not support setParent!"),
      QStringLiteral("This plugin does not support setting window opacity"),
      QStringLiteral("This plugin does not support setting window masks"),
      QStringLiteral("This plugin does not support grabbing the keyboard"),
      QStringLiteral("This plugin does not support grabbing the mouse"),
  };
  if (type == QtWarningMsg && notes.contains(message)) return;
  passOn(type, context, message);
}

}  // namespace

void quietOffscreenWindowNotes() {
  if (passOn || QGuiApplication::platformName() != QLatin1String("offscreen")) return;
  passOn = qInstallMessageHandler(withoutWindowManagerNotes);
}
