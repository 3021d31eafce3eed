// startupbench-bare: the reference program, a plain Qt Widgets window of the manager's width
// with a line of text and a button, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("A bare window")));
  column->addWidget(new QPushButton(QStringLiteral("Button")));
  window.setFixedWidth(380);
  window.show();
  return application.exec();
}
