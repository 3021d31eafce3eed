#include "main/screens/app/ManagerApplication.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include "facade/TWManagerCore.h"
#include "main/design/palette/Appearance.h"
#include "main/platform/instance/InstanceDoor.h"
#include "main/platform/instance/LaunchArguments.h"
#include "main/platform/server/NetworkStart.h"
#include "main/platform/server/ServerClient.h"
#include "main/platform/threads/SharedPool.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/app/ManagerStyle.h"
#include "main/screens/app/SystemClipboard.h"
#include "main/state/ManagerState.h"

std::vector<std::string> preferredLanguages(const UserDefaults* defaults) {
  std::vector<std::string> preferred;
  if (defaults)
    if (const std::optional<QStringList> chosen = defaults->stringList(QStringLiteral("AppleLanguages")))
      for (const QString& tag : *chosen) preferred.push_back(tag.toStdString());
  for (const QString& tag : QLocale::system().uiLanguages()) preferred.push_back(tag.toStdString());
  return preferred;
}

namespace {

// How long a launch tries while the door is held and nobody answers: past the longest hand-over
// from one copy to the next, so that a launch queued to a new copy that stalls is served by the
// copy that takes the door back; a copy that ended is replaced by this launch.
constexpr auto kDoorServedWithin = ManagerState::newManagerWait + std::chrono::seconds(10);
// How long a new copy whose replaced copy went away without a word waits for it to end.
constexpr int kGoneEndsWithinMs = 10000;
// How long a new copy of the manager that could not take the door over waits for an older copy it
// replaces to end.
constexpr int kReplacedEndsWithinMs = 60000;

// How long the ending application waits for the shared pool's work, which stops at once: the
// turn of an answer or a file write under way.
constexpr int kPoolEndsWithinMs = 5000;

enum class Door { runs, handedOver, failed };

// Claims the door, or hands the launch to the process that serves it, trying again while the door
// is held but nobody listens. A new copy started by the manager's own update takes the door over
// from the copy it replaces.
Door openDoor(InstanceDoor& door, const LaunchArguments& launch, const QStringList& arguments) {
  QDeadlineTimer deadline(kDoorServedWithin);
  for (;;) {
    if (door.claim()) return Door::runs;
    std::optional<InstanceDoor::Reached> reached;
    if (launch.replaces) {
      switch (door.takeOver(*launch.replaces, deadline)) {
        case InstanceDoor::TakeOver::holds: return Door::runs;
        case InstanceDoor::TakeOver::declined: return Door::failed;
        case InstanceDoor::TakeOver::olderCopy:
          return door.claimAfter(*launch.replaces, kReplacedEndsWithinMs) ? Door::runs : Door::failed;
        case InstanceDoor::TakeOver::gone:
          // A copy that died while it held the hand-over left its lock free.
          return door.claimAfter(*launch.replaces, kGoneEndsWithinMs) ? Door::runs : Door::failed;
        case InstanceDoor::TakeOver::notReplaced: reached = door.handOver(arguments, deadline); break;
        case InstanceDoor::TakeOver::nobody: break;
      }
    } else {
      reached = door.handOver(arguments, deadline);
    }
    if (reached == InstanceDoor::Reached::taken) return Door::handedOver;
    if (reached == InstanceDoor::Reached::refused || deadline.hasExpired()) return Door::failed;
    QThread::msleep(20);
  }
}

}  // namespace

int runManager(ManagerSetup setup, const QStringList& arguments, std::function<void(AppDelegate&)> launched,
               std::optional<std::chrono::milliseconds> newCopyShowsWithin) {
  // The standard streams may be a pipe whose reader goes away while this process runs: the
  // terminal or launcher that started it, or, for a copy started by the manager's own update, the
  // parent of the copy it replaced, which stops reading once that copy ended. A write there then
  // fails instead of ending this process. The programs it starts get the default back.
  ::signal(SIGPIPE, SIG_IGN);
  InstalledFonts::readInBackground();
  const LaunchArguments launch = LaunchArguments::split(arguments);
  const QString doorPath = InstanceDoor::pathFor(QString::fromStdString(setup.settings.bundleId));
  if (doorPath.isEmpty()) {
    std::fprintf(stderr, "Tarnwick Manager has no folder of its own for its one-instance door.\n");
    return 1;
  }
  InstanceDoor door(doorPath);
  const Door opened = openDoor(door, launch, arguments);
  if (opened != Door::runs) {
    InstalledFonts::finishReading();
    if (opened == Door::handedOver) return 0;
    std::fprintf(stderr, "Tarnwick Manager already runs but did not answer (%s).\n", qPrintable(door.path()));
    return 1;
  }
  // This copy runs: its first request and its sign-in's digest find the network libraries started.
  startNetworkLibrariesMeanwhile();

  setup.afterSelfUpdate = launch.replaces.has_value();
  QApplication::setStyle(new ManagerStyle);
  // The window names the desktop entry it belongs to (Wayland's application id and the X11
  // desktop-file hint), so that a taskbar shows it under the entry's name and icon.
  QGuiApplication::setDesktopFileName(QString::fromStdString(setup.settings.bundleId));
  TWManagerCore::setLanguageFromPreferred(preferredLanguages(setup.defaults.get()));
  if (!setup.clipboard) setup.clipboard = std::make_shared<SystemClipboard>();

  AppDelegate delegate(std::move(setup), forcedAppearance(arguments));
  // Launches handed over before the launch sequence are served after it, in order.
  auto early = std::make_shared<QList<QStringList>>();
  QObject::connect(&door, &InstanceDoor::arrived, &delegate, [&delegate, early](const QStringList& handed) {
    if (delegate.launched()) {
      delegate.serveLaunch(handed);
    } else {
      early->append(handed);
    }
  });
  // This copy's own update: the new copy asks for the door, which goes over once no job on
  // plug-ins runs; this copy ends once the new one shows its window.
  ManagerState& state = delegate.state();
  QObject::connect(&door, &InstanceDoor::replacementAsks, &state, [&state] { state.newManagerRuns(); });
  ManagerState::DoorHandOver handOver;
  const std::chrono::milliseconds waitMs = newCopyShowsWithin.value_or(ManagerState::newManagerWait);
  handOver.give = [&door, &delegate, waitMs](std::function<void(bool)> done) {
    // One window at a time: this one goes while the new copy takes the door, and comes back if
    // the new copy never shows its own.
    if (MainWindow* window = delegate.window()) window->hide();
    door.handToReplacement(static_cast<int>(waitMs.count()), [&delegate, done = std::move(done)](bool shown) {
      if (!shown && delegate.window()) delegate.showWindow();
      done(shown);
    });
  };
  handOver.decline = [&door] { door.declineReplacement(); };
  QObject::connect(&door, &InstanceDoor::closed, &delegate, [&door] {
    std::fprintf(stderr,
                 "Tarnwick Manager could not open its one-instance door again after its update failed (%s); it ends "
                 "so that the next launch opens it.\n",
                 qPrintable(door.path()));
    QCoreApplication::exit(1);
  });
  state.setDoorHandOver(std::move(handOver));

  delegate.openUrls(launch.addresses);
  QTimer::singleShot(0, &delegate, [&delegate, &door, early, launch, launched = std::move(launched)] {
    delegate.applicationDidFinishLaunching(launch.rest, launch.addresses.isEmpty());
    if (launched) launched(delegate);
    for (const QStringList& handed : std::as_const(*early)) delegate.serveLaunch(handed);
    early->clear();
    // A copy that took the door over from the one it replaces shows its window, then says so.
    if (launch.replaces) {
      if (!delegate.windowVisible()) delegate.showWindow();
      door.sayShown();
    }
  });
  const int status = QApplication::exec();
  // The shared pool's work ends with the application: the requests and the manager's own download
  // under way stop now, and this copy holds the door until they have, so that no second manager
  // starts beside a process still running.
  ServerClient::cancelInFlight();
  sharedPool().waitForDone(kPoolEndsWithinMs);
  InstalledFonts::finishReading();
  return status;
}
