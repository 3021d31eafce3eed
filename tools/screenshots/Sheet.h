// A page of samples for review: a column of captioned widgets, drawn in one appearance and
// written as a PNG.
#pragma once

#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class Sheet : public QWidget {
 public:
  Sheet(bool dark, int width = 380);
  // Adds a small caption and then the widget (owned by the sheet).
  void add(const QString& caption, QWidget* widget);
  void add(QWidget* widget);
  // Lays the sheet out at its width and writes it.
  bool save(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* column_;
  bool dark_;
};
