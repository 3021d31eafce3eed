#include "main/screens/app/ManagerApplication.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>

#include "facade/TWManagerCore.h"
#include "main/design/palette/Appearance.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/InstanceDoor.h"
#include "main/screens/app/LaunchArguments.h"
#include "main/screens/app/ManagerStyle.h"
#include "main/screens/app/SystemClipboard.h"

std::vector<std::string> preferredLanguages(const UserDefaults* defaults) {
  std::vector<std::string> preferred;
  if (defaults)
    if (const std::optional<QStringList> chosen = defaults->stringList(QStringLiteral("AppleLanguages")))
      for (const QString& tag : *chosen) preferred.push_back(tag.toStdString());
  for (const QString& tag : QLocale::system().uiLanguages()) preferred.push_back(tag.toStdString());
  return preferred;
}

namespace {

// How long a new copy started by the manager's own update waits for the copy it replaces to end
// once it told that copy it runs.
constexpr int kReplacedEndsWithinMs = 60000;

}  // namespace

int runManager(ManagerSetup setup, const QStringList& arguments, std::function<void(AppDelegate&)> launched) {
  InstalledFonts::readInBackground();
  const LaunchArguments launch = LaunchArguments::split(arguments);
  InstanceDoor door(InstanceDoor::pathFor(QString::fromStdString(setup.settings.bundleId)));
  if (!door.claim()) {
    InstalledFonts::restoreEnvironment();
    // A new copy of the manager tells the copy it replaces that it runs, then takes the door over
    // once that one has ended; any other launch hands its arguments over and ends.
    const bool replacing = launch.replaces && door.heldBy(*launch.replaces);
    if (!door.handOver(arguments)) {
      std::fprintf(stderr, "Tarnwick Manager already runs but did not answer (%s).\n", qPrintable(door.path()));
      return 1;
    }
    if (!replacing || !door.claimAfter(*launch.replaces, kReplacedEndsWithinMs)) return 0;
  }

  setup.afterSelfUpdate = launch.replaces.has_value();
  QApplication::setStyle(new ManagerStyle);
  TWManagerCore::setLanguageFromPreferred(preferredLanguages(setup.defaults.get()));
  if (!setup.clipboard) setup.clipboard = std::make_shared<SystemClipboard>();

  AppDelegate delegate(std::move(setup), forcedAppearance(arguments));
  QObject::connect(&door, &InstanceDoor::arrived, &delegate, &AppDelegate::serveLaunch);

  delegate.openUrls(launch.addresses);
  QTimer::singleShot(0, &delegate, [&delegate, launch, launched = std::move(launched)] {
    delegate.applicationDidFinishLaunching(launch.rest, launch.addresses.isEmpty());
    if (launched) launched(delegate);
  });
  const int status = QApplication::exec();
  InstalledFonts::restoreEnvironment();
  return status;
}
