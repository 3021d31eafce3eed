/*
 * A custom-drawn button that opens a menu on mouse press, on a key or through an accessibility
 * action. These paths meet in open(), which asks for the entries afresh, shows the menu below the
 * button and returns while it is still up. The pressed look and the record of the open menu last
 * until that menu is about to hide, and the handler set up in open() then clears both.
 */
#include "main/design/menus/RoundMenuButton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "main/design/brand/Symbols.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/palette/Palette.h"

// Presents the button to assistive technology as one with a popup menu. Showing the menu and
// pressing are offered as separate actions with the same effect.
class RoundMenuButtonAccessible : public QAccessibleWidget {
 public:
  explicit RoundMenuButtonAccessible(RoundMenuButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    state.pressed = button()->pressed();
    return state;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) button()->open();
  }

 private:
  RoundMenuButton* button() const { return static_cast<RoundMenuButton*>(widget()); }
};

namespace {

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
  auto* button = qobject_cast<RoundMenuButton*>(object);
  // Null for other kinds of object lets Qt go on to its other factories.
  return button ? new RoundMenuButtonAccessible(button) : nullptr;
}

}  // namespace

RoundMenuButton::RoundMenuButton(Look look, Entries entries, QWidget* parent)
    : QWidget(parent), entries_(std::move(entries)) {
  // A static local is initialised once, so the factory is installed with the first button and not
  // again for later ones.
  static const bool factoryInstalled = (QAccessible::installFactory(accessibleFor), true);
  Q_UNUSED(factoryInstalled);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
  setLook(look);
}

void RoundMenuButton::setLook(const Look& look) {
  look_ = look;
  setToolTip(toolTipFor(look_));
  setAccessibleName(look_.label);
  update();
}

QString RoundMenuButton::toolTipFor(const Look& look) {
  // An explicit tip wins, even an empty one. Otherwise a button with a symbol shows its label, as
  // the label is not painted.
  if (look.tip) return *look.tip;
  if (look.symbol) return look.label;
  return {};
}

QPoint RoundMenuButton::menuOrigin(bool trailing, QSize button, int menuWidth) {
  // Trailing lines up the right edges: a button 28 wide with a menu 200 wide gives x = -172. The
  // menu starts 4 below the button in both cases.
  return {trailing ? button.width() - menuWidth : 0, button.height() + 4};
}

void RoundMenuButton::paintEvent(QPaintEvent*) {
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(rect());
  if (hovering_ || pressed_) {
    // Without a set radius the corner is half the shorter side, so a square button gets a circle.
    const double corner = look_.radius ? *look_.radius : std::min(bounds.width(), bounds.height()) * 0.5;
    QPainterPath shape;
    shape.addRoundedRect(bounds, corner, corner);
    painter.fillPath(shape, Palette::c(p.quiet, pressed_ ? p.quietDownAlpha : p.quietAlpha));
  }
  if (look_.symbol)
    Symbols::paint(painter, *look_.symbol, look_.pointSize, Palette::c(look_.color ? *look_.color : p.ink), bounds);
}

void RoundMenuButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  showOuterRing(this);
}

void RoundMenuButton::enterEvent(QEnterEvent* event) {
  hovering_ = true;
  update();
  QWidget::enterEvent(event);
}

void RoundMenuButton::leaveEvent(QEvent* event) {
  hovering_ = false;
  update();
  QWidget::leaveEvent(event);
}

void RoundMenuButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  open();
}

void RoundMenuButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Down)
    return open();
  QWidget::keyPressEvent(event);
}

void RoundMenuButton::open() {
  // One menu at a time: a second request while it is up does nothing.
  if (menu_) return;
  pressed_ = true;
  // Painted at once rather than queued, so the pressed look is on screen before the entries are
  // gathered and the menu is built.
  repaint();
  QMenu* menu = MenuEntry::menu(entries_ ? entries_() : QList<MenuEntry>{}, this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu_ = menu;
  connect(menu, &QMenu::aboutToHide, this, [this] {
    menu_ = nullptr;
    pressed_ = false;
    // The popup takes the mouse while it is open, so enter and leave events may not have reached
    // the button; the pointer's real position settles the hover.
    hovering_ = rect().contains(mapFromGlobal(QCursor::pos()));
    update();
  });
  // Deletion waits for the event loop, so the menu is still alive while the rest of its hiding
  // runs.
  connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  const QPoint origin = menuOrigin(look_.trailing, size(), menu->sizeHint().width());
  menu->popup(mapToGlobal(origin));
}
