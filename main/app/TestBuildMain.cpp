// tarnwick-manager-test: the application for end-to-end runs and the demo. Besides everything the
// production program takes, it reads the test build's arguments (TestBuildSetup.h) and
//   --grab <png>            once the window shows, draws it into the file and quits (the smoke
//                           test)
//   --update-manager        starts the manager's own update once it is offered (the self-update
//                           test)
// and, from the environment (a copy started by the manager's own update inherits it):
//   TARNWICK_PRESS_DONE=1   presses the setup's "Done" once it shows (the self-update tests)
// Once launched it writes its process id and screen to standard error, and then each Illustrator
// a request names ("<pid> serves <path>"). With TARNWICK_TEST_NEW_COPY_ENDS set in its
// environment, a new copy started by the manager's own update ends at once after its launch
// sequence, before it tells the copy it replaces that its window shows (the failed update test);
// with TARNWICK_TEST_NEW_COPY_STALLS set, such a copy stops itself there instead, holding the door
// without a word (the stalled update test).
// With TARNWICK_TEST_JOB_HOLDS_HAND_OVER set, a copy that updates itself never gives the door to
// its new copy, as while a job on plug-ins runs, and says "<pid> holds the hand-over" once asked.
// TARNWICK_TEST_NEW_COPY_SHOWS_WITHIN_MS sets how long a copy that updates itself gives its new
// copy to show its window. With TARNWICK_TEST_NEW_COPY_SHOWS_ONCE_OLD_STOPS set, a new copy says
// its window shows only once the copy it replaces is stopped (SIGSTOP), then writes "<pid> said its
// window shows" (the stalled old copy test).
// With TARNWICK_TEST_QUIT_FILE set, the copy is asked to quit (as by its menu's "Quit") once a
// file appears at that path, and says "<pid> is asked to quit".
// With TARNWICK_DEMO_PIDS set (the demo sets it), it adds its process id to that file, by which the
// demo ends a copy it did not start itself.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "main/app/TestBuildSetup.h"
#include "main/design/controls/TWButton.h"
#include "main/platform/instance/LaunchArguments.h"
#include "main/platform/language/L.h"
#include "main/platform/server/NetworkStart.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/CommandLine.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/app/ManagerApplication.h"
#include "main/state/ManagerState.h"

namespace {

const char* const kScreenNames[] = {"signIn", "code",      "home",         "profile",
                                    "setup",  "setupDone", "removeChoice", "removal"};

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

// Presses the setup's "Done" button, as a user would, once it shows.
void pressDoneWhenShown(AppDelegate& delegate) {
  auto* poll = new QTimer(&delegate);
  QObject::connect(poll, &QTimer::timeout, &delegate, [poll, &delegate] {
    if (!delegate.windowVisible()) return;
    for (TWButton* button : delegate.window()->findChildren<TWButton*>()) {
      if (button->words().text != QString::fromStdString(L("Done")) || !button->isVisible() || !button->isEnabled())
        continue;
      poll->stop();
      std::fprintf(stderr, "tarnwick-manager-test: %lld pressed Done\n",
                   static_cast<long long>(QCoreApplication::applicationPid()));
      button->click();
      return;
    }
  });
  poll->start(50);
}

// Waits until the process is stopped by a signal ("T" in its stat line, after the name), or gone;
// at most a minute.
void waitUntilStopped(qint64 pid) {
  QDeadlineTimer bound(60000);
  while (!bound.hasExpired()) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray line = file.readAll();
    const qsizetype name = line.lastIndexOf(')');
    if (name > 0 && line.mid(name + 1).trimmed().startsWith('T')) return;
    QThread::msleep(10);
  }
}

// Asks the application to quit once the file TARNWICK_TEST_QUIT_FILE names appears.
void quitWhenAsked(AppDelegate& delegate) {
  const QString file = qEnvironmentVariable("TARNWICK_TEST_QUIT_FILE");
  auto* poll = new QTimer(&delegate);
  QObject::connect(poll, &QTimer::timeout, &delegate, [poll, file, &delegate] {
    if (!QFile::exists(file)) return;
    poll->stop();
    std::fprintf(stderr, "tarnwick-manager-test: %lld is asked to quit\n",
                 static_cast<long long>(QCoreApplication::applicationPid()));
    delegate.terminate();
  });
  poll->start(20);
}

void noteDemoProcess() {
  const QString list = qEnvironmentVariable("TARNWICK_DEMO_PIDS");
  if (list.isEmpty()) return;
  QFile file(list);
  if (file.open(QIODevice::WriteOnly | QIODevice::Append))
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

}  // namespace

int main(int argc, char** argv) {
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  const std::unique_ptr<QApplication> application = openOnDisplay(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  noteDemoProcess();

  std::optional<ManagerSetup> setup = testBuildSetup(arguments);
  if (!setup) return 2;
  const bool updateManager = arguments.removeAll(QStringLiteral("--update-manager")) > 0;
  const std::optional<QString> grab = takeValue(arguments, QStringLiteral("--grab"));
  const bool newCopy = arguments.contains(QString::fromLatin1(ManagerState::replacesArgument));
  const bool endsUnshown = newCopy && qEnvironmentVariableIsSet("TARNWICK_TEST_NEW_COPY_ENDS");
  const bool stallsUnshown = newCopy && qEnvironmentVariableIsSet("TARNWICK_TEST_NEW_COPY_STALLS");
  const bool holdsHandOver = qEnvironmentVariableIsSet("TARNWICK_TEST_JOB_HOLDS_HAND_OVER") && updateManager;
  const std::optional<qint64> replaced = LaunchArguments::split(arguments).replaces;
  const bool showsOnceOldStops = replaced && qEnvironmentVariableIsSet("TARNWICK_TEST_NEW_COPY_SHOWS_ONCE_OLD_STOPS");
  std::optional<std::chrono::milliseconds> newCopyShowsWithin;
  bool number = false;
  const int showsWithinMs = qEnvironmentVariableIntValue("TARNWICK_TEST_NEW_COPY_SHOWS_WITHIN_MS", &number);
  if (number && showsWithinMs > 0) newCopyShowsWithin = std::chrono::milliseconds(showsWithinMs);
  std::function<void(AppDelegate&)> launched = [updateManager, grab, endsUnshown, stallsUnshown, holdsHandOver,
                                                replaced, showsOnceOldStops](AppDelegate& delegate) {
    std::fprintf(stderr, "tarnwick-manager-test: %lld launched on the %s screen\n",
                 static_cast<long long>(QCoreApplication::applicationPid()),
                 kScreenNames[static_cast<int>(delegate.state().screen())]);
    if (endsUnshown) std::_Exit(3);
    if (stallsUnshown) ::raise(SIGSTOP);
    if (showsOnceOldStops) {
      waitUntilStopped(*replaced);
      // Runs once the copy has said its window shows, right after this.
      QTimer::singleShot(0, &delegate, [] {
        std::fprintf(stderr, "tarnwick-manager-test: %lld said its window shows\n",
                     static_cast<long long>(QCoreApplication::applicationPid()));
      });
    }
    QObject::connect(&delegate.state(), &ManagerState::changed, &delegate, [&delegate](const QString& property) {
      if (property != QLatin1String("host")) return;
      std::fprintf(stderr, "tarnwick-manager-test: %lld serves %s\n",
                   static_cast<long long>(QCoreApplication::applicationPid()), qPrintable(delegate.state().host()));
    });
    if (updateManager) updateWhenOffered(delegate);
    if (holdsHandOver) {
      ManagerState::DoorHandOver held;
      held.give = [](const std::function<void(bool)>&) {
        std::fprintf(stderr, "tarnwick-manager-test: %lld holds the hand-over\n",
                     static_cast<long long>(QCoreApplication::applicationPid()));
      };
      delegate.state().setDoorHandOver(std::move(held));
    }
    if (qEnvironmentVariable("TARNWICK_PRESS_DONE") == QLatin1String("1")) pressDoneWhenShown(delegate);
    if (qEnvironmentVariableIsSet("TARNWICK_TEST_QUIT_FILE")) quitWhenAsked(delegate);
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
  return runManager(std::move(*setup), arguments, std::move(launched), newCopyShowsWithin);
}
