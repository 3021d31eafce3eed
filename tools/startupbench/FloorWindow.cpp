// startupbench-floor: the bare window again, linked to every library the manager loads and drawing
// in the manager's fonts (the interface face, regular and semibold, and the symbol face) chosen
// the way the manager chooses them: what any window of this program would pay before its first
// frame.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/screens/app/InstalledFonts.h"

int main(int argc, char** argv) {
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  InstalledFonts::readInBackground();
  InstalledFonts::finishReading();
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor window"));
  auto* column = new QVBoxLayout(&window);
  auto* line = new QLabel(QStringLiteral("A bare window"));
  line->setFont(Brand::font(13));
  column->addWidget(line);
  column->addWidget(new Glyph(QStringLiteral("globe"), 15));
  auto* button = new QPushButton(QStringLiteral("Button"));
  button->setFont(Brand::font(13, true));
  column->addWidget(button);
  window.setFixedWidth(380);
  window.show();
  return application.exec();
}
