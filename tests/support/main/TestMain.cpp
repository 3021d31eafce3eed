// Test main for code without Qt.
#include <gtest/gtest.h>

#include "support/OwnHome.h"

int main(int argc, char** argv) {
  testsupport::UseOwnHome();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
