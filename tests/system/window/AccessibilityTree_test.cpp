// What a screen reader and the keyboard meet in every scene of every screen, in every interface
// language: read from the window's accessibility tree (Qt's interfaces, in process), by pressing
// Tab and from the changes the window announces. The window is a frame; every control a reader can
// land on has a name in the interface language, and controls that read alike are told apart by
// their row or card; no identifier is spoken; a control, and a row made one element, shows no
// children; texts are read as texts, not as nameless fillers; "Details" says whether its details
// are open; Tab walks the window from top to bottom, stays in the support card while it is up, and
// each screen starts on its main action, never on a destructive control, the same every time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

#include "core/text/ManagerText.h"
#include "core/text/ManagerTextData.h"
#include "facade/TWManagerCore.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/signout/SignOut.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/screens/root/SupportAddressOverlay.h"
#include "main/state/ManagerState.h"
#include "support/WaitBound.h"
#include "tools/screenrender/Scenes.h"

namespace {

// Elements a reader meets as one thing: their words and symbols are not elements of their own.
bool meantAsOne(const QAccessibleInterface& element) {
  // readElement uses these roles in two ways: such an element must not expose children, and it is
  // compared with the others for reading alike.
  switch (element.role()) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link: return true;
    // A row made one element has no role that says so and is recognised by its object name. An
    // element without a QObject, for which object() is null, is not treated as one.
    default: return element.object() && element.object()->objectName() == QStringLiteral("where.path");
  }
}

// The English wording of a text the current language words otherwise.
bool leftInEnglish(const QString& text) {
  const std::string& code = brindle::ManagerLanguage();
  // The tables' keys are the English wording, so in English a match would mean nothing.
  if (code == "en") return false;
  for (const brindle::ManagerTextTable* table : brindle::ManagerTextTables()) {
    if (table->code != code) continue;
    // A text counts as left over when it equals a key whose translation differs. If a key "OK"
    // were translated as "OK", it would pass, since the same word is right in both languages.
    for (std::size_t i = 0; i < brindle::text::kManagerTextCount; ++i)
      if (text == QString::fromUtf8(table->keys[i]) && text != QString::fromUtf8(table->texts[i])) return true;
  }
  return false;
}

// The identifiers set on the window's widgets ("foot.check").
QStringList identifiersIn(const QWidget& window) {
  // The dot separates identifiers such as "foot.check" from plain object names such as
  // "announcer", which are not collected.
  QStringList identifiers;
  for (const QWidget* widget : window.findChildren<QWidget*>())
    if (widget->objectName().contains('.')) identifiers.append(widget->objectName());
  return identifiers;
}

// Gives a fault its place, for example QLabel#title "Updates" for a label whose object name is
// title. Elements that have no QObject, and so no class to report, show as "?".
QString describe(const QAccessibleInterface& element) {
  const QObject* object = element.object();
  QString where = object ? QString::fromUtf8(object->metaObject()->className()) : QStringLiteral("?");
  if (object && !object->objectName().isEmpty()) where += '#' + object->objectName();
  return where + " \"" + element.text(QAccessible::Name) + '"';
}

// The card a widget sits in, if any.
const StateCard* cardOf(const QObject* object) {
  // The search starts at the object itself and climbs the parents, so it ends at the nearest card,
  // or at null above the top.
  for (; object; object = object->parent())
    if (const auto* card = qobject_cast<const StateCard*>(object)) return card;
  return nullptr;
}

// What one walk gathers. The identifiers are filled in before the walk and only read during it;
// faults and heard controls grow as readElement descends, and readTree judges the heard ones once
// the walk is over.
struct Reading {
  QStringList identifiers;
  QStringList faults;
  // The controls a reader lands on, by how they are read: name, description and the named groups
  // around them.
  QMap<QString, QStringList> heard;
};

// Elements with these roles add their name to the path under which their children are heard.
bool readAsGroup(QAccessible::Role role) {
  return role == QAccessible::Grouping || role == QAccessible::AlertMessage || role == QAccessible::Notification;
}

// Checks one element, then its children depth first. Each call hands its own path of named groups
// down, so a group affects what lies inside it and not its siblings.
void readElement(QAccessibleInterface& element, Reading& reading, const QString& groups) {
  const QAccessible::State state = element.state();
  // Returning here skips the children too, so nothing under an invisible element is reported or
  // compared.
  if (state.invisible) return;
  QStringList& faults = reading.faults;
  const QString name = element.text(QAccessible::Name);
  // Trimming makes a name of spaces count as none.
  if (state.focusable && name.trimmed().isEmpty())
    faults.append(describe(element) + ": a focusable element without a name");
  if (state.focusable && leftInEnglish(name)) faults.append(describe(element) + ": named in English");
  // The comparison is with the whole text: a description "foot.check" is a fault, a sentence that
  // mentions it is not.
  for (const QAccessible::Text kind :
       {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Value}) {
    const QString text = element.text(kind);
    if (!text.isEmpty() && reading.identifiers.contains(text))
      faults.append(describe(element) + ": speaks its identifier " + text);
  }
  // With children exposed, a reader could meet the same words twice, once as the control's name
  // and once in the child.
  if (meantAsOne(element) && element.childCount() > 0)
    faults.append(describe(element) + ": one element that exposes " + QString::number(element.childCount()) +
                  " children");
  // Client is the role Qt gives a plain QWidget. With a name and no children it is a text in
  // disguise; a named container that has children passes.
  if (element.role() == QAccessible::Client && !name.trimmed().isEmpty() && element.childCount() == 0)
    faults.append(describe(element) + ": a text read as a nameless filler");
  const QObject* object = element.object();
  // A reader speaks an open or closed state only on a button.
  const bool pressable = element.role() == QAccessible::PushButton || element.role() == QAccessible::ButtonMenu;
  if (state.expandable && !pressable)
    faults.append(describe(element) + ": says whether it is open as a text, which a reader does not speak");
  // The "Details" control: the banner's toggle, or the row form's.
  if (object && object->objectName() == QStringLiteral("card.toggle")) {
    // The card is looked up to compare what the control says with what the card is. A toggle
    // outside a card is checked for being expandable and no further.
    const StateCard* card = cardOf(object);
    if (!state.expandable)
      faults.append(describe(element) + ": does not say whether its details are open");
    else if (card && bool(state.expanded) != card->isOpen())
      faults.append(describe(element) +
                    QStringLiteral(": says its details are %1").arg(state.expanded ? "open" : "closed"));
  }
  // A QLabel needs Tab for reaching links, so one that accepts Tab focus without an "<a " in its
  // text stops the keyboard for nothing. The policy is tested as a bit because StrongFocus
  // contains TabFocus.
  if (const auto* label = qobject_cast<const QLabel*>(object); label && state.focusable &&
                                                               (label->focusPolicy() & Qt::TabFocus) &&
                                                               !label->text().contains(QStringLiteral("<a ")))
    faults.append(describe(element) + ": a Tab stop with nothing to do");
  // Two controls collide when name, description and path are equal. "Remove |  | /Illustrator
  // 2025" and "Remove |  | /Illustrator 2026" are different keys, so equal buttons in differently
  // named rows are told apart.
  if (state.focusable && meantAsOne(element))
    reading.heard[name + " | " + element.text(QAccessible::Description) + " | " + groups].append(describe(element));
  // Only a group role lengthens the path: a group "A" inside a group "B" yields "/B/A", while a
  // plain container in between leaves no trace.
  const QString inner = readAsGroup(element.role()) ? groups + '/' + name : groups;
  for (int i = 0; i < element.childCount(); ++i)
    if (QAccessibleInterface* child = element.child(i)) readElement(*child, reading, inner);
}

// What a reader would meet wrong in a shown window (or a menu or alert over it: no frame).
QStringList readTree(QWidget& window, bool frame = true) {
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  if (!top) return {QStringLiteral("the window has no accessible element")};
  // Identifiers come from the widget tree, so they are known before the first element is compared
  // with them.
  Reading reading{identifiersIn(window), {}, {}};
  // Recorded before the walk, so it heads the list; the planted cases below rely on that position.
  if (frame && top->role() != QAccessible::Window)
    reading.faults.append(QStringLiteral("the window is exposed with role %1, not as a window").arg(top->role()));
  readElement(*top, reading, {});
  // Reading alike can be decided only after the walk, when each key holds the full list of its
  // controls.
  for (auto alike = reading.heard.cbegin(); alike != reading.heard.cend(); ++alike)
    if (alike.value().size() > 1)
      reading.faults.append(QStringLiteral("%1 controls read alike, nothing says which: %2")
                                .arg(alike.value().size())
                                .arg(alike.value().join(", ")));
  return reading.faults;
}

// The focused control and those Tab visits from it until it comes back round (at most 100
// presses).
QList<QWidget*> tabRound(QWidget& window) {
  // The events go straight to the focused widget, so the walk does not depend on the window being
  // active. It ends when the focus vanishes or reaches a widget already visited; the limit of 100
  // guards against a chain that would go on longer.
  QList<QWidget*> visited;
  if (window.focusWidget()) visited.append(window.focusWidget());
  for (int press = 0; press < 100; ++press) {
    // Without a focused widget the window itself receives the key and can give the focus to a
    // first stop.
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &tab);
    QWidget* next = window.focusWidget();
    if (!next || visited.contains(next)) break;
    visited.append(next);
  }
  return visited;
}

// Window coordinates make widgets with different parents comparable.
QRect placeOf(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// The view of the scroll area whose content holds the widget; none outside a scroll area.
const QWidget* scrollViewOf(const QWidget* widget) {
  // The content is the viewport's child and the viewport the area's, so each step looks two levels
  // up. Comparing with area->viewport() keeps other children of the area, such as the containers
  // of its scroll bars, from counting as the view.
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
  // An example with the view at y 100 and the content scrolled up by 300: a button at y 350 of the
  // content is drawn at 150 but counts at 100 + 350 = 450. Its place in the order therefore stays
  // the same while Tab scrolls.
  const QWidget* view = scrollViewOf(widget);
  if (view == nullptr) return placeOf(widget);
  const QPoint viewAt = view->mapTo(widget->window(), QPoint(0, 0));
  // Beside a control outside the area the scrolled place has no meaning, so the area's visible
  // rectangle stands for the widget.
  if (scrollViewOf(other) != view) return QRect(viewAt, view->size());
  // The viewport's direct child is the scrolled content; mapping into it leaves the scroll offset
  // out.
  const QWidget* content = view->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  return QRect(viewAt + widget->mapTo(content, QPoint(0, 0)), widget->size());
}

// The accessible name comes first, then a button's own text; other widgets are told by their class
// alone.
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

// What is wrong with the control a screen starts on, among its controls from the top: it should be
// the first main action, else the first control that destroys nothing.
QStringList startFaults(QWidget* start, const QList<QWidget*>& fromTop) {
  // The list has to be in order from the top. A destructive start is reported before the expected
  // control is worked out, even where it happens to be the first in the list.
  if (fromTop.isEmpty()) return {};
  if (isDestructive(start)) return {"the screen starts on the destructive " + nameOf(start)};
  QWidget* expected = nullptr;
  // Two passes, so a main action low in the list still wins over harmless controls above it. The
  // first match is kept because later ones find expected already set.
  for (QWidget* stop : fromTop)
    if (!expected && isMainAction(stop)) expected = stop;
  for (QWidget* stop : fromTop)
    if (!expected && !isDestructive(stop)) expected = stop;
  // expected stays null when the list holds nothing but destructive controls, and then there is no
  // better start to name.
  if (expected && start != expected)
    return {"the screen starts with " + nameOf(start) + " focused instead of " + nameOf(expected)};
  return {};
}

// What the keyboard meets wrong: a Tab round that does not go top to bottom (one step back up
// to the top is the wrap), leaves the support card while it is up, or a screen that does not
// start where it should.
QStringList walkTabs(MainWindow& window) {
  QStringList faults;
  // Read before the round, which moves the focus.
  QWidget* start = window.focusWidget();
  const QList<QWidget*> round = tabRound(window);
  if (round.isEmpty()) return faults;
  int wrap = 0, upward = 0;
  for (qsizetype i = 0; i < round.size(); ++i) {
    const QWidget* here = round[i];
    const QWidget* next = round[(i + 1) % round.size()];
    // Each of the pair is placed relative to the other, since a control in a scroll area has one
    // place beside a neighbour in that area and another beside one outside.
    const QRect from = orderPlaceOf(here, next), to = orderPlaceOf(next, here);
    // Controls that overlap in height count as level. From a control whose top is at 120, one
    // ending at 125 is no step up, one ending at 90 is.
    if (to.bottom() >= from.top()) continue;
    ++upward;
    // The stop after the step up is taken as the topmost. In a round of five with the step from
    // index 2 to 3, wrap is 3 and the order from the top becomes 3, 4, 0, 1, 2.
    wrap = static_cast<int>((i + 1) % round.size());
  }
  // A closed round has to climb once to get back to its start; a second climb means that the order
  // jumps.
  if (upward > 1) {
    QStringList order;
    for (QWidget* stop : round) order.append(nameOf(stop));
    faults.append("Tab does not follow the window from top to bottom: " + order.join(", "));
  }
  SupportAddressOverlay* card = window.root()->overlay();
  // While the card is up the rule about the main action is not applied: the focus has to be and
  // stay in the card, and the check ends there.
  if (card && card->isVisible()) {
    for (QWidget* stop : round)
      if (!card->isAncestorOf(stop)) faults.append("Tab leaves the support card for " + nameOf(stop));
    if (!card->isAncestorOf(start)) faults.append("the support card is up while " + nameOf(start) + " keeps the focus");
    return faults;
  }
  // The screen's controls from the top, else the window's.
  QList<QWidget*> fromTop, screens;
  for (qsizetype i = 0; i < round.size(); ++i) fromTop.append(round[(wrap + i) % round.size()]);
  // Controls outside the screen's own view are left out of the judgement, unless the screen has
  // none of its own.
  for (QWidget* stop : fromTop)
    if (window.root()->screenView()->isAncestorOf(stop)) screens.append(stop);
  return faults + startFaults(start, screens.isEmpty() ? fromTop : screens);
}

// Shows a scene in the window at its fitted height, as the screen check draws it, with the menu or
// alert it opens over the window.
struct SceneWindow {
  // The order of the members matters: the state is set up with the folder and the window with the
  // state. Destruction runs the other way, so popup and window go before the state, and the folder
  // goes last.
  QTemporaryDir root;
  ManagerState state;
  MainWindow window;
  std::unique_ptr<QWidget> popup;
  explicit SceneWindow(const Scene& scene) : state(sceneSetup(root, scene)), window(set(scene, state), false) {
    popup = showScene(window, state, scene);
  }
  // Lets the member initialiser fill the state before the window is constructed from it.
  static ManagerState& set(const Scene& scene, ManagerState& state) {
    scene.set(state);
    return state;
  }
};

// What is wrong with an alert: its destructive choice, which comes first, is the default or has
// the focus.
QStringList alertFaults(const QMessageBox& box) {
  QStringList faults;
  // value(0) gives null for an alert without buttons, where an index would be out of range. With a
  // single button there is no other choice to prefer, so nothing is reported.
  const QAbstractButton* destructive = box.buttons().value(0);
  if (!destructive || box.buttons().size() < 2) return faults;
  if (box.defaultButton() == destructive)
    faults.append("the alert's default is its destructive " + destructive->text());
  if (box.focusWidget() == destructive) faults.append("the alert starts on its destructive " + destructive->text());
  return faults;
}

// A window of the manager's width holding the given widgets.
struct Planted {
  QWidget window;
  // The window owns the layout, and widgets added to the layout become the window's children, so
  // the cases need not delete what they plant.
  QVBoxLayout* column = new QVBoxLayout(&window);
  QStringList read() {
    window.setFixedWidth(380);
    window.show();
    // Showing the window and handling its events come first, because readElement skips what is not
    // yet visible.
    QApplication::processEvents();
    return readTree(window);
  }
};

// Checks the checker: each case plants a known fault, or none, and runs the same readTree that the
// scenes go through.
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
         p.column->addWidget(
             new TWButton(ButtonWords(QStringLiteral("Erneut versuchen")), TWButtonStyle(ButtonLook::primary, 32)));
         p.column->addWidget(
             new IconButton(QStringLiteral("arrow.clockwise"), {}, QStringLiteral("Nach Updates suchen")));
         // English in a German window, yet the case expects no fault: wording is checked on
         // focusable elements.
         p.column->addWidget(new OneLine(QStringLiteral("Try again"), {}));
       },
       nullptr},
      {"a button whose words sit in a child", "en",
       [](Planted& p) {
         // The words sit in a child widget and the button itself gets none, so it has nothing to
         // be named by.
         auto* button = new TWButton(ButtonWords(), TWButtonStyle(ButtonLook::ghost, 35));
         (new QVBoxLayout(button))->addWidget(new OneLine(QStringLiteral("Manage account"), {}));
         p.column->addWidget(button);
       },
       "without a name"},
      {"a control named in English in German", "de",
       [](Planted& p) {
         p.column->addWidget(
             new TWButton(ButtonWords(QStringLiteral("Try again")), TWButtonStyle(ButtonLook::primary, 32)));
       },
       "named in English"},
      {"an identifier as description", "en",
       [](Planted& p) {
         auto* check = new IconButton(QStringLiteral("arrow.clockwise"), {}, QStringLiteral("Check for updates"));
         // The object name puts "foot.check" among the identifiers; the same string is then
         // recognised as the description.
         check->setObjectName(QStringLiteral("foot.check"));
         check->setAccessibleDescription(QStringLiteral("foot.check"));
         p.column->addWidget(check);
       },
       "speaks its identifier"},
      {"a named button that shows its words as children", "en",
       [](Planted& p) {
         auto* button = new TWButton(ButtonWords(), TWButtonStyle(ButtonLook::ghost, 35));
         // With a name set, a nameless button is no longer the fault; the child it exposes is.
         button->setAccessibleName(QStringLiteral("Manage account"));
         (new QVBoxLayout(button))->addWidget(new OneLine(QStringLiteral("Manage account"), {}));
         p.column->addWidget(button);
       },
       "exposes 1 children"},
      {"a row made one element that shows its chips", "en",
       [](Planted& p) {
         auto* row = new QWidget;
         // This name is what meantAsOne looks for, so the chip inside counts as an exposed child.
         row->setObjectName(QStringLiteral("where.path"));
         row->setAccessibleName(QStringLiteral("In Illustrator, Tarnwick is under Window"));
         (new QVBoxLayout(row))->addWidget(new OneLine(QStringLiteral("Window"), {}));
         p.column->addWidget(row);
       },
       "exposes 1 children"},
      {"a text read as a nameless filler", "en",
       [](Planted& p) {
         auto* text = new QWidget;
         text->setAccessibleName(QStringLiteral("No internet connection."));
         p.column->addWidget(text);
       },
       "a text read as a nameless filler"},
      {"two row buttons nothing tells apart", "en",
       [](Planted& p) {
         // Same name, no description and no named group around them, so both land under one key.
         for (int i = 0; i < 2; ++i)
           p.column->addWidget(
               new TWButton(ButtonWords(QStringLiteral("Remove")), TWButtonStyle(ButtonLook::secondary, 26, true)));
       },
       "2 controls read alike"},
      {"row buttons told apart by their rows", "en",
       [](Planted& p) {
         for (const char* illustrator : {"Illustrator 2025", "Illustrator 2026"}) {
           auto* row = new QWidget;
           // The role makes the row's name part of the path, which separates the two equal
           // buttons.
           readAs(row, ReadAs::group);
           row->setAccessibleName(QString::fromUtf8(illustrator));
           (new QVBoxLayout(row))
               ->addWidget(
                   new TWButton(ButtonWords(QStringLiteral("Remove")), TWButtonStyle(ButtonLook::secondary, 26, true)));
           p.column->addWidget(row);
         }
       },
       nullptr},
      {"a text without a link that takes Tab", "en",
       [](Planted& p) {
         auto* title = new QLabel(QStringLiteral("<b>Download stopped.</b>"));
         // Links reachable by keyboard make a QLabel take Tab focus, whether or not its text has a
         // link.
         title->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
         p.column->addWidget(title);
       },
       "a Tab stop with nothing to do"},
      {"a text that says it is closed", "en",
       [](Planted& p) {
         auto* words = new QLabel(QStringLiteral("Couldn't update. Details"));
         // Gives a label an open or closed state, which readElement accepts only on buttons.
         setExpanded(words, false);
         p.column->addWidget(words);
       },
       "which a reader does not speak"},
      {"details that do not say whether they are open", "en",
       [](Planted& p) {
         auto* toggle = new TWButton(ButtonWords(QStringLiteral("Details")), TWButtonStyle(ButtonLook::ghost, 20));
         // The object name marks the button as a details control, and no open state is set on it.
         toggle->setObjectName(QStringLiteral("card.toggle"));
         p.column->addWidget(toggle);
       },
       "does not say whether its details are open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The language has to be in force by the time the window is read, as leftInEnglish asks for
    // the current one.
    TWManagerCore::setLanguageFromPreferred({c.language});
    Planted planted;
    c.plant(planted);
    const QStringList faults = planted.read();
    // The planted window is a plain widget, not the manager's window: that fault is not the case's.
    const QStringList own = faults.filter(QStringLiteral("not as a window")).size() == 1 ? faults.mid(1) : faults;
    if (!c.fault) {
      EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
    } else {
      // Looks for the expected words in any of the faults; further faults do not fail the case.
      EXPECT_FALSE(own.filter(QString::fromUtf8(c.fault)).isEmpty()) << own.join('\n').toStdString();
    }
  }
  // The language is shared by the whole process, so later tests would otherwise run in that of the
  // last case.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccessibilityTree, FindsAScreenThatStartsWhereItShouldNot) {
  // startFaults gets hand-made lists here, so the buttons need neither layout nor focus; the
  // window just owns them.
  QWidget window;
  auto* reinstall =
      new TWButton(ButtonWords(QStringLiteral("Reinstall")), TWButtonStyle(ButtonLook::secondary, 26), &window);
  auto* remove =
      new TWButton(ButtonWords(QStringLiteral("Remove")), TWButtonStyle(ButtonLook::secondary, 26, true), &window);
  auto* install = new TWButton(ButtonWords(QStringLiteral("Install")), TWButtonStyle(ButtonLook::primary, 26), &window);
  auto* main = new TWButton(ButtonWords(QStringLiteral("Update")), TWButtonStyle(ButtonLook::primary, 26), &window);
  // The last two cases leave this button out, and so test the choice among controls without it.
  markMainAction(main);
  struct Case {
    const char* name;
    QList<QWidget*> fromTop;
    QWidget* start;
    const char* fault;  // part of the fault expected; none: sound
  };
  // The second and third case separate the two faults: a removal is named destructive although a
  // main action was expected as well, while a harmless control is reported as focused instead of
  // the main action.
  const Case cases[] = {
      {"the main action", {remove, reinstall, main}, main, nullptr},
      {"a removal before the main action", {remove, main}, remove, "destructive"},
      {"another control before the main action", {reinstall, main}, reinstall, "instead of"},
      {"no main action: the first that destroys nothing", {remove, install}, install, nullptr},
      {"no main action: a removal", {remove, install}, remove, "destructive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList faults = startFaults(c.start, c.fromTop);
    if (!c.fault)
      EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    else
      EXPECT_FALSE(faults.filter(QString::fromUtf8(c.fault)).isEmpty()) << faults.join('\n').toStdString();
  }
}

Scene sceneNamed(const QString& name) {
  const QList<Scene> scenes = allScenes();
  const auto found = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& s) { return s.name == name; });
  // EXPECT rather than ASSERT, as ASSERT returns without a value. After a wrong name the first
  // scene is handed back, so the test goes on, already marked as failed.
  EXPECT_NE(found, scenes.end()) << name.toStdString();
  return found != scenes.end() ? *found : scenes.first();
}

QList<IllustratorRowView*> rowsIn(QWidget& window) {
  QList<IllustratorRowView*> rows = window.findChildren<IllustratorRowView*>();
  // findChildren follows the object tree, not the screen, so the rows are sorted by their top
  // edge: index 0 is the uppermost.
  std::sort(rows.begin(), rows.end(),
            [](const QWidget* a, const QWidget* b) { return placeOf(a).top() < placeOf(b).top(); });
  return rows;
}

// Lets the window follow the state, and the widgets it added show.
void settle(SceneWindow& shown) {
  shown.window.root()->refreshNow();
  // Two turns, so that work queued during the first is handled too.
  for (int turn = 0; turn < 2; ++turn) QApplication::processEvents();
}

// The titles a reader moves between as headings, in each screen that has them.
QStringList headingsIn(QAccessibleInterface& element) {
  QStringList found;
  if (element.role() == QAccessible::Heading) found.append(element.text(QAccessible::Name));
  for (int i = 0; i < element.childCount(); ++i)
    if (QAccessibleInterface* child = element.child(i)) found += headingsIn(*child);
  return found;
}

TEST(AccessibilityTree, TitlesAreHeadings) {
  const std::pair<const char*, QString> screens[] = {
      {"home-rows", QStringLiteral("Illustrator")},
      {"signin-first", QString::fromStdString(TWManagerCore::signInTitle())},
      {"browser-opened", lookedUp("Continue in your browser")},
      {"profile", QString::fromStdString(TWManagerCore::accountDetails())},
      {"setup-ready", lookedUp("Install Tarnwick")},
      {"removechoice-everything", lookedUp("Remove Tarnwick from this computer?")},
  };
  for (const auto& [scene, title] : screens) {
    SCOPED_TRACE(scene);
    SceneWindow shown(sceneNamed(QString::fromUtf8(scene)));
    // The title must be the full name of a heading; further headings are allowed.
    EXPECT_TRUE(headingsIn(*QAccessible::queryAccessibleInterface(&shown.window)).contains(title))
        << title.toStdString();
  }
}

TEST(AccessibilityTree, RowControlsSayWhichIllustratorTheyActOn) {
  SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
  const QList<IllustratorRowView*> rows = rowsIn(shown.window);
  ASSERT_EQ(rows.size(), 2);
  for (IllustratorRowView* row : rows) {
    const QString illustrator = QString::fromStdString(row->row().row.name);
    SCOPED_TRACE(illustrator.toStdString());
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(row);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), illustrator);
    EXPECT_FALSE(group->text(QAccessible::Description).isEmpty());
    for (QAbstractButton* button : row->findChildren<QAbstractButton*>()) {
      // Visibility is asked relative to the row, so a button hidden inside it is passed over.
      if (!button->isVisibleTo(row)) continue;
      // The description carries the row's name, so a reader that lands on the button hears it
      // without passing the group.
      EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description), illustrator)
          << button->objectName().toStdString();
    }
  }
}

TEST(AccessibilityTree, AScreenStartsOnItsFirstRowsMainActionAndAJobLeavesTheFocusWhereItWas) {
  SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
  const QList<IllustratorRowView*> rows = rowsIn(shown.window);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(shown.window.focusWidget(), rows[0]->findChild<QWidget*>(QStringLiteral("row.primary")))
      << nameOf(shown.window.focusWidget()).toStdString();
  // The user moves to the second row and starts its install.
  auto* primary = rows[1]->findChild<QWidget*>(QStringLiteral("row.primary"));
  primary->setFocus(Qt::TabFocusReason);
  shown.state.setInstallingRow(rows[1]->row().id());
  settle(shown);
  QWidget* during = shown.window.focusWidget();
  // During the job the focus may sit on the row itself or on anything in it; what counts is that
  // it does not leave the row.
  EXPECT_TRUE(during == rows[1] || rows[1]->isAncestorOf(during)) << "during the job: " << nameOf(during).toStdString();
  shown.state.setInstallingRow(std::nullopt);
  settle(shown);
  // Compares pointers, so the same button object must have lived through the job and be focused
  // again.
  EXPECT_EQ(shown.window.focusWidget(), primary)
      << "after the job: " << nameOf(shown.window.focusWidget()).toStdString();
}

TEST(AccessibilityTree, ScreensWithTickBoxesOrLinksAboveTheirButtonsStartOnTheirMainButton) {
  for (const char* language : {"en", "de", "ja"}) {
    TWManagerCore::setLanguageFromPreferred({language});
    for (const char* name :
         {"removechoice-some", "removechoice-everything", "signin-strip", "signin-server", "removal-failed-card"}) {
      SCOPED_TRACE(std::string(name) + " " + language);
      SceneWindow shown(sceneNamed(QString::fromUtf8(name)));
      QWidget* start = shown.window.focusWidget();
      // The cast comes first, so a start on nothing or on a widget of another class fails without
      // the other two questions being asked.
      EXPECT_TRUE(qobject_cast<TWButton*>(start) && isMainAction(start) && !isDestructive(start))
          << nameOf(start).toStdString();
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

// Presses Tab on the focused control, as a keyboard does.
void pressTab(QWidget& window) {
  QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(focus, &tab);
}

TEST(AccessibilityTree, ARemovalAfterTheClosePromptGivesTheFocusBackToTheRowsMainAction) {
  SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
  IllustratorRowView* row = rowsIn(shown.window).value(0);
  ASSERT_NE(row, nullptr);
  // "Close and continue" leaves the focus on the row while Illustrator quits.
  row->setFocus(Qt::OtherFocusReason);
  HolderPrompt waiting;
  waiting.state = 2;
  waiting.waiting = QStringLiteral("Waiting for Adobe Illustrator 2025 to quit...");
  waiting.cancel = lookedUp("Cancel");
  shown.state.setHolderPrompt(waiting);
  settle(shown);
  EXPECT_EQ(shown.window.focusWidget(), row) << nameOf(shown.window.focusWidget()).toStdString();
  // Illustrator quit and the removal ran at once: no install state came or went.
  shown.state.setHolderPrompt(std::nullopt);
  // The prompt goes and the note comes within one refresh, so the window has to give the focus
  // back without seeing a job start or end.
  shown.state.setRowNote(row->row().id(), RowNote{QString::fromStdString(TWManagerCore::removedRowNote()), false});
  settle(shown);
  EXPECT_EQ(shown.window.focusWidget(), row->findChild<QWidget*>(QStringLiteral("row.primary")))
      << nameOf(shown.window.focusWidget()).toStdString();
}

TEST(AccessibilityTree, AButtonItsJobSwitchesOffKeepsTheFocusThroughTheJob) {
  {
    SCOPED_TRACE("Check for updates");
    SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
    auto* check = shown.window.findChild<QWidget*>(QStringLiteral("foot.check"));
    ASSERT_NE(check, nullptr);
    check->setFocus(Qt::TabFocusReason);
    shown.state.setChecking(true);
    settle(shown);
    // Qt by itself moves the focus away from a widget that gets disabled, so a disabled button
    // that still holds it has needed help from the application.
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(shown.window.focusWidget(), check) << nameOf(shown.window.focusWidget()).toStdString();
    shown.state.setChecking(false);
    settle(shown);
    EXPECT_EQ(shown.window.focusWidget(), check) << nameOf(shown.window.focusWidget()).toStdString();
    // Tab moves on from it while it is off.
    shown.state.setChecking(true);
    settle(shown);
    pressTab(shown.window);
    EXPECT_EQ(shown.window.focusWidget(), shown.window.findChild<QWidget*>(QStringLiteral("foot.support")))
        << nameOf(shown.window.focusWidget()).toStdString();
  }
  for (const char* language : {"en", "de", "ja"}) {
    SCOPED_TRACE(std::string("setup's install, ") + language);
    TWManagerCore::setLanguageFromPreferred({language});
    SceneWindow shown(sceneNamed(QStringLiteral("setup-ready")));
    // QPointer turns null if the button is deleted, so a rebuilt button is caught below as a
    // failed check instead of a read through a dangling pointer.
    const QPointer<QWidget> install = shown.window.focusWidget();
    ASSERT_TRUE(install);
    ASSERT_TRUE(isMainAction(install)) << nameOf(install).toStdString();
    shown.state.setSetupInstalling(true);
    settle(shown);
    EXPECT_EQ(shown.window.focusWidget(), install) << nameOf(shown.window.focusWidget()).toStdString();
    shown.state.setSetupInstalling(false);
    settle(shown);
    ASSERT_TRUE(install) << "the install button was made anew";
    EXPECT_EQ(shown.window.focusWidget(), install) << nameOf(shown.window.focusWidget()).toStdString();
    EXPECT_TRUE(install->isEnabled());
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccessibilityTree, ARowsInRowDetailsComesRightAfterItsButtonsAlsoWhenTheErrorCameLater) {
  for (const std::string& code : TWManagerCore::languageCodes()) {
    SCOPED_TRACE(code);
    TWManagerCore::setLanguageFromPreferred({code});
    // Starts without the error, so that the card is added to a window already shown.
    SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
    // An install fails: the row makes its card after the window last ordered its controls.
    sceneNamed(QStringLiteral("home-row-error")).set(shown.state);
    settle(shown);
    // value(1) gives null when there is no second row, which the next line catches.
    IllustratorRowView* failed = rowsIn(shown.window).value(1);
    ASSERT_NE(failed, nullptr);
    auto* details = failed->findChild<QWidget*>(QStringLiteral("card.toggle"));
    auto* again = failed->findChild<QWidget*>(QStringLiteral("row.primary"));  // the row's last button
    ASSERT_NE(details, nullptr);
    ASSERT_NE(again, nullptr);
    again->setFocus(Qt::TabFocusReason);
    pressTab(shown.window);
    EXPECT_EQ(shown.window.focusWidget(), details) << nameOf(shown.window.focusWidget()).toStdString();
    // And back.
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    // Backtab with Shift is what Qt delivers for Shift+Tab.
    QApplication::sendEvent(shown.window.focusWidget(), &backtab);
    EXPECT_EQ(shown.window.focusWidget(), again) << nameOf(shown.window.focusWidget()).toStdString();
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

// The changes the window announces while a test runs.
struct Heard {
  // A copy of what an event said at the moment it arrived: the event and its element need not
  // outlive the handler, and names may change again before the test looks.
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QString description;
  QString objectName;
  bool expandedChanged = false;
  bool expanded = false;
  bool focused = false;
};
// The handler is a plain function without a context argument, so the list it fills is reached
// through this pointer. Null means that nobody is listening.
QList<Heard>* announced = nullptr;

void hear(QAccessibleEvent* event) {
  if (!announced) return;
  QAccessibleInterface* element = event->accessibleInterface();
  Heard heard{event->type(), element ? element->role() : QAccessible::NoRole,
              element ? element->text(QAccessible::Name) : QString(),
              element ? element->text(QAccessible::Description) : QString(),
              event->object() ? event->object()->objectName() : QString()};
  // Taken now, as the focus may have moved by the time the list is searched.
  heard.focused = element && element->state().focused;
  if (event->type() == QAccessible::StateChanged) {
    // The cast holds for this event type only. changedStates tells that the open state changed,
    // the element's own state tells to what.
    heard.expandedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().expanded;
    heard.expanded = element && element->state().expanded;
  }
  announced->append(heard);
}

// Routes the events into its list for as long as it lives. There is one announced pointer, so a
// second Listening in the same scope takes over: the first keeps what it heard and gets nothing
// more. Objects in a scope are destroyed in reverse, which brings the handlers back in order.
struct Listening {
  QList<Heard> heard;
  QAccessible::UpdateHandler before;
  Listening() : before(QAccessible::installUpdateHandler(hear)) { announced = &heard; }
  ~Listening() {
    // Cleared first, so an event that arrives before the old handler is back finds no list.
    announced = nullptr;
    QAccessible::installUpdateHandler(before);
  }
  bool any(const std::function<bool(const Heard&)>& match) const {
    return std::any_of(heard.begin(), heard.end(), match);
  }
  QString list() const {
    QStringList lines;
    for (const Heard& h : heard)
      lines.append(QStringLiteral("%1 role %2 \"%3\" \"%4\" %5")
                       .arg(h.type)
                       .arg(h.role)
                       .arg(h.name, h.description, h.objectName));
    return lines.join('\n');
  }
};

// Qt tells of changes only while a reader is on the accessibility bus: the run under a display
// with the bus up (TW_READER_ON_BUS) hears them; an offscreen run has nothing to hear.
bool readerListens() {
  // Without the variable the present state decides at once. With it, the bus connection may still
  // be coming up and is waited for.
  if (qEnvironmentVariableIsEmpty("TW_READER_ON_BUS")) return QAccessible::isActive();
  return QTest::qWaitFor([] { return QAccessible::isActive(); }, testsupport::WaitBoundMs());
}

// How many notifications that say `words` appeared.
qsizetype notificationsSaying(const Listening& listening, const QString& words) {
  // Counts appearances, not widgets: the same words shown twice count as 2, which lets the tests
  // ask for exactly one.
  return std::count_if(listening.heard.begin(), listening.heard.end(), [&](const Heard& h) {
    return h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification &&
           (h.name.contains(words) || h.description.contains(words));
  });
}

TEST(AccessibilityTree, AStatusANoteOrACardThatAppearsOrChangesIsAnnounced) {
  if (!readerListens()) {
    // A run that promised a reader fails without one; another run is skipped.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("TW_READER_ON_BUS")) << "no reader on the bus";
    GTEST_SKIP() << "changes are heard with a reader on the accessibility bus";
  }
  SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
  const QList<IllustratorRowView*> rows = rowsIn(shown.window);
  ASSERT_EQ(rows.size(), 2);
  const QString rowId = rows[0]->row().id();
  shown.window.activateWindow();
  // A widget has keyboard focus in Qt only within the active window, and the check for a spoken
  // change depends on that state.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window, testsupport::WaitBoundMs()));
  const auto says = [](const Heard& h, const QString& words) {
    return h.name.contains(words) || h.description.contains(words);
  };
  // What a reader speaks: a change on the control that holds the focus, or a notification that
  // appears; not a change elsewhere, nor an alert that appears without the focus.
  const auto spoken = [&](const Listening& listening, const QString& words) {
    return listening.any([&](const Heard& h) {
      const bool focusedChange =
          (h.type == QAccessible::NameChanged || h.type == QAccessible::DescriptionChanged) && h.focused;
      const bool notification = h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification;
      return (focusedChange || notification || (h.type == QAccessible::Focus && h.focused)) && says(h, words);
    });
  };
  // The focus starts in row 0, so its change can be heard on the focused control; for row 1 it
  // takes a notification.
  for (const int at : {0, 1}) {
    SCOPED_TRACE(at == 0 ? "a status that changes on the focused row" : "a status that changes on another row");
    // A new list per row, so words heard for the first cannot satisfy the second.
    Listening listening;
    const QString id = rows[at]->row().id();
    shown.state.setInstallingRow(id);
    settle(shown);
    const QString installing = lookedUp(rows[at]->row().row.primary == 2 ? "Updating..." : "Installing...");
    EXPECT_TRUE(spoken(listening, installing)) << listening.list().toStdString();
    shown.state.setInstallingRow(std::nullopt);
    settle(shown);
  }
  {
    SCOPED_TRACE("a note that appears");
    Listening listening;
    const QString note = lookedUp("Reinstalled.");
    shown.state.setRowNote(rowId, RowNote{note});
    settle(shown);
    EXPECT_TRUE(spoken(listening, note)) << listening.list().toStdString();
  }
  {
    SCOPED_TRACE("an error card that appears");
    Listening listening;
    ShownError error;
    error.code = QStringLiteral("TW-INSTALL-SIG");
    error.codeLine = QStringLiteral("TW-INSTALL-SIG");
    const QString title = lookedUp("Safety check failed. Nothing was changed.");
    shown.state.setRowNote(rowId, RowNote{title, true});
    shown.state.setError(rowId, error);
    settle(shown);
    // The title is passed through BoardWords, and the part that comes back as its title is what is
    // looked for.
    EXPECT_TRUE(spoken(listening, BoardWords::of(title).title)) << listening.list().toStdString();
    // The note and the error are set together for one row, and yet the words may be announced once
    // only.
    EXPECT_EQ(notificationsSaying(listening, BoardWords::of(title).title), 1) << listening.list().toStdString();
  }
}

TEST(AccessibilityTree, EachLineOfARunningRemovalIsAnnouncedOnce) {
  if (!readerListens()) GTEST_SKIP() << "changes are heard with a reader on the accessibility bus";
  SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
  shown.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window, testsupport::WaitBoundMs()));
  Listening listening;
  // The first line comes with the screen itself; the next replaces it.
  const QStringList lines = {QStringLiteral("Removing Tarnwick from Illustrator 2025"),
                             QStringLiteral("Removing Tarnwick Manager")};
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    shown.state.setRemoval(RemovalScreen{1, true, line, {}, {}, {}, {}, false, {}, {}});
    shown.state.setScreen(Screen::removal);
    settle(shown);
    // A further refresh with the same line must not announce it again.
    settle(shown);
    // The list runs on across both lines; counting by text keeps them apart, as neither line
    // contains the other.
    EXPECT_EQ(notificationsSaying(listening, line), 1) << listening.list().toStdString();
    // A notification that appears with the screen it is on goes unheard while the screen comes:
    // the line is the window's own announcement.
    EXPECT_TRUE(listening.any([&](const Heard& h) {
      return h.type == QAccessible::ObjectShow && h.objectName == QLatin1String("announcer") && h.name == line;
    })) << listening.list().toStdString();
  }
}

// The shown control that opens a card's details: the banner's toggle or the row form's words.
QWidget* detailsControlOf(StateCard& card) {
  // A control that exists but is hidden is passed over; the result is null when none is shown.
  for (const char* name : {"card.toggle"})
    for (QWidget* control : card.findChildren<QWidget*>(QString::fromUtf8(name)))
      if (control->isVisible()) return control;
  return nullptr;
}

TEST(AccessibilityTree, DetailsSayWhetherTheyAreOpenAndAnnounceTheChange) {
  // The states below are checked in any run, the announcements only where events arrive.
  const bool listens = readerListens();
  for (const char* scene : {"signin-server", "home-row-error"}) {
    SCOPED_TRACE(scene);
    SceneWindow shown(sceneNamed(QString::fromUtf8(scene)));
    const QList<StateCard*> cards = shown.window.findChildren<StateCard*>();
    const auto withDetails =
        std::find_if(cards.begin(), cards.end(), [](const StateCard* c) { return c->model().hasDetails(); });
    ASSERT_NE(withDetails, cards.end());
    QWidget* control = detailsControlOf(**withDetails);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(control);
    EXPECT_TRUE(element->state().expandable);
    EXPECT_FALSE(element->state().expanded);
    shown.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window, testsupport::WaitBoundMs()));
    // The focus goes to the control before the listening begins, so this focus change is not
    // recorded, and the open state can then be reported on the focused element.
    control->setFocus(Qt::TabFocusReason);
    Listening listening;
    (*withDetails)->toggle();
    settle(shown);
    // Looked up again, as the card may show another control once it has opened.
    control = detailsControlOf(**withDetails);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control)->state().expanded);
    if (listens) {
      EXPECT_TRUE(listening.any([](const Heard& h) {
        return h.type == QAccessible::StateChanged && h.expandedChanged && h.expanded && h.focused;
      })) << listening.list().toStdString();
    }
    // Closing is heard too: the reader's bridge carries no change of the open state, so the card
    // says it in words, once.
    Listening closing;
    (*withDetails)->toggle();
    settle(shown);
    control = detailsControlOf(**withDetails);
    ASSERT_NE(control, nullptr);
    // collapsed is a state of its own, not just expanded being false: an element that cannot open
    // has neither.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control)->state().collapsed);
    if (listens) {
      EXPECT_EQ(notificationsSaying(closing, lookedUp("Details hidden.")), 1) << closing.list().toStdString();
    }
  }
}

TEST(AccessibilityTree, AlertsNeverStartOnOrDefaultToTheirDestructiveChoice) {
  {
    SCOPED_TRACE("a planted alert that starts on its removal");
    // This alert is built wrong on purpose: Remove comes first and is the default, so both checks
    // in alertFaults must fire.
    QMessageBox planted;
    QPushButton* remove = planted.addButton(QStringLiteral("Remove"), QMessageBox::ActionRole);
    planted.addButton(QStringLiteral("Cancel"), QMessageBox::ActionRole);
    planted.setDefaultButton(remove);
    planted.show();
    QApplication::processEvents();
    const QStringList faults = alertFaults(planted);
    EXPECT_FALSE(faults.filter(QStringLiteral("default is its destructive")).isEmpty())
        << faults.join('\n').toStdString();
    EXPECT_FALSE(faults.filter(QStringLiteral("starts on its destructive")).isEmpty())
        << faults.join('\n').toStdString();
  }
  for (const std::string& code : TWManagerCore::languageCodes()) {
    SCOPED_TRACE(code);
    TWManagerCore::setLanguageFromPreferred({code});
    SceneWindow shown(sceneNamed(QStringLiteral("home-rows")));
    // Declared after the window and so destroyed before it: the unique pointers delete the alerts
    // while their parent still lives, which takes them off its list of children.
    const std::pair<const char*, std::unique_ptr<QMessageBox>> alerts[] = {
        {"remove", removeAlert(shown.state, shown.state.rows().first(), &shown.window)},
        {"sign out", signOutAlert(shown.state, &shown.window)}};
    for (const auto& [which, box] : alerts) {
      SCOPED_TRACE(which);
      box->show();
      QApplication::processEvents();
      QAbstractButton* destructive = box->buttons().value(0);
      EXPECT_NE(box->defaultButton(), destructive);
      EXPECT_NE(box->focusWidget(), destructive);
      for (QAbstractButton* button : box->buttons()) {
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_FALSE(leftInEnglish(name)) << name.toStdString();
      }
      box->hide();
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccessibilityTree, TheFootButtonsAreDescribedByTheirHelp) {
  TWManagerCore::setLanguageFromPreferred({"de"});
  // Kept in a variable, since home points into it.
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
  // Faults are gathered over the scenes and languages and reported together at the end, so one bad
  // scene does not hide the others.
  QStringList faults;
  for (const std::string& code : TWManagerCore::languageCodes()) {
    TWManagerCore::setLanguageFromPreferred({code});
    for (const Scene& scene : allScenes()) {
      SceneWindow shown(scene);
      const QString where = scene.name + ' ' + QString::fromStdString(code) + ": ";
      // Taken before walkTabs moves the focus.
      const QString start = nameOf(shown.window.focusWidget());
      QStringList found;
      if (shown.popup) {
        // For a popup neither the window role nor the Tab round is checked; an alert gets its own
        // rules instead.
        found = readTree(*shown.popup, false);
        if (const auto* box = qobject_cast<const QMessageBox*>(shown.popup.get())) found += alertFaults(*box);
      } else {
        found = readTree(shown.window) + walkTabs(shown.window);
      }
      // The same screen starts on the same control every time it is shown.
      if (code == "en") {
        // A second window from the same scene. nameOf includes the position, so a control of equal
        // wording elsewhere counts as a different start.
        SceneWindow again(scene);
        if (!shown.popup && nameOf(again.window.focusWidget()) != start)
          found.append("starts on " + start + " once and on " + nameOf(again.window.focusWidget()) + " again");
      }
      for (const QString& fault : found) {
        // A fault met twice in the same scene and language is listed once.
        if (!faults.contains(where + fault)) faults.append(where + fault);
      }
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

}  // namespace
