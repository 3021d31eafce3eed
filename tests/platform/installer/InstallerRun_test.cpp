#include "main/platform/installer/Installer.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallerRun, GivesTheToolsExitStatusWithArgumentsPassedAsTheyAre) {
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "exit 3"}), 3);
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "exit 0"}), 0);
  // One argument with blanks and quotes stays one argument; no shell reads it.
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "test \"$0\" = \"a 'b' \\$HOME;\"", "a 'b' $HOME;"}), 0);
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "test $# -eq 0"}), 0);
  // Output goes nowhere: a closed standard output would make the tool fail.
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "echo out && echo err >&2"}), 0);
}

TEST(InstallerRun, AToolThatCannotStartOrDoesNotExitNormallyGivesMinusOne) {
  EXPECT_EQ(Installer::run("/nonexistent/tool", {}), -1);
  EXPECT_EQ(Installer::run("/bin/sh", {"-c", "kill -9 $$"}), -1);
}

}  // namespace
