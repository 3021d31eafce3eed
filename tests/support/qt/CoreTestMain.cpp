// Test main for code that needs a Qt event loop but no window.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TestProgramEnd.h"
#include "main/platform/server/NetworkStart.h"
#include "support/OwnHome.h"

int main(int argc, char** argv) {
  testsupport::UseOwnHome();
  keepOpenSslUntilExit();
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return endTestProgram(RUN_ALL_TESTS());
}
