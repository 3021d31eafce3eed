// What the test build's programs (tarnwick-manager-test, the demo's walk) make of the arguments
// only they take:
//   --settings <file>        settings from a JSON file (see TestSettingsFile.h); also the
//                            environment variable TARNWICK_SETTINGS
//   --applications <folder>  where Illustrator installations are looked for; also the
//                            environment variable TARNWICK_APPLICATIONS
//   --manager-place <path>   where the first-run setup puts the manager; also the environment
//                            variable TARNWICK_MANAGER_PLACE
//   --setup                  runs as the first-run setup
#pragma once

#include <QStringList>

#include <optional>

#include "main/state/ManagerSetup.h"

// The production setup with those arguments applied and taken out of `arguments`; none, with the
// reason printed, when the settings file cannot be read.
std::optional<ManagerSetup> testBuildSetup(QStringList& arguments);

// Takes "--name value" out of the arguments; none when absent.
std::optional<QString> takeValue(QStringList& arguments, const QString& name);
