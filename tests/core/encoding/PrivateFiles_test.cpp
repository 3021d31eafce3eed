/*
 * Tests making private folders, checking them, and replacing files by writing a temporary one and
 * renaming it. Each test runs in its own fresh folder under /tmp, and its helpers read modes,
 * names and contents straight from the file system. The process umask is varied on purpose, since
 * resulting modes must not depend on it. Cases with a folder of another user need root; one test
 * is skipped without it, another leaves out that part.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding/PrivateFiles.h"
#include "support/OtherUser.h"

namespace brindle {
namespace {

// Gives each test a scratch folder made in SetUp and removed with its contents in TearDown. Paths
// are built below root_, so tests cannot meet each other's files.
class PrivateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X letters in place with the name it chose.
    char pattern[] = "/tmp/privatefiles-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code error;
    // The error_code form does not throw, so a cleanup problem cannot hide the result of the test.
    std::filesystem::remove_all(root_, error);
  }

  std::string Path(const std::string& name) const { return root_ + "/" + name; }

  // Keeps the setuid, setgid and sticky bits beside the permissions. The failure value lies
  // outside 07777 and so can equal no real mode. Links are followed here.
  static unsigned ModeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0xFFFFFFFFu;
    return info.st_mode & 07777;
  }
  static bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static void WritePlain(const std::string& path, const std::string& contents, mode_t mode) {
    // The stream is a temporary, so the file is closed and written out before chmod. The mode is
    // set separately because the umask would trim it at creation.
    std::ofstream(path, std::ios::binary) << contents;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
  }

  std::string root_;
};

// Sets the umask for one scope, so a test can show that modes do not depend on it.
class ScopedUmask {
 public:
  // umask returns the previous mask while setting the new one, which is how the old value is
  // obtained for the destructor. The umask belongs to the whole process, so a guard must not
  // outlive its test.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

TEST_F(PrivateFilesTest, MakesMissingParentsOpenAndTheLastFolderPrivateWhateverTheUmask) {
  // The extremes matter most: under 0 a plain mkdir could leave a folder too open, and under 0777
  // it would leave mode 0, which an ordinary user could not even enter to make the next level.
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0777}}) {
    SCOPED_TRACE(mask);
    const std::string base = Path("m" + std::to_string(mask));
    ASSERT_EQ(::mkdir(base.c_str(), 0750), 0);
    ASSERT_EQ(::chmod(base.c_str(), 0750), 0);
    // Set after the base folder is ready, and undone at the end of each round before the next base
    // is made.
    const ScopedUmask umask(mask);
    EXPECT_TRUE(MakePrivateFolder(base + "/a/b/support"));
    EXPECT_EQ(ModeOf(base), 0750u) << "an existing parent keeps its mode";
    EXPECT_EQ(ModeOf(base + "/a"), 0755u);
    EXPECT_EQ(ModeOf(base + "/a/b"), 0755u);
    EXPECT_EQ(ModeOf(base + "/a/b/support"), 0700u);
  }
}

TEST_F(PrivateFilesTest, RepairsTheModeOfAnExistingOwnFolder) {
  // Covers modes that are too open, one that lacks the owner's write bit, and two with an extra
  // sticky or setgid bit, all of which must become plain 0700.
  for (const mode_t mode : {mode_t{0755}, mode_t{0777}, mode_t{0500}, mode_t{01700}, mode_t{02700}}) {
    SCOPED_TRACE(mode);
    const std::string folder = Path("own");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    EXPECT_TRUE(MakePrivateFolder(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    // Frees the name, since the next round makes the same folder again.
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
  }
}

TEST_F(PrivateFilesTest, LeavesAnotherUsersFolderAsItIs) {
  if (::getuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const std::string folder = Path("theirs");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chown(folder.c_str(), testsupport::kOtherUser, testsupport::kOtherGroup), 0);
  // The call succeeds, yet the mode stays. Root would be able to change it, so the unchanged 0755
  // shows that the owner was checked.
  EXPECT_TRUE(MakePrivateFolder(folder));
  EXPECT_EQ(ModeOf(folder), 0755u);
}

TEST_F(PrivateFilesTest, RefusesAnEmptyPathOrAPlainFileInTheWayAndKeepsTheFilesMode) {
  EXPECT_FALSE(MakePrivateFolder(""));
  const std::string file = Path("file");
  WritePlain(file, "keep", 0640);
  // The file stands first as the last part of the path, then as a parent one and two levels up.
  // None of the attempts may change its mode to that of a folder.
  EXPECT_FALSE(MakePrivateFolder(file));
  EXPECT_FALSE(MakePrivateFolder(file + "/child"));
  EXPECT_FALSE(MakePrivateFolder(file + "/child/grandchild"));
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(Read(file), "keep");
}

TEST_F(PrivateFilesTest, RefusesAPathWithAZeroByte) {
  // The length of 6 counts the zero byte. A system call would stop there and act on "cut", so the
  // path must be refused before one is made; the empty listing proves nothing was created.
  EXPECT_FALSE(MakePrivateFolder(Path("cut") + std::string("\0/more", 6)));
  EXPECT_FALSE(WritePrivateFileAtomically(Path("cut") + std::string("\0.json", 6), "x"));
  EXPECT_TRUE(Names(root_).empty());
}

TEST_F(PrivateFilesTest, WritesAnOwnerOnlyFileAndLeavesNoTemporaryFile) {
  const std::string target = Path("license.json");
  std::string large(3 * 1024 * 1024 + 17, '\0');
  // The pattern repeats every 251 bytes, a prime, so it does not line up with blocks of a power of
  // two, and a lost or doubled block would change the contents.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
  // The order matters: the empty text must shrink the file to nothing, and "last" after the 3 MB
  // text must leave no old tail behind.
  const std::string cases[] = {"first", "", std::string("a\0b\n", 4), large, "last"};
  // With no mask at all, 0600 can come only from the writer itself.
  const ScopedUmask umask(0);
  for (const std::string& contents : cases) {
    SCOPED_TRACE(contents.size());
    ASSERT_TRUE(WritePrivateFileAtomically(target, contents));
    EXPECT_EQ(Read(target), contents);
    EXPECT_EQ(ModeOf(target), 0600u);
    // The target is the sole name left, so the temporary file is gone after each write.
    EXPECT_EQ(Names(root_), std::vector<std::string>{"license.json"});
  }
}

TEST_F(PrivateFilesTest, AFileOthersReadIsWrittenReadableWhateverTheUmask) {
  const std::string target = Path("app.desktop");
  // This mask alone would trim 0644 to 0600 and hide the file from other users.
  const ScopedUmask umask(077);
  ASSERT_TRUE(WriteReadableFileAtomically(target, "[Desktop Entry]\n"));
  EXPECT_EQ(ModeOf(target), 0644u);
  EXPECT_EQ(Read(target), "[Desktop Entry]\n");
}

// A link planted at the name is replaced by the file; what it points to stays as it was.
TEST_F(PrivateFilesTest, ALinkAtTheTargetIsReplacedNeverFollowed) {
  const std::string pointed = Path("elsewhere");
  WritePlain(pointed, "keep", 0644);
  const std::string target = Path("backup.journal");
  ASSERT_EQ(::symlink(pointed.c_str(), target.c_str()), 0);
  ASSERT_TRUE(WritePrivateFileAtomically(target, "new"));
  struct stat info {};
  // lstat looks at the name itself; stat would report a regular file even if the link were still
  // there.
  ASSERT_EQ(::lstat(target.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Read(pointed), "keep");
}

TEST_F(PrivateFilesTest, OnlyARealFolderOfThisUserThatNoOneElseMayUseIsOwnPrivate) {
  // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns a
  // path.
  const auto folder = [&](const std::string& name, mode_t mode) {
    const std::string path = Path(name);
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  };
  const std::string own = folder("own", 0700);
  // Only rights of the group and of others decide: a missing owner write bit or a sticky bit does
  // no harm.
  for (const std::string& path : {own, folder("owner-reads", 0500), folder("sticky", 01700)}) {
    EXPECT_TRUE(IsOwnPrivateFolder(path)) << path;
  }
  const std::string file = Path("file");
  WritePlain(file, "", 0600);
  // The link points to a folder that passes, so its refusal shows that the link itself is judged
  // and not followed.
  ASSERT_EQ(::symlink(own.c_str(), Path("link").c_str()), 0);
  // One bit is enough to fail, as 0701 shows, where others may merely enter.
  const std::string refused[] = {folder("group-reads", 0750),
                                 folder("others-enter", 0701),
                                 folder("others-write", 0703),
                                 Path("link"),
                                 file,
                                 Path("missing"),
                                 "",
                                 Path("cut") + std::string("\0", 1)};
  for (const std::string& path : refused) EXPECT_FALSE(IsOwnPrivateFolder(path)) << path;

  if (::geteuid() == 0) {  // only root can hand a folder to another user
    const std::string theirs = folder("theirs", 0700);
    ASSERT_EQ(::chown(theirs.c_str(), testsupport::kOtherUser, testsupport::kOtherGroup), 0);
    // The mode 0700 alone is not enough; the owner must be this user, even when the caller is
    // root.
    EXPECT_FALSE(IsOwnPrivateFolder(theirs));
  }
}

TEST_F(PrivateFilesTest, ReplacesAnExistingFileByRenameNotInPlace) {
  const std::string target = Path("installs.json");
  WritePlain(target, "old contents", 0644);
  struct stat before {};
  ASSERT_EQ(::stat(target.c_str(), &before), 0);
  ASSERT_TRUE(WritePrivateFileAtomically(target, "new"));
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  // Both files exist side by side until the rename, so their inode numbers must differ. Writing in
  // place would have kept the number, and with it the old 0644.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(ModeOf(target), 0600u);
}

TEST_F(PrivateFilesTest, FailsIntoAMissingFolderAndCreatesNothing) {
  // The writer does not make missing parents; callers need the folder first.
  EXPECT_FALSE(WritePrivateFileAtomically(Path("missing/license.json"), "x"));
  EXPECT_TRUE(Names(root_).empty());
}

TEST_F(PrivateFilesTest, LeavesTheTargetUntouchedWhenTheRenameFails) {
  // A non-empty folder cannot be replaced by a file: the rename fails after the data is written.
  const std::string target = Path("support");
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  WritePlain(target + "/inside", "inner", 0644);
  EXPECT_FALSE(WritePrivateFileAtomically(target, "replacement"));
  // The temporary file must also be removed on this failure path, so the folder is the only name
  // left.
  EXPECT_EQ(Names(root_), std::vector<std::string>{"support"});
  EXPECT_EQ(Names(target), std::vector<std::string>{"inside"});
  EXPECT_EQ(Read(target + "/inside"), "inner");
}

}  // namespace
}  // namespace brindle
