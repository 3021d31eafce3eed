// walk: the demo's manager, the same as tarnwick-manager-test, that walks the main journey through
// its own window once it shows (Walk.h) and ends with the walk's status.
//
//   walk --pictures FOLDER [the test build's arguments (TestBuildSetup.h)]
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "main/app/TestBuildSetup.h"
#include "main/platform/server/NetworkStart.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"
#include "tools/walk/Walk.h"

int main(int argc, char** argv) {
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  const std::optional<QString> pictures = takeValue(arguments, QStringLiteral("--pictures"));
  if (!pictures || !QDir().mkpath(*pictures)) {
    std::fprintf(stderr, "usage: walk --pictures FOLDER [--settings FILE] [--applications FOLDER]\n");
    return 2;
  }
  std::optional<ManagerSetup> setup = testBuildSetup(arguments);
  if (!setup) return 2;
  const WalkPlaces places{setup->applications, QString::fromStdString(setup->settings.supportFolder), *pictures};
  auto launched = [places](AppDelegate& delegate) {
    // After the launch sequence's own queued work.
    QTimer::singleShot(0, &delegate, [places, &delegate] { QCoreApplication::exit(WalkJourney(delegate, places)); });
  };
  return runManager(std::move(*setup), arguments, std::move(launched));
}
