// tarnwick-manager-test: the application for end-to-end runs and the demo. Besides everything the
// production program takes, it reads
//   --settings <file>       settings from a JSON file (see TestSettingsFile.h); also the
//                           environment variable TARNWICK_SETTINGS
//   --applications <folder> where Illustrator installations are looked for
//   --setup                 runs as the first-run setup
//   --grab <png>            once the window shows, draws it into the file and quits (the smoke
//                           test)
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "main/platform/seams/UserDefaults.h"
#include "main/platform/server/NetworkStart.h"
#include "main/platform/seams/Notifier.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/ManagerApplication.h"

namespace {

// Takes "--name value" out of the arguments; none when absent.
std::optional<QString> takeValue(QStringList& arguments, const QString& name) {
  const qsizetype at = arguments.indexOf(name);
  if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
  const QString value = arguments.at(at + 1);
  arguments.remove(at, 2);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  startNetworkLibraries();
  InstalledFonts::chooseBeforeStart();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick Manager"));
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();

  ManagerSetup setup = ManagerSetup::production();
  std::optional<QString> file = takeValue(arguments, QStringLiteral("--settings"));
  if (!file && qEnvironmentVariableIsSet("TARNWICK_SETTINGS")) file = qEnvironmentVariable("TARNWICK_SETTINGS");
  if (file) {
    std::string error;
    std::optional<AppSettings> settings = readTestSettings(file->toStdString(), &error);
    if (!settings) {
      std::fprintf(stderr, "tarnwick-manager-test: %s: %s\n", qPrintable(*file), error.c_str());
      return 2;
    }
    setup.settings = std::move(*settings);
    setup.defaults = std::make_shared<JsonFileDefaults>(QString::fromStdString(setup.settings.defaultsFile()));
    setup.notifier = std::make_shared<DBusNotifier>(setup.settings.bundleId);
  }
  if (const std::optional<QString> folder = takeValue(arguments, QStringLiteral("--applications")))
    setup.applications = *folder;
  if (arguments.removeAll(QStringLiteral("--setup")) > 0) setup.runsAsSetup = true;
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
  return runManager(std::move(setup), arguments, std::move(launched));
}
