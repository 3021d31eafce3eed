// Qt layouts over the width rules: side or under, row or column, and a holder that shows the
// first of two widgets when wide enough.
#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

#include "main/design/layout/LayoutRules.h"

// Base of the two layouts: owns its items and answers heights for widths.
class RuleLayout : public QLayout {
  Q_OBJECT
 public:
  using QLayout::QLayout;
  ~RuleLayout() override;
  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  bool hasHeightForWidth() const override { return true; }
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  QSize minimumSize() const override;

 protected:
  QList<QLayoutItem*> items_;
  static QSizeF ideal(const QLayoutItem* item);
  static double heightFor(const QLayoutItem* item, double width);
};

class SideOrUnderLayout : public RuleLayout {
  Q_OBJECT
 public:
  explicit SideOrUnderLayout(SideOrUnderRule rule, QWidget* parent = nullptr);
  const SideOrUnderRule& rule() const { return rule_; }
  SideOrUnderRule::Placement placementFor(std::optional<double> width) const;
  QSize sizeHint() const override;
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;

 private:
  SideOrUnderRule rule_;
};

class RowOrColumnLayout : public RuleLayout {
  Q_OBJECT
 public:
  explicit RowOrColumnLayout(double spacing = 8, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;
  bool isRowAt(double width) const;

 private:
  std::vector<QSizeF> ideals() const;
  RowOrColumnRule rule_;
};

// Holds two widgets and shows one: the first when the width is at least `needs` − 0.5.
class FirstIfWide : public QWidget {
  Q_OBJECT
 public:
  FirstIfWide(double needs, QWidget* first, QWidget* second, QWidget* parent = nullptr);
  QWidget* shown() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* chosenFor(std::optional<double> width) const;
  double needs_;
  QWidget* first_;
  QWidget* second_;
};
