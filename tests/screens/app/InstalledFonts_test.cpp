// Fonts from installed files only: the manager's own fontconfig file while Qt reads the font list,
// never in place of one the user chose, and gone from the environment its programs pass on.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "main/screens/app/InstalledFonts.h"

namespace {

struct Environment {
  bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  ~Environment() {
    if (hadRuntime) qputenv("XDG_RUNTIME_DIR", runtime);
    else qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("FONTCONFIG_FILE");
  }
};

TEST(InstalledFonts, WebFontsAreLeftOutWhileQtReadsTheListAndTheEnvironmentIsPutBack) {
  Environment kept;
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  qunsetenv("FONTCONFIG_FILE");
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
  Environment kept;
  qputenv("FONTCONFIG_FILE", "/home/someone/fonts.conf");
  InstalledFonts::chooseBeforeStart();
  InstalledFonts::restoreEnvironment();
  EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), "/home/someone/fonts.conf");

  qunsetenv("FONTCONFIG_FILE");
  qputenv("XDG_RUNTIME_DIR", "/nonexistent/runtime");
  InstalledFonts::chooseBeforeStart();
  EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
}

}  // namespace
