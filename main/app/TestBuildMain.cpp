// tarnwick-manager-test: the application for end-to-end runs and the demo. Besides everything the
// production program takes, it reads the test build's arguments (TestBuildSetup.h) and
//   --grab <png>            once the window shows, draws it into the file and quits (the smoke
//                           test)
//   --update-manager        starts the manager's own update once it is offered (the self-update
//                           test)
// Once launched it writes its process id and screen to standard error.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "main/app/TestBuildSetup.h"
#include "main/platform/server/NetworkStart.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"
#include "main/state/ManagerState.h"

namespace {

const char* const kScreenNames[] = {"signIn", "code", "home", "profile", "setup", "setupDone", "removeChoice", "removal"};

// Starts the manager's own update the first time it is offered.
void updateWhenOffered(AppDelegate& delegate) {
  ManagerState& state = delegate.state();
  auto started = std::make_shared<bool>(false);
  QObject::connect(&state, &ManagerState::changed, &delegate, [started, &state] {
    if (*started || !state.managerUpdateStartable()) return;
    *started = true;
    state.updateManager();
  });
}

}  // namespace

int main(int argc, char** argv) {
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  std::optional<ManagerSetup> setup = testBuildSetup(arguments);
  if (!setup) return 2;
  const bool updateManager = arguments.removeAll(QStringLiteral("--update-manager")) > 0;
  const std::optional<QString> grab = takeValue(arguments, QStringLiteral("--grab"));
  std::function<void(AppDelegate&)> launched = [updateManager, grab](AppDelegate& delegate) {
    std::fprintf(stderr, "tarnwick-manager-test: %lld launched on the %s screen\n",
                 static_cast<long long>(QCoreApplication::applicationPid()),
                 kScreenNames[static_cast<int>(delegate.state().screen())]);
    if (updateManager) updateWhenOffered(delegate);
    if (!grab) return;
    const QString path = *grab;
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
  return runManager(std::move(*setup), arguments, std::move(launched));
}
