/*
 * Turns a list of entries into a QMenu, calling itself for entries that have children. An entry's
 * kind is read from its fields in a fixed order: divider first, then children, and what remains
 * becomes an action. Headings are marked with a property on their action, which the menu subclass
 * reads back when it prepares an item for drawing.
 */
#include "main/design/menus/MenuEntry.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>

#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"

namespace {

// Tells a heading apart from an ordinary disabled item, since the style step is given just the
// action.
constexpr const char* kHeadingProperty = "twMenuHeading";

// A menu whose headings read as information: a heading is not chosen, so it is a disabled item,
// but its words take the secondary colour (at least 4.5:1 on the menu) rather than the faint one
// of an item that cannot be used now.
class EntryMenu : public QMenu {
 public:
  EntryMenu(const Palette& p, QWidget* parent) : QMenu(parent), p_(p) {}

 protected:
  // The base class fills the option first, or it would overwrite these colours. Setting a role
  // without naming a group covers the Disabled group too, and that is the one a heading is drawn
  // with.
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenu::initStyleOption(option, action);
    if (!action->property(kHeadingProperty).toBool()) return;
    const QColor words = Palette::c(p_.secondary);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      option->palette.setColor(role, words);
  }

 private:
  // Held by reference, so the palette must outlive the menu.
  const Palette& p_;
};

}  // namespace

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
  // The window's font and palette, whichever appearance the application itself is in.
  const Palette& p = paletteOf(parent);
  auto* menu = new EntryMenu(p, parent);
  menu->setToolTipsVisible(true);
  menu->setFont(Brand::font(13));
  if (parent != nullptr) menu->setPalette(applicationPaletteFor(p.dark));
  for (const MenuEntry& entry : entries) {
    const QList<QAction*> actions = menu->actions();
    if (entry.divider) {
      // Looks at what has been added so far, so leading and repeated dividers are dropped.
      // Divider, A, divider, divider, B, divider gives A, divider, B once the last one is removed
      // after the loop.
      if (!actions.isEmpty() && !actions.last()->isSeparator()) menu->addSeparator();
      continue;
    }
    // Having children is what makes a submenu; an entry with an empty list goes on as a plain
    // item.
    if (!entry.children.isEmpty()) {
      QMenu* sub = MenuEntry::menu(entry.children, menu);
      sub->setTitle(entry.title);
      menu->addMenu(sub);
      continue;
    }
    QAction* action = menu->addAction(entry.title);
    action->setEnabled(entry.enabled);
    if (entry.header) action->setProperty(kHeadingProperty, true);
    if (entry.checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (entry.symbol) action->setIcon(Symbols::icon(*entry.symbol, 13, Palette::c(p.ink)));
    // The function is copied into the connection, so the entry list may be gone when the item is
    // chosen. It is called without a check and must not be an empty std::function; the default is
    // a lambda that does nothing.
    QObject::connect(action, &QAction::triggered, menu, [run = entry.action] { run(); });
  }
  const QList<QAction*> actions = menu->actions();
  if (!actions.isEmpty() && actions.last()->isSeparator()) menu->removeAction(actions.last());
  return menu;
}
