/*
 * Builds the ManagerSetup of the test programs by laying their own arguments and environment
 * variables over the production setup. Each argument it recognises leaves the caller's list, so
 * the rest can go on to the ordinary handling. A settings file is applied first, as the defaults
 * store and the notifier are made from it; the two folders and the setup switch then apply with or
 * without such a file.
 */
#include "main/app/TestBuildSetup.h"

#include <cstdio>

#include "main/platform/seams/Notifier.h"
#include "main/platform/seams/UserDefaults.h"
#include "main/platform/settings/testing/TestSettingsFile.h"

// Takes the first occurrence only: from "--grab a.png x" it returns "a.png" and leaves "x". A name
// in last place has no value, so the result is none and the list stays as it was.
std::optional<QString> takeValue(QStringList& arguments, const QString& name) {
  const qsizetype at = arguments.indexOf(name);
  if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
  const QString value = arguments.at(at + 1);
  arguments.remove(at, 2);
  return value;
}

std::optional<ManagerSetup> testBuildSetup(QStringList& arguments) {
  ManagerSetup setup = ManagerSetup::production();
  std::optional<QString> file = takeValue(arguments, QStringLiteral("--settings"));
  if (!file && qEnvironmentVariableIsSet("TARNWICK_SETTINGS")) file = qEnvironmentVariable("TARNWICK_SETTINGS");
  if (file) {
    std::string error;
    std::optional<AppSettings> settings = readTestSettings(file->toStdString(), &error);
    if (!settings) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(*file), error.c_str());
      return std::nullopt;
    }
    // Moved in before the next two lines, which read the defaults file and the bundle id from
    // setup.settings.
    setup.settings = std::move(*settings);
    setup.defaults = std::make_shared<JsonFileDefaults>(QString::fromStdString(setup.settings.defaultsFile()));
    setup.notifier = std::make_shared<DBusNotifier>(setup.settings.bundleId);
  }
  // A copy started by another (the manager's own update) gets no arguments of the test's: these two
  // also come from the environment it inherits.
  const auto valueOrEnvironment = [&arguments](const QString& name, const char* variable) -> std::optional<QString> {
    // Tried first, so an argument wins over the variable and is taken out of the list.
    if (std::optional<QString> value = takeValue(arguments, name)) return value;
    if (qEnvironmentVariableIsSet(variable)) return qEnvironmentVariable(variable);
    return std::nullopt;
  };
  if (const std::optional<QString> folder =
          valueOrEnvironment(QStringLiteral("--applications"), "TARNWICK_APPLICATIONS"))
    setup.applications = *folder;
  if (const std::optional<QString> place =
          valueOrEnvironment(QStringLiteral("--manager-place"), "TARNWICK_MANAGER_PLACE"))
    setup.managerPlace = *place;
  if (arguments.removeAll(QStringLiteral("--setup")) > 0) setup.runsAsSetup = true;
  return setup;
}
