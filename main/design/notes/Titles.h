// The sub-screens' back-and-title line and the title bar's logo with the product name.
#pragma once

#include <QWidget>
#include <functional>

class BackTitle : public QWidget {
  Q_OBJECT
 public:
  BackTitle(const QString& title, std::function<void()> back, QWidget* parent = nullptr);
};

class BrandLogo : public QWidget {
  Q_OBJECT
 public:
  static constexpr double markSize = 24;
  static constexpr double nameSize = 17;
  explicit BrandLogo(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // The two halves of the name: its first four letters, and the rest drawn in a gradient.
  static std::pair<QString, QString> nameHalves();

 protected:
  void paintEvent(QPaintEvent* event) override;
};
