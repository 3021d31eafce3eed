/*
 * Assembles the setup of a real run, and derives from any setup the places that discovery
 * searches.
 */
#include "main/state/ManagerSetup.h"

#include <QDir>

ManagerSetup ManagerSetup::production() {
  ManagerSetup setup;
  setup.settings = AppSettings::fromBuild();
  setup.clock = systemClock();
  setup.desktop = std::make_shared<LinuxDesktop>();
  // The settings must be in place by now: the defaults file and the notifier's bundle id both come
  // from them.
  setup.defaults = std::make_shared<JsonFileDefaults>(QString::fromStdString(setup.settings.defaultsFile()));
  setup.notifier = std::make_shared<DBusNotifier>(setup.settings.bundleId);
  setup.processes = ProcessTable::system();
  setup.home = QDir::homePath();
  return setup;
}

// The paths are copied and the seams shared, so a later change to home does not reach a result
// already handed out.
std::shared_ptr<const IllustratorPlaces> ManagerSetup::places() const {
  auto places = std::make_shared<IllustratorPlaces>();
  places->applications = applications;
  places->home = home;
  places->defaults = defaults;
  places->processes = processes;
  return places;
}
