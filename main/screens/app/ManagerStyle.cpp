/*
 * Draws one standard icon, the toolbar extension button's, as a symbol and leaves the rest to the
 * proxied style.
 */
#include "main/screens/app/ManagerStyle.h"

#include <QPalette>
#include <QWidget>

#include "main/design/brand/Symbols.h"

QIcon ManagerStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
  // Without a widget the style's standard palette gives the colour.
  const QPalette palette = widget ? widget->palette() : standardPalette();
  return Symbols::icon(QStringLiteral("chevron.right"), 12, palette.color(QPalette::ButtonText));
}
