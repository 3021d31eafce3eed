// The package database's answer for one path: the owner read from dpkg-query's output, the
// pattern that matches only that path, and one question to the real database.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "main/platform/installer/PackageOwner.h"

namespace {

// The answers are fixed text handed straight to ownerIn, so these cases need no dpkg on the
// computer.
TEST(PackageOwner, TheOwnerOfExactlyThePathIsReadFromTheAnswer) {
  // The space in the last part matters: an answer cut at spaces would lose the end of the path.
  const QString place = "/opt/tarnwick-manager/Tarnwick Manager.app";
  struct Case {
    const char* name;
    std::string output;
    std::optional<std::string> owner;
  };
  // The name ends at the first comma or colon, so "alpha, beta" gives "alpha" and
  // "tarnwick-manager:amd64" loses its architecture. The "/Contents" line begins with the wanted
  // path, so comparing only the beginning would name a wrong owner.
  const Case cases[] = {
      {"one package", "tarnwick-manager: /opt/tarnwick-manager/Tarnwick Manager.app\n", "tarnwick-manager"},
      {"a folder several packages share", "alpha, beta: /opt/tarnwick-manager/Tarnwick Manager.app\n", "alpha"},
      {"a package of one architecture", "tarnwick-manager:amd64: /opt/tarnwick-manager/Tarnwick Manager.app\n",
       "tarnwick-manager"},
      {"a diversion first",
       "diversion by other from: /opt/tarnwick-manager/Tarnwick Manager.app\n"
       "diversion by other to: /opt/x\ntarnwick-manager: /opt/tarnwick-manager/Tarnwick Manager.app\n",
       "tarnwick-manager"},
      {"only another path", "tarnwick-manager: /opt/tarnwick-manager/Tarnwick Manager.app/Contents\n", std::nullopt},
      {"only a diversion", "diversion by other from: /opt/tarnwick-manager/Tarnwick Manager.app\n", std::nullopt},
      {"nothing", "", std::nullopt},
      {"no package name", "Bad Name: /opt/tarnwick-manager/Tarnwick Manager.app\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DpkgPackageOwner::ownerIn(c.output, place), c.owner) << c.name;
}

TEST(PackageOwner, ThePatternMatchesOnlyThePathItself) {
  // The slash at the end has to go, because dpkg lists a folder without one.
  EXPECT_EQ(DpkgPackageOwner::exactPattern("/opt/tarnwick-manager/Tarnwick Manager.app/"),
            "/opt/tarnwick-manager/Tarnwick Manager.app");
  // Without the C++ escapes the expected pattern is /opt/a\*b\?c\[d]\\e: the star, question mark,
  // opening bracket and backslash each gain a backslash, while "]" stays bare, having no open
  // bracket to close.
  EXPECT_EQ(DpkgPackageOwner::exactPattern("/opt/a*b?c[d]\\e"), "/opt/a\\*b\\?c\\[d]\\\\e");
}

TEST(PackageOwner, TheSystemsDatabaseNamesTheOwnerOfItsOwnProgramAndNoneForAFolderOfNoPackage) {
  if (!QFileInfo(DpkgPackageOwner::kDpkgQuery).isExecutable()) GTEST_SKIP() << "no dpkg-query here";
  const std::shared_ptr<PackageOwner> packages = PackageOwner::system();
  // The program asked about belongs to the package "dpkg" itself, so the answer is known wherever
  // the test is not skipped.
  EXPECT_EQ(packages->of(DpkgPackageOwner::kDpkgQuery), "dpkg");
  EXPECT_EQ(packages->of("/opt/no package holds this/Tarnwick Manager.app"), std::nullopt);
  EXPECT_EQ(packages->of("relative/path"), std::nullopt);
}

}  // namespace
