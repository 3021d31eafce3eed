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

int runManager(ManagerSetup setup, const QStringList& arguments, std::function<void(AppDelegate&)> launched) {
  InstalledFonts::readInBackground();
  InstanceDoor door(InstanceDoor::pathFor(QString::fromStdString(setup.settings.bundleId)));
  if (!door.claim()) {
    InstalledFonts::restoreEnvironment();
    if (door.handOver(arguments)) return 0;
    std::fprintf(stderr, "Tarnwick Manager already runs but did not answer (%s).\n", qPrintable(door.path()));
    return 1;
  }

  QApplication::setStyle(new ManagerStyle);
  TWManagerCore::setLanguageFromPreferred(preferredLanguages(setup.defaults.get()));
  if (!setup.clipboard) setup.clipboard = std::make_shared<SystemClipboard>();

  AppDelegate delegate(std::move(setup), forcedAppearance(arguments));
  QObject::connect(&door, &InstanceDoor::arrived, &delegate, &AppDelegate::serveLaunch);

  const LaunchArguments launch = LaunchArguments::split(arguments);
  delegate.openUrls(launch.addresses);
  QTimer::singleShot(0, &delegate, [&delegate, launch, launched = std::move(launched)] {
    delegate.applicationDidFinishLaunching(launch.rest, launch.addresses.isEmpty());
    if (launched) launched(delegate);
  });
  const int status = QApplication::exec();
  InstalledFonts::restoreEnvironment();
  return status;
}
