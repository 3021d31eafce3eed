#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/install/InstallPlan.h"
#include "core/install/InstallRunner.h"
#include "core/install/PluginBundles.h"
#include "facade/PosixInstallFileSystem.h"
#include "support/RealTrees.h"

namespace brindle {
namespace {

using realtrees::Snapshot;
using realtrees::TakeSnapshot;

class PosixInstallFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    umask(022);  // the folder modes below assume it
    ASSERT_TRUE(root_.ok());
    realtrees::MakeBundle(root_ / "a/Tarnwick.aip", "old");
    realtrees::WriteFile(root_ / "b/file", "in b");
    ASSERT_EQ(symlink((root_ / "b").c_str(), (root_ / "link-to-b").c_str()), 0);
    ASSERT_EQ(symlink((root_ / "missing").c_str(), (root_ / "dangling").c_str()), 0);
  }

  // The other root was made and lies on another file system than root_.
  bool OnAnotherFileSystem(const realtrees::TempRoot& other) const {
    struct stat here {
    }, there{};
    return other.ok() && stat(root_.path().c_str(), &here) == 0 && stat(other.path().c_str(), &there) == 0 &&
           here.st_dev != there.st_dev;
  }

  realtrees::TempRoot root_;
  PosixInstallFileSystem fs_;
};

TEST_F(PosixInstallFileSystemTest, ExistsSeesLinksThemselves) {
  EXPECT_TRUE(fs_.Exists(root_ / "a/Tarnwick.aip"));
  EXPECT_TRUE(fs_.Exists(root_ / "dangling"));
  EXPECT_FALSE(fs_.Exists(root_ / "missing"));
  EXPECT_FALSE(fs_.Exists(""));
  EXPECT_FALSE(fs_.Exists(root_ / std::string("a\0/x", 4)));
}

TEST_F(PosixInstallFileSystemTest, MakeFoldersMakesParentsAndStopsAtAFile) {
  EXPECT_TRUE(fs_.MakeFolders(root_ / "new/one/two"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "new/one/two"));
  EXPECT_TRUE(fs_.MakeFolders(root_ / "new/one/two"));
  EXPECT_TRUE(fs_.MakeFolders(root_ / "link-to-b"));
  EXPECT_FALSE(fs_.MakeFolders(root_ / "b/file"));
  EXPECT_FALSE(fs_.MakeFolders(root_ / "b/file/sub"));
}

TEST_F(PosixInstallFileSystemTest, MoveNeverReplacesWhatStandsAtTheTarget) {
  const Snapshot before = TakeSnapshot(root_.path());
  for (const char* taken : {"b", "b/file", "link-to-b", "dangling"}) {
    SCOPED_TRACE(taken);
    EXPECT_FALSE(fs_.Move(root_ / "a/Tarnwick.aip", root_ / taken));
  }
  // An empty folder would be replaced by a plain rename.
  ASSERT_TRUE(fs_.MakeFolders(root_ / "empty"));
  EXPECT_FALSE(fs_.Move(root_ / "a/Tarnwick.aip", root_ / "empty"));
  EXPECT_FALSE(fs_.Move(root_ / "missing", root_ / "elsewhere"));
  std::filesystem::remove(root_ / "empty");
  EXPECT_EQ(TakeSnapshot(root_.path()), before);

  const Snapshot bundle = realtrees::Below(before, "a/Tarnwick.aip");
  EXPECT_TRUE(fs_.Move(root_ / "a/Tarnwick.aip", root_ / "b/Tarnwick.aip"));
  EXPECT_FALSE(fs_.Exists(root_ / "a/Tarnwick.aip"));
  EXPECT_EQ(realtrees::Below(TakeSnapshot(root_.path()), "b/Tarnwick.aip"), bundle);
}

TEST_F(PosixInstallFileSystemTest, MoveAcrossFileSystemsCopiesThenRemoves) {
  realtrees::TempRoot other("/dev/shm");
  if (!OnAnotherFileSystem(other)) GTEST_SKIP() << "no second file system at /dev/shm";
  const Snapshot bundle = realtrees::Below(TakeSnapshot(root_.path()), "a/Tarnwick.aip");
  realtrees::WriteFile(other / "taken", "keep");
  EXPECT_FALSE(fs_.Move(root_ / "a/Tarnwick.aip", other / "taken"));
  EXPECT_EQ(realtrees::Below(TakeSnapshot(other.path()), "taken"), (Snapshot{{"", "f 644 keep"}}));

  ASSERT_TRUE(fs_.Move(root_ / "a/Tarnwick.aip", other / "Tarnwick.aip"));
  EXPECT_FALSE(fs_.Exists(root_ / "a/Tarnwick.aip"));
  EXPECT_EQ(realtrees::Below(TakeSnapshot(other.path()), "Tarnwick.aip"), bundle);
}

// Removal gives up part way below `under`: one file goes, then it fails, as when a folder of
// the bundle cannot be written.
class RemovalStopsPartWay : public PosixInstallFileSystem {
 public:
  explicit RemovalStopsPartWay(std::string under) : under_(std::move(under)) {}
  bool Remove(const std::string& path) override {
    if (!path.starts_with(under_ + "/") || !std::filesystem::is_directory(path)) {
      return PosixInstallFileSystem::Remove(path);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (!entry.is_regular_file()) continue;
      std::filesystem::remove(entry.path());
      break;
    }
    return false;
  }

 private:
  std::string under_;
};

// Every item under the folder whose name is a plug-in bundle name.
std::vector<std::string> BundlesBelow(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (IsTarnwickBundleName(entry.path().filename().string())) found.push_back(entry.path().string());
  }
  return found;
}

TEST_F(PosixInstallFileSystemTest, AMoveAcrossFileSystemsWhoseRemovalStopsLeavesNoDamagedOriginal) {
  realtrees::TempRoot other("/dev/shm");
  if (!OnAnotherFileSystem(other)) GTEST_SKIP() << "no second file system at /dev/shm";
  const Snapshot bundle = realtrees::Below(TakeSnapshot(root_.path()), "a/Tarnwick.aip");
  RemovalStopsPartWay fs(root_ / "a");
  // The data is at the destination, whole; nothing that looks like the bundle is left behind.
  ASSERT_TRUE(fs.Move(root_ / "a/Tarnwick.aip", other / "Tarnwick.aip"));
  EXPECT_EQ(realtrees::Below(TakeSnapshot(other.path()), "Tarnwick.aip"), bundle);
  EXPECT_EQ(BundlesBelow(root_ / "a"), std::vector<std::string>{});
  EXPECT_EQ(BundlesBelow(other.path()), std::vector<std::string>{other / "Tarnwick.aip"});

  // So an install that fails later is really put back.
  RemovalStopsPartWay inB(root_ / "b");
  const InstallPlan plan = PlanInstall(root_ / "missing/Tarnwick.aip", root_ / "a", {root_ / "b/Tarnwick.aip"},
                                       other / "Tarnwick/Backup/Ai");
  realtrees::MakeBundle(root_ / "b/Tarnwick.aip", "old");
  const Snapshot old = realtrees::Below(TakeSnapshot(root_.path()), "b/Tarnwick.aip");
  const InstallRunResult result = RunInstallPlan(plan, inB);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.restored);
  EXPECT_EQ(realtrees::Below(TakeSnapshot(root_.path()), "b/Tarnwick.aip"), old);
  EXPECT_EQ(BundlesBelow(other / "Tarnwick"), std::vector<std::string>{});
}

TEST_F(PosixInstallFileSystemTest, CopyKeepsModesAndLinksAndNeverReplaces) {
  const Snapshot bundle = realtrees::Below(TakeSnapshot(root_.path()), "a/Tarnwick.aip");
  ASSERT_TRUE(fs_.Copy(root_ / "a/Tarnwick.aip", root_ / "b/.Tarnwick.aip.part"));
  const Snapshot after = TakeSnapshot(root_.path());
  EXPECT_EQ(realtrees::Below(after, "b/.Tarnwick.aip.part"), bundle);
  EXPECT_EQ(realtrees::Below(after, "a/Tarnwick.aip"), bundle);

  for (const char* taken : {"b", "b/file", "dangling"}) {
    SCOPED_TRACE(taken);
    EXPECT_FALSE(fs_.Copy(root_ / "a/Tarnwick.aip", root_ / taken));
  }
  EXPECT_FALSE(fs_.Copy(root_ / "missing", root_ / "b/copy"));
  EXPECT_EQ(TakeSnapshot(root_.path()), after);
}

TEST_F(PosixInstallFileSystemTest, RemoveTakesLinksNotWhatTheyPointTo) {
  realtrees::WriteFile(root_ / "a/Tarnwick.aip/Contents/deep/x", "x");
  ASSERT_EQ(symlink((root_ / "b").c_str(), (root_ / "a/Tarnwick.aip/Contents/deep/to-b").c_str()), 0);
  EXPECT_TRUE(fs_.Remove(root_ / "link-to-b/"));
  EXPECT_TRUE(fs_.Remove(root_ / "dangling"));
  EXPECT_TRUE(fs_.Remove(root_ / "a/Tarnwick.aip"));
  EXPECT_TRUE(fs_.Remove(root_ / "missing"));
  EXPECT_TRUE(fs_.Remove(root_ / "b/file/below-a-file"));

  const Snapshot left = TakeSnapshot(root_.path());
  EXPECT_EQ(left, (Snapshot{{"a", "d 755"}, {"b", "d 755"}, {"b/file", "f 644 in b"}})) << realtrees::Describe(left);
}

// A mount made for one test, taken off again when it ends.
class Mounted {
 public:
  Mounted(const std::string& source, const std::string& at, const char* type, unsigned long flags,
          const std::string& options = "")
      : at_(at),
        ok_(mount(source.c_str(), at.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) == 0) {}
  ~Mounted() {
    if (ok_) umount2(at_.c_str(), MNT_DETACH);
  }
  Mounted(const Mounted&) = delete;
  Mounted& operator=(const Mounted&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string at_;
  bool ok_;
};

// An overlay gives each file the device of the layer it comes from, not its folder's: the removal
// still takes every file, from either layer.
TEST_F(PosixInstallFileSystemTest, RemoveGoesThroughAnOverlaysFilesOfEitherLayer) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting an overlay needs root";
  realtrees::TempRoot lowerRoot("/dev/shm");  // another file system than the upper layer's
  if (!OnAnotherFileSystem(lowerRoot)) GTEST_SKIP() << "no second file system at /dev/shm";
  realtrees::MakeBundle(lowerRoot / "lower/Tarnwick.aip", "old");
  for (const char* folder : {"upper", "work", "merged"}) std::filesystem::create_directories(root_ / folder);
  const Mounted overlay("overlay", root_ / "merged", "overlay", 0,
                        "lowerdir=" + (lowerRoot / "lower") + ",upperdir=" + (root_ / "upper") +
                            ",workdir=" + (root_ / "work") + ",xino=off");
  if (!overlay.ok()) GTEST_SKIP() << "no overlay can be mounted here";
  realtrees::WriteFile(root_ / "merged/Tarnwick.aip/Contents/new-file", "upper layer");
  realtrees::WriteFile(root_ / "merged/Tarnwick.aip/Contents/Resources/label.txt", "changed");

  EXPECT_TRUE(fs_.Remove(root_ / "merged/Tarnwick.aip"));
  EXPECT_FALSE(fs_.Exists(root_ / "merged/Tarnwick.aip"));
}

// A folder mounted inside the tree (a bind mount keeps the device number) is never entered.
TEST_F(PosixInstallFileSystemTest, RemoveStopsAtAMountInsideTheTree) {
  if (geteuid() != 0) GTEST_SKIP() << "a bind mount needs root";
  std::filesystem::create_directories(root_ / "a/Tarnwick.aip/Contents/mounted");
  const Mounted bind(root_ / "b", root_ / "a/Tarnwick.aip/Contents/mounted", nullptr, MS_BIND);
  if (!bind.ok()) GTEST_SKIP() << "no bind mount can be made here";

  EXPECT_FALSE(fs_.Remove(root_ / "a/Tarnwick.aip"));
  EXPECT_TRUE(fs_.Exists(root_ / "a/Tarnwick.aip/Contents/mounted/file"));
  EXPECT_EQ(realtrees::Below(TakeSnapshot(root_.path()), "b"), (Snapshot{{"", "d 755"}, {"file", "f 644 in b"}}));
}

TEST_F(PosixInstallFileSystemTest, RemoveRefusesDotNamesAndBadPaths) {
  const Snapshot before = TakeSnapshot(root_.path());
  EXPECT_FALSE(fs_.Remove(root_ / "a/Tarnwick.aip/.."));
  EXPECT_FALSE(fs_.Remove(root_ / "a/."));
  EXPECT_FALSE(fs_.Remove(""));
  EXPECT_FALSE(fs_.Remove(root_ / std::string("a\0", 2)));
  EXPECT_EQ(TakeSnapshot(root_.path()), before);
}

}  // namespace
}  // namespace brindle
