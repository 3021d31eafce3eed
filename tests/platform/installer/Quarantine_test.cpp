/*
 * Builds a small bundle on disk, sets extended attributes on its folders and its program, and
 * checks which of them are left after RemoveQuarantine. The attributes are set and read without
 * following links, so each check speaks of the named item itself. A file outside the bundle,
 * reached by a link within, shows whether the removal strays.
 */
#include "main/platform/installer/Quarantine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Linux lets ordinary programs set attributes of their own choosing only under "user.", hence the
// prefix.
constexpr char kMark[] = "user.com.apple.quarantine";

// A size of 0 asks only for the value's length, so even an empty mark counts as present, and -1
// means none could be read.
bool Marked(const QString& path) { return lgetxattr(QFile::encodeName(path).constData(), kMark, nullptr, 0) >= 0; }
bool Mark(const QString& path, const char* name = kMark) {
  return lsetxattr(QFile::encodeName(path).constData(), name, "1", 1, 0) == 0;
}

TEST(Quarantine, TheMarkLeavesTheWholeTreeAndNothingElse) {
  QTemporaryDir root;
  const QString bundle = root.path() + "/Tarnwick.aip";
  ASSERT_TRUE(QDir().mkpath(bundle + "/Contents/MacOS"));
  QFile file(bundle + "/Contents/MacOS/Tarnwick");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString outside = root.path() + "/outside";
  QFile other(outside);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  // Read from Contents, the first ".." is the bundle and the second is the root, so the link does
  // reach the outside file.
  ASSERT_EQ(symlink("../../outside", QFile::encodeName(bundle + "/Contents/link").constData()), 0);
  // This first mark doubles as the probe for attribute support; after it, a mark that fails is an
  // error.
  if (!Mark(bundle)) GTEST_SKIP() << "this file system keeps no user attributes";
  ASSERT_TRUE(Mark(bundle + "/Contents/MacOS"));
  ASSERT_TRUE(Mark(bundle + "/Contents/MacOS/Tarnwick"));
  ASSERT_TRUE(Mark(bundle + "/Contents/MacOS/Tarnwick", "user.other"));
  ASSERT_TRUE(Mark(outside));

  RemoveQuarantine(bundle);
  EXPECT_FALSE(Marked(bundle));
  EXPECT_FALSE(Marked(bundle + "/Contents/MacOS"));
  EXPECT_FALSE(Marked(bundle + "/Contents/MacOS/Tarnwick"));
  EXPECT_GE(lgetxattr(QFile::encodeName(bundle + "/Contents/MacOS/Tarnwick").constData(), "user.other", nullptr, 0), 0);
  EXPECT_TRUE(Marked(outside));  // a link's target outside is not touched

  RemoveQuarantine(root.path() + "/missing");  // nothing to do, nothing reported
}

}  // namespace
