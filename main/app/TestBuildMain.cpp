// tarnwick-manager-test: the application for end-to-end runs and the demo. Besides everything the
// production program takes, it reads the test build's arguments (TestBuildSetup.h) and
//   --grab <png>            once the window shows, draws it into the file and quits (the smoke
//                           test)
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "main/app/TestBuildSetup.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"

int main(int argc, char** argv) {
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  std::optional<ManagerSetup> setup = testBuildSetup(arguments);
  if (!setup) return 2;
  std::function<void(AppDelegate&)> launched;
  if (const std::optional<QString> grab = takeValue(arguments, QStringLiteral("--grab"))) {
    launched = [path = *grab](AppDelegate& delegate) {
      auto* poll = new QTimer(&delegate);
      QObject::connect(poll, &QTimer::timeout, &delegate, [poll, path, &delegate] {
        if (!delegate.windowVisible()) return;
        poll->stop();
        QTimer::singleShot(300, &delegate, [path, &delegate] {
          const bool saved = delegate.window()->grab().save(path);
          std::fprintf(stderr, "tarnwick-manager-test: %s %s\n", saved ? "drew the window into" : "could not write",
                       qPrintable(path));
          delegate.terminate();
        });
      });
      poll->start(50);
    };
  }
  return runManager(std::move(*setup), arguments, std::move(launched));
}
