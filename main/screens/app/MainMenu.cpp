/*
 * Builds the menu bar, passing each entry through one helper that translates its title, sets its
 * shortcut and connects its callback. Application and window entries run the caller's callbacks;
 * edit entries look up the focused widget when triggered.
 */
#include "main/screens/app/MainMenu.h"

#include <QApplication>
#include <QKeySequence>
#include <QWidget>

#include "facade/TWManagerCore.h"
#include "main/platform/language/L.h"

namespace {

QString text(const std::string& key) { return QString::fromStdString(L(key, {{"app", TWManagerCore::name()}})); }

// The callback is moved into the connection, so the MainMenuActions given to makeMainMenu may go
// once the bar is built.
QAction* item(QMenu* menu, const std::string& key, const QKeySequence& keys, std::function<void()> action) {
  QAction* added = menu->addAction(text(key));
  if (!keys.isEmpty()) added->setShortcut(keys);
  added->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(added, &QAction::triggered, added, [action = std::move(action)] {
    // Calling an empty std::function would throw, so an entry without a callback does nothing.
    if (action) action();
  });
  return added;
}

// The edit commands go to the widget with the keyboard focus, when it has them.
std::function<void()> toFocus(const char* slot) {
  // Only the pointer is captured, so the name must outlive the action, as a string literal does.
  // The slot is found by name at run time.
  return [slot] {
    if (QWidget* focus = QApplication::focusWidget()) QMetaObject::invokeMethod(focus, slot);
  };
}

}  // namespace

// The menus and their actions are children of the bar and are deleted with it.
std::unique_ptr<QMenuBar> makeMainMenu(const MainMenuActions& actions) {
  auto bar = std::make_unique<QMenuBar>();
  bar->setNativeMenuBar(true);

  QMenu* application = bar->addMenu(QString::fromStdString(TWManagerCore::name()));
  item(application, "About {app}", {}, actions.about);
  item(application, "Check for updates", {}, actions.checkForUpdates);
  application->addSeparator();
  item(application, "Hide {app}", QKeySequence(Qt::CTRL | Qt::Key_H), actions.hide);
  application->addSeparator();
  item(application, "Quit {app}", QKeySequence(Qt::CTRL | Qt::Key_Q), actions.quit);

  QMenu* edit = bar->addMenu(text("Edit"));
  item(edit, "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), toFocus("undo"));
  item(edit, "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), toFocus("redo"));
  edit->addSeparator();
  item(edit, "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), toFocus("cut"));
  item(edit, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), toFocus("copy"));
  item(edit, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), toFocus("paste"));
  item(edit, "Select All", QKeySequence(Qt::CTRL | Qt::Key_A), toFocus("selectAll"));

  QMenu* window = bar->addMenu(text("Window"));
  item(window, "Close", QKeySequence(Qt::CTRL | Qt::Key_W), actions.close);
  item(window, "Minimize", QKeySequence(Qt::CTRL | Qt::Key_M), actions.minimize);
  return bar;
}
