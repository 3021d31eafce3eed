// startupbench-bare: the reference program, a plain Qt Widgets window of the manager's width
// with a line of text and a button, and nothing else.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "tools/startupbench/PaintProbe.h"

int main(int argc, char** argv) {
  // It does nothing once drawn: its memory has settled one and a half seconds later.
  PaintProbe application(argc, argv, {}, std::chrono::milliseconds(1500));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("A bare window")));
  column->addWidget(new QPushButton(QStringLiteral("Button")));
  window.setFixedWidth(380);
  window.show();
  return application.exec();
}
