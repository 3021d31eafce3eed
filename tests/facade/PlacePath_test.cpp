#include "facade/PlacePath.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/RealTrees.h"

namespace {

// A tree with links, the way a system may lay out its folders:
//   A/Ai.app, A/link -> B/deep    (a ".." after the link names A's item, not B's)
//   B/Ai.app, B/deep/
//   var-opt/tarnwick/, opt -> var-opt    (a linked /opt)
//   A/item-link -> B/Ai.app       (a link standing at the last name)
class PlacePath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.ok());
    char real[PATH_MAX];
    ASSERT_NE(::realpath(root_.path().c_str(), real), nullptr);
    base_ = real;
    for (const char* folder : {"A", "A/Ai.app", "B", "B/Ai.app", "B/deep", "var-opt", "var-opt/tarnwick"}) {
      ASSERT_EQ(::mkdir((base_ + "/" + folder).c_str(), 0755), 0) << folder;
    }
    ASSERT_EQ(::symlink((base_ + "/B/deep").c_str(), (base_ + "/A/link").c_str()), 0);
    ASSERT_EQ(::symlink("var-opt", (base_ + "/opt").c_str()), 0);
    ASSERT_EQ(::symlink((base_ + "/B/Ai.app").c_str(), (base_ + "/A/item-link").c_str()), 0);
  }

  realtrees::TempRoot root_;
  std::string base_;
};

TEST_F(PlacePath, StandardisesFirstThenResolvesLinks) {
  const struct {
    std::string in;
    std::string place;  // TWPlaceOf
    std::string entry;  // TWEntryPlaceOf
  } cases[] = {
      {"/A/link/../Ai.app", "/A/Ai.app", "/A/Ai.app"},
      {"/A/link/x.app", "/B/deep/x.app", "/B/deep/x.app"},
      {"/A/link", "/B/deep", "/A/link"},
      {"/A/item-link", "/B/Ai.app", "/A/item-link"},
      {"//A/./Ai.app/", "/A/Ai.app", "/A/Ai.app"},
      {"/opt/tarnwick/Tarnwick Manager.app", "/var-opt/tarnwick/Tarnwick Manager.app",
       "/var-opt/tarnwick/Tarnwick Manager.app"},
      {"/opt/missing/deeper/../x", "/var-opt/missing/x", "/var-opt/missing/x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TWPlaceOf(base_ + c.in), base_ + c.place) << c.in;
    EXPECT_EQ(TWEntryPlaceOf(base_ + c.in), base_ + c.entry) << c.in;
  }
}

TEST_F(PlacePath, TheRootEmptyAndRelativePaths) {
  for (const char* root : {"/", "//", "/..", "/./.."}) {
    EXPECT_EQ(TWPlaceOf(root), "/") << root;
    EXPECT_EQ(TWEntryPlaceOf(root), "/") << root;
  }
  EXPECT_EQ(TWPlaceOf(""), "");
  EXPECT_EQ(TWEntryPlaceOf(""), "");
  // A relative path names a place from the working folder; what acts on a path takes only a
  // whole one, so the entry form leaves it for the caller to refuse.
  const std::string working = base_ + "/A";
  char previous[PATH_MAX];
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(::chdir(working.c_str()), 0);
  const std::string place = TWPlaceOf("link/../Ai.app");
  ASSERT_EQ(::chdir(previous), 0);
  EXPECT_EQ(place, base_ + "/A/Ai.app");
  EXPECT_EQ(TWEntryPlaceOf("relative//x/"), "relative//x/");
}

}  // namespace
