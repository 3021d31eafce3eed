// startupbench-manager: the manager's test build start-up path (runManager) with a settings file
// and an applications folder, reporting its first painted frame and, once settled, its screen
// and rows.
//   startupbench-manager --settings FILE --applications FOLDER
#include <cstdio>

#include "main/platform/seams/Notifier.h"
#include "main/platform/seams/UserDefaults.h"
#include "main/platform/server/NetworkStart.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"
#include "main/state/ManagerState.h"
#include "tools/startupbench/PaintProbe.h"

int main(int argc, char** argv) {
  keepOpenSslUntilExit();
  InstalledFonts::chooseBeforeStart();
  // Declared before the probe, so it outlives the callback that refers to it. It stays null until
  // runManager hands over the delegate, and a report made before then says screen=none rows=0.
  AppDelegate* delegate = nullptr;
  PaintProbe application(argc, argv, [&delegate] {
    if (delegate == nullptr) return QStringLiteral("screen=none rows=0");
    return QStringLiteral("screen=%1 rows=%2")
        .arg(static_cast<int>(delegate->state().screen()))
        .arg(delegate->state().rows().size());
  });
  PaintProbe::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = PaintProbe::arguments();
  // The program's own name counts as one of the five, so the settings file is arguments[2] and the
  // folder arguments[4]. The order is fixed: giving --applications first ends here with status 2.
  if (arguments.size() != 5 || arguments[1] != "--settings" || arguments[3] != "--applications") {
    std::fprintf(stderr, "usage: startupbench-manager --settings FILE --applications FOLDER\n");
    return 2;
  }
  std::string error;
  std::optional<AppSettings> settings = readTestSettings(arguments[2].toStdString(), &error);
  if (!settings) {
    std::fprintf(stderr, "startupbench-manager: %s\n", error.c_str());
    return 2;
  }
  ManagerSetup setup = ManagerSetup::production();
  setup.settings = std::move(*settings);
  // The path has to come from setup.settings, because the move above has already taken the
  // contents out of settings.
  setup.defaults = std::make_shared<JsonFileDefaults>(QString::fromStdString(setup.settings.defaultsFile()));
  setup.notifier = std::make_shared<DBusNotifier>(setup.settings.bundleId);
  setup.applications = arguments[4];
  setup.runsAsSetup = false;
  // The callback keeps only the address, so the details printed later show the delegate's state at
  // that moment.
  return runManager(std::move(setup), {}, [&delegate](AppDelegate& launched) { delegate = &launched; });
}
