#include <gtest/gtest.h>

#include "BuildSettings.h"

TEST(BuildSettings, PlatformWordIsSet) { EXPECT_STREQ(TW_SETTING_PLATFORM, "mac"); }
