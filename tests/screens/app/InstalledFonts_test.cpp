// Fonts from installed files only: the manager's own fontconfig file while Qt reads the font list,
// never in place of one the user chose, and gone from the environment its programs pass on.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "main/screens/app/InstalledFonts.h"
#include "support/ScopedEnvironment.h"

namespace {

TEST(InstalledFonts, WebFontsAreLeftOutWhileQtReadsTheListAndTheEnvironmentIsPutBack) {
  QTemporaryDir runtime;
  testsupport::ScopedEnvironment environment;
  environment.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).toStdString()).unset("FONTCONFIG_FILE");
  InstalledFonts::chooseBeforeStart();
  const QString chosen = qEnvironmentVariable("FONTCONFIG_FILE");
  ASSERT_TRUE(chosen.startsWith(runtime.path())) << chosen.toStdString();
  QFile file(chosen);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("/etc/fonts/fonts.conf"));
  EXPECT_TRUE(text.contains("<glob>*.woff2</glob>"));
  InstalledFonts::readInBackground();
  InstalledFonts::restoreEnvironment();
  EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
}

TEST(InstalledFonts, AFontconfigFileTheUserSetOrNoRuntimeFolderChangesNothing) {
  testsupport::ScopedEnvironment environment;
  environment.set("FONTCONFIG_FILE", "/home/someone/fonts.conf");
  InstalledFonts::chooseBeforeStart();
  InstalledFonts::restoreEnvironment();
  EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), "/home/someone/fonts.conf");

  environment.unset("FONTCONFIG_FILE").set("XDG_RUNTIME_DIR", "/nonexistent/runtime");
  InstalledFonts::chooseBeforeStart();
  EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
}

}  // namespace
