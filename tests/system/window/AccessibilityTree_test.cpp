// What a screen reader and the keyboard meet in every scene of every screen, in every interface
// language: read from the window's accessibility tree (Qt's interfaces, in process) and by pressing
// Tab. The window is a frame; every control a reader can land on has a name in the interface
// language; no identifier is spoken; a control, and a row made one element, shows no children; Tab
// walks the window from top to bottom, stays in the support card while it is up, and each screen
// starts with its first control focused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

#include "core/text/ManagerText.h"
#include "core/text/ManagerTextData.h"
#include "facade/TWManagerCore.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/screens/root/SupportAddressOverlay.h"
#include "main/state/ManagerState.h"
#include "tools/screenrender/Scenes.h"

namespace {

// Elements a reader meets as one thing: their words and symbols are not elements of their own.
bool meantAsOne(const QAccessibleInterface& element) {
  switch (element.role()) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
      return true;
    default:
      return element.object() && element.object()->objectName() == QStringLiteral("where.path");
  }
}

// The English wording of a text the current language words otherwise.
bool leftInEnglish(const QString& text) {
  const std::string& code = brindle::ManagerLanguage();
  if (code == "en") return false;
  for (const brindle::ManagerTextTable* table : brindle::ManagerTextTables()) {
    if (table->code != code) continue;
    for (std::size_t i = 0; i < brindle::text::kManagerTextCount; ++i)
      if (text == QString::fromUtf8(table->keys[i]) && text != QString::fromUtf8(table->texts[i])) return true;
  }
  return false;
}

// The identifiers set on the window's widgets ("foot.check").
QStringList identifiersIn(const QWidget& window) {
  QStringList identifiers;
  for (const QWidget* widget : window.findChildren<QWidget*>())
    if (widget->objectName().contains('.')) identifiers.append(widget->objectName());
  return identifiers;
}

QString describe(const QAccessibleInterface& element) {
  const QObject* object = element.object();
  QString where = object ? QString::fromUtf8(object->metaObject()->className()) : QStringLiteral("?");
  if (object && !object->objectName().isEmpty()) where += '#' + object->objectName();
  return where + " \"" + element.text(QAccessible::Name) + '"';
}

void readElement(QAccessibleInterface& element, const QStringList& identifiers, QStringList& faults) {
  const QAccessible::State state = element.state();
  if (state.invisible) return;
  const QString name = element.text(QAccessible::Name);
  if (state.focusable && name.trimmed().isEmpty()) faults.append(describe(element) + ": a focusable element without a name");
  if (state.focusable && leftInEnglish(name)) faults.append(describe(element) + ": named in English");
  for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Value}) {
    const QString text = element.text(kind);
    if (!text.isEmpty() && identifiers.contains(text)) faults.append(describe(element) + ": speaks its identifier " + text);
  }
  if (meantAsOne(element) && element.childCount() > 0)
    faults.append(describe(element) + ": one element that exposes " + QString::number(element.childCount()) + " children");
  for (int i = 0; i < element.childCount(); ++i)
    if (QAccessibleInterface* child = element.child(i)) readElement(*child, identifiers, faults);
}

// What a reader would meet wrong in a shown window.
QStringList readTree(QWidget& window) {
  QStringList faults;
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  if (!top) return {QStringLiteral("the window has no accessible element")};
  if (top->role() != QAccessible::Window) faults.append(QStringLiteral("the window is exposed with role %1, not as a window").arg(top->role()));
  readElement(*top, identifiersIn(window), faults);
  return faults;
}

// The focused control and those Tab visits from it until it comes back round (at most 100
// presses).
QList<QWidget*> tabRound(QWidget& window) {
  QList<QWidget*> visited;
  if (window.focusWidget()) visited.append(window.focusWidget());
  for (int press = 0; press < 100; ++press) {
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &tab);
    QWidget* next = window.focusWidget();
    if (!next || visited.contains(next)) break;
    visited.append(next);
  }
  return visited;
}

QRect placeOf(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The view of the scroll area whose content holds the widget; none outside a scroll area.
const QWidget* scrollViewOf(const QWidget* widget) {
  for (const QWidget* up = widget; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    const QWidget* viewport = up->parentWidget();
    const auto* area = viewport ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    if (area != nullptr && area->viewport() == viewport) return viewport;
  }
  return nullptr;
}

// Where the widget counts for the Tab order beside `other`: in a scroll area, where it lies in
// the content as if unscrolled when `other` is in the same area (Tab scrolls the rows as it goes),
// else the area's view as a whole.
QRect orderPlaceOf(const QWidget* widget, const QWidget* other) {
  const QWidget* view = scrollViewOf(widget);
  if (view == nullptr) return placeOf(widget);
  const QPoint viewAt = view->mapTo(widget->window(), QPoint(0, 0));
  if (scrollViewOf(other) != view) return QRect(viewAt, view->size());
  const QWidget* content = view->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  return QRect(viewAt + widget->mapTo(content, QPoint(0, 0)), widget->size());
}

QString wordsOf(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  QString name = QString::fromUtf8(widget->metaObject()->className());
  if (!widget->accessibleName().isEmpty()) return name + " \"" + widget->accessibleName() + '"';
  return button ? name + " \"" + button->text() + '"' : name;
}

// The widget's class, name and place in the window ("TWButton \"Remove\" at 16,120").
QString nameOf(const QWidget* widget) {
  if (!widget) return QStringLiteral("nothing");
  const QRect place = placeOf(widget);
  return QStringLiteral("%1 at %2,%3").arg(wordsOf(widget)).arg(place.left()).arg(place.top());
}

// What the keyboard meets wrong: a Tab round that does not go top to bottom (one step back up
// to the top is the wrap), leaves the support card while it is up, or a screen that does not
// start on its first control.
QStringList walkTabs(MainWindow& window) {
  QStringList faults;
  QWidget* start = window.focusWidget();
  const QList<QWidget*> round = tabRound(window);
  if (round.isEmpty()) return faults;
  int wrap = 0, upward = 0;
  for (qsizetype i = 0; i < round.size(); ++i) {
    const QWidget* here = round[i];
    const QWidget* next = round[(i + 1) % round.size()];
    const QRect from = orderPlaceOf(here, next), to = orderPlaceOf(next, here);
    if (to.bottom() >= from.top()) continue;
    ++upward;
    wrap = static_cast<int>((i + 1) % round.size());
  }
  if (upward > 1) {
    QStringList order;
    for (QWidget* stop : round) order.append(nameOf(stop));
    faults.append("Tab does not follow the window from top to bottom: " + order.join(", "));
  }
  SupportAddressOverlay* card = window.root()->overlay();
  if (card->isVisible()) {
    for (QWidget* stop : round)
      if (!card->isAncestorOf(stop)) faults.append("Tab leaves the support card for " + nameOf(stop));
    if (!card->isAncestorOf(start)) faults.append("the support card is up while " + nameOf(start) + " keeps the focus");
    return faults;
  }
  // The first control from the top that belongs to the screen, else the window's first.
  QWidget* first = nullptr;
  for (qsizetype i = 0; i < round.size() && !first; ++i) {
    QWidget* stop = round[(wrap + i) % round.size()];
    if (window.root()->screenView()->isAncestorOf(stop)) first = stop;
  }
  if (!first) first = round[wrap];
  if (start != first) faults.append("the screen starts with " + nameOf(start) + " focused instead of " + nameOf(first));
  return faults;
}

// Shows a scene in the window at its fitted height, as the screen check draws it.
struct SceneWindow {
  QTemporaryDir root;
  ManagerState state;
  MainWindow window;
  explicit SceneWindow(const Scene& scene) : state(sceneSetup(root, scene)), window(set(scene, state), false) {
    showFitted(window);
  }
  static ManagerState& set(const Scene& scene, ManagerState& state) {
    scene.set(state);
    return state;
  }
};

// A window of the manager's width holding the given widgets.
struct Planted {
  QWidget window;
  QVBoxLayout* column = new QVBoxLayout(&window);
  QStringList read() {
    window.setFixedWidth(380);
    window.show();
    QApplication::processEvents();
    return readTree(window);
  }
};

TEST(AccessibilityTree, FindsWhatAReaderWouldMeetWrong) {
  struct Case {
    const char* name;
    const char* language;
    std::function<void(Planted&)> plant;
    const char* fault;  // part of a fault expected; none: a sound window
  };
  const Case cases[] = {
      {"named controls", "de",
       [](Planted& p) {
         p.column->addWidget(new TWButton(ButtonWords(QStringLiteral("Erneut versuchen")), TWButtonStyle(ButtonLook::primary, 32)));
         p.column->addWidget(new IconButton(QStringLiteral("arrow.clockwise"), {}, QStringLiteral("Nach Updates suchen")));
         p.column->addWidget(new OneLine(QStringLiteral("Try again"), {}));
       },
       nullptr},
      {"a button whose words sit in a child", "en",
       [](Planted& p) {
         auto* button = new TWButton(ButtonWords(), TWButtonStyle(ButtonLook::ghost, 35));
         (new QVBoxLayout(button))->addWidget(new OneLine(QStringLiteral("Manage account"), {}));
         p.column->addWidget(button);
       },
       "without a name"},
      {"a control named in English in German", "de",
       [](Planted& p) { p.column->addWidget(new TWButton(ButtonWords(QStringLiteral("Try again")), TWButtonStyle(ButtonLook::primary, 32))); },
       "named in English"},
      {"an identifier as description", "en",
       [](Planted& p) {
         auto* check = new IconButton(QStringLiteral("arrow.clockwise"), {}, QStringLiteral("Check for updates"));
         check->setObjectName(QStringLiteral("foot.check"));
         check->setAccessibleDescription(QStringLiteral("foot.check"));
         p.column->addWidget(check);
       },
       "speaks its identifier"},
      {"a named button that shows its words as children", "en",
       [](Planted& p) {
         auto* button = new TWButton(ButtonWords(), TWButtonStyle(ButtonLook::ghost, 35));
         button->setAccessibleName(QStringLiteral("Manage account"));
         (new QVBoxLayout(button))->addWidget(new OneLine(QStringLiteral("Manage account"), {}));
         p.column->addWidget(button);
       },
       "exposes 1 children"},
      {"a row made one element that shows its chips", "en",
       [](Planted& p) {
         auto* row = new QWidget;
         row->setObjectName(QStringLiteral("where.path"));
         row->setAccessibleName(QStringLiteral("In Illustrator, Tarnwick is under Window"));
         (new QVBoxLayout(row))->addWidget(new OneLine(QStringLiteral("Window"), {}));
         p.column->addWidget(row);
       },
       "exposes 1 children"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWManagerCore::setLanguageFromPreferred({c.language});
    Planted planted;
    c.plant(planted);
    const QStringList faults = planted.read();
    // The planted window is a plain widget, not the manager's window: that fault is not the case's.
    const QStringList own = faults.filter(QStringLiteral("not as a window")).size() == 1 ? faults.mid(1) : faults;
    if (!c.fault) {
      EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
    } else {
      EXPECT_FALSE(own.filter(QString::fromUtf8(c.fault)).isEmpty()) << own.join('\n').toStdString();
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccessibilityTree, TheFootButtonsAreDescribedByTheirHelp) {
  TWManagerCore::setLanguageFromPreferred({"de"});
  const QList<Scene> scenes = allScenes();
  const auto home = std::find_if(scenes.begin(), scenes.end(), [](const Scene& s) { return s.name == "home-rows"; });
  ASSERT_NE(home, scenes.end());
  SceneWindow shown(*home);
  const std::pair<const char*, std::string> buttons[] = {{"foot.check", TWManagerCore::checkUpdates()},
                                                         {"foot.support", TWManagerCore::support()}};
  for (const auto& [identifier, help] : buttons) {
    SCOPED_TRACE(identifier);
    auto* button = shown.window.findChild<QWidget*>(QString::fromUtf8(identifier));
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(element->text(QAccessible::Name), QString::fromStdString(help));
    EXPECT_EQ(element->text(QAccessible::Description), QString::fromStdString(help));
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccessibilityTree, EveryScenePassesInEveryLanguage) {
  QStringList faults;
  for (const std::string& code : TWManagerCore::languageCodes()) {
    TWManagerCore::setLanguageFromPreferred({code});
    for (const Scene& scene : allScenes()) {
      SceneWindow shown(scene);
      const QString where = scene.name + ' ' + QString::fromStdString(code) + ": ";
      for (const QString& fault : readTree(shown.window) + walkTabs(shown.window)) {
        if (!faults.contains(where + fault)) faults.append(where + fault);
      }
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

}  // namespace
