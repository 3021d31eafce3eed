// tarnwick-manager: the application, with the build's settings only.
#include <QApplication>

#include "main/platform/server/NetworkStart.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"

int main(int argc, char** argv) {
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  return runManager(ManagerSetup::production(), arguments);
}
