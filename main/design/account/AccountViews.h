// The account avatar with its status dot, and the chips that tell where Tarnwick's panel sits in
// Illustrator's menus.
#pragma once

#include <QWidget>

class ManagerState;

class AccountAvatar : public QWidget {
  Q_OBJECT
 public:
  explicit AccountAvatar(ManagerState& state, double side = 24, QWidget* parent = nullptr);
  // The dot is green while the account is online, grey otherwise.
  bool online() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ManagerState& state_;
  double side_;
};

// The name of Illustrator's menu that holds Tarnwick, as the where-in-Illustrator sentence names it
// (the name before its first "›"): the chips and the sentence name the same menu, whatever the
// interface calls its own Window menu.
QString illustratorMenuName(const QString& where);

class MenuPathChips : public QWidget {
  Q_OBJECT
 public:
  explicit MenuPathChips(QWidget* parent = nullptr);
};
