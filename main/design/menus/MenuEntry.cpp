#include "main/design/menus/MenuEntry.h"

#include <QAction>
#include <QMenu>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"

MenuEntry MenuEntry::item(const QString& title, std::function<void()> action, bool enabled, bool checked,
                          std::optional<QString> symbol) {
  MenuEntry entry;
  entry.title = title;
  entry.enabled = enabled;
  entry.checked = checked;
  entry.symbol = std::move(symbol);
  entry.action = std::move(action);
  return entry;
}

MenuEntry MenuEntry::heading(const QString& title) {
  MenuEntry entry;
  entry.title = title;
  entry.enabled = false;
  entry.header = true;
  return entry;
}

MenuEntry MenuEntry::submenu(const QString& title, QList<MenuEntry> children) {
  MenuEntry entry;
  entry.title = title;
  entry.children = std::move(children);
  return entry;
}

MenuEntry MenuEntry::separator() {
  MenuEntry entry;
  entry.divider = true;
  return entry;
}

QMenu* MenuEntry::menu(const QList<MenuEntry>& entries, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setToolTipsVisible(true);
  // The window's font and palette, whichever appearance the application itself is in.
  const Palette& p = paletteOf(parent);
  menu->setFont(Brand::font(13));
  menu->setPalette(applicationPaletteFor(p.dark));
  for (const MenuEntry& entry : entries) {
    const QList<QAction*> actions = menu->actions();
    if (entry.divider) {
      if (!actions.isEmpty() && !actions.last()->isSeparator()) menu->addSeparator();
      continue;
    }
    if (!entry.children.isEmpty()) {
      QMenu* sub = MenuEntry::menu(entry.children, menu);
      sub->setTitle(entry.title);
      menu->addMenu(sub);
      continue;
    }
    QAction* action = menu->addAction(entry.title);
    action->setEnabled(entry.enabled);
    if (entry.checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (entry.symbol) action->setIcon(Symbols::icon(*entry.symbol, 13, Palette::c(p.ink)));
    QObject::connect(action, &QAction::triggered, menu, [run = entry.action] { run(); });
  }
  const QList<QAction*> actions = menu->actions();
  if (!actions.isEmpty() && actions.last()->isSeparator()) menu->removeAction(actions.last());
  return menu;
}
