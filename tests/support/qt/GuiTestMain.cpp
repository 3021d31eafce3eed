// Test main for widgets: an offscreen application unless a display platform is named.
#include <gtest/gtest.h>

#include <QApplication>

#include "OffscreenNotes.h"
#include "TestProgramEnd.h"
#include "main/platform/server/NetworkStart.h"
#include "support/OwnHome.h"

int main(int argc, char** argv) {
  testsupport::UseOwnHome();
  keepOpenSslUntilExit();
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quietOffscreenWindowNotes();
  return endTestProgram(RUN_ALL_TESTS());
}
