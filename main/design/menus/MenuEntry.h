// A menu described as a plain list of entries, built fresh each time it opens, and turned into
// a QMenu: separators never start or end it nor come twice in a row; only checked items carry a
// check mark.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

struct MenuEntry {
  QString title;
  bool enabled = true;
  bool divider = false;
  bool checked = false;
  QList<MenuEntry> children;
  std::optional<QString> symbol;
  bool header = false;
  std::function<void()> action = [] {};

  static MenuEntry item(const QString& title, std::function<void()> action, bool enabled = true, bool checked = false,
                        std::optional<QString> symbol = std::nullopt);
  static MenuEntry heading(const QString& title);
  static MenuEntry submenu(const QString& title, QList<MenuEntry> children);
  static MenuEntry separator();

  // A new menu (owned by `parent` when given) with these entries.
  static QMenu* menu(const QList<MenuEntry>& entries, QWidget* parent = nullptr);
};
