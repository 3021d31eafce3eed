// tarnwick-manager: the application, with the build's settings only.
#include <QApplication>

#include <cstdio>

#include "main/platform/server/NetworkStart.h"
#include "main/platform/settings/AppSettings.h"
#include "main/screens/app/CommandLine.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"

int main(int argc, char** argv) {
  QStringList given;
  // Read straight from argv, since no QApplication exists yet to ask.
  for (int i = 1; i < argc; ++i) given.append(QString::fromLocal8Bit(argv[i]));
  // Answered before the application is opened, so such a request needs no display.
  if (const std::optional<QString> answer =
          answerWithoutWindow(given, QString::fromStdString(AppSettings::fromBuild().version))) {
    std::fputs(answer->toLocal8Bit().constData(), stdout);
    return 0;
  }
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  const std::unique_ptr<QApplication> application = openOnDisplay(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  // Asked of Qt this time, not reused from `given`: Qt takes options of its own, such as
  // -platform, out of the list. Its first entry is the program's name, dropped next.
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  return runManager(ManagerSetup::production(), arguments);
}
