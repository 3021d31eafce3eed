// The test build's own arguments: each reaches the setup and leaves the other arguments as they
// were, none leaves production's choices, and a settings file that cannot be read stops the start.
#include <gtest/gtest.h>

#include "main/app/TestBuildSetup.h"
#include "support/ScopedEnvironment.h"

namespace {

TEST(TestBuildSetup, TakesItsArgumentsIntoTheSetupAndLeavesTheRest) {
  testsupport::ScopedEnvironment environment;
  environment.unset("TARNWICK_SETTINGS");
  const QString place = "/demo/home/Applications/Tarnwick Manager.app";
  QStringList arguments{"--applications", "/demo/Applications",   "--appearance", "dark", "--manager-place", place,
                        "--setup",        "tarnwick-manager:open"};
  const std::optional<ManagerSetup> setup = testBuildSetup(arguments);

  ASSERT_TRUE(setup.has_value());
  EXPECT_EQ(setup->applications, "/demo/Applications");
  EXPECT_EQ(setup->managerPlace, place);
  EXPECT_EQ(setup->runsAsSetup, std::optional<bool>(true));
  EXPECT_EQ(arguments, (QStringList{"--appearance", "dark", "tarnwick-manager:open"}));
}

TEST(TestBuildSetup, WithoutThemTheSetupIsProductions) {
  testsupport::ScopedEnvironment environment;
  environment.unset("TARNWICK_SETTINGS");
  QStringList arguments{"--appearance", "light"};
  const std::optional<ManagerSetup> setup = testBuildSetup(arguments);

  ASSERT_TRUE(setup.has_value());
  const ManagerSetup production = ManagerSetup::production();
  EXPECT_EQ(setup->applications, production.applications);
  EXPECT_EQ(setup->managerPlace, production.managerPlace);  // the installer's own place
  EXPECT_EQ(setup->runsAsSetup, std::nullopt);              // decided from where the program runs
  EXPECT_EQ(setup->settings.server, production.settings.server);
  EXPECT_EQ(arguments, (QStringList{"--appearance", "light"}));
}

TEST(TestBuildSetup, ASettingsFileThatCannotBeReadStopsTheStart) {
  testsupport::ScopedEnvironment environment;
  for (const bool fromEnvironment : {false, true}) {
    SCOPED_TRACE(fromEnvironment ? "TARNWICK_SETTINGS" : "--settings");
    QStringList arguments;
    if (fromEnvironment) {
      environment.set("TARNWICK_SETTINGS", "/nonexistent/settings.json");
    } else {
      environment.unset("TARNWICK_SETTINGS");
      arguments = {"--settings", "/nonexistent/settings.json"};
    }
    EXPECT_FALSE(testBuildSetup(arguments).has_value());
  }
}

}  // namespace
