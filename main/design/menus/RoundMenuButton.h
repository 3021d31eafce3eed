// A round button that pops its menu up on mouse down, under its leading (or trailing) edge.
// The entries are asked for once per press, so the menu shows the state of that moment.
// Assistive tools see a menu button named by its label; pressing it there opens the menu.
#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "main/design/menus/MenuEntry.h"
#include "main/design/palette/Tint.h"

class RoundMenuButton : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    std::optional<QString> symbol;
    QString label;
    std::optional<std::uint32_t> color;  // 0xRRGGBB; none: the palette's ink
    double pointSize = 15;
    std::optional<double> radius;  // none: a circle
    std::optional<QString> tip;
    bool trailing = false;
  };
  using Entries = std::function<QList<MenuEntry>()>;

  RoundMenuButton(Look look, Entries entries, QWidget* parent = nullptr);
  void setLook(const Look& look);
  void setEntries(Entries entries) { entries_ = std::move(entries); }
  bool hovering() const { return hovering_; }
  bool pressed() const { return pressed_; }
  // The menu while it is open.
  QMenu* openMenu() const { return menu_; }

  // Where a menu `menuWidth` wide opens, in the button's coordinates: 4 points under it, its
  // leading edge on the button's, or its trailing edge on the button's.
  static QPoint menuOrigin(bool trailing, QSize button, int menuWidth);
  // The tool tip: the tip when given, else the label when a symbol is drawn, else none.
  static QString toolTipFor(const Look& look);
  // 32 × 32 unless the using view frames it otherwise.
  QSize sizeHint() const override { return {32, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  friend class RoundMenuButtonAccessible;
  void open();

  Look look_;
  Entries entries_;
  bool hovering_ = false;
  bool pressed_ = false;
  QPointer<QMenu> menu_;
};
