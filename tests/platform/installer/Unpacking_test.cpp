#include "main/platform/installer/Unpacking.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <filesystem>
#include <string>
#include <thread>

#include "main/platform/installer/BundleSignature.h"
#include "main/platform/installer/PrivateTemp.h"
#include "support/RealTrees.h"
#include "support/trees/BuildZips.h"
#include "support/trees/PluginBundles.h"

namespace {

using trees::ZipEntry;
using Kind = ZipEntry::Kind;

ZipEntry File(const QString& name, const QByteArray& data = "data") { return {Kind::file, name, data, {}, 0, -1}; }
ZipEntry Folder(const QString& name) { return {Kind::folder, name, {}, {}, 0, -1}; }
ZipEntry Link(const QString& name, const QString& target) { return {Kind::link, name, {}, target, 0, -1}; }
ZipEntry HardLink(const QString& name, const QString& target) { return {Kind::hardLink, name, {}, target, 0, -1}; }

// Whether every link below the folder that resolves at all resolves inside it.
bool LinksStayInside(const QString& folder) {
  namespace fs = std::filesystem;
  const std::string root = fs::canonical(QFile::encodeName(folder).toStdString()).string() + "/";
  for (const auto& item : fs::recursive_directory_iterator(QFile::encodeName(folder).toStdString())) {
    if (!item.is_symlink()) continue;
    std::error_code unresolved;
    const std::string target = fs::canonical(item.path(), unresolved).string() + "/";
    if (!unresolved && !target.starts_with(root)) return false;
  }
  return true;
}

class Unpacking : public testing::Test {
 protected:
  QString path(const QString& relative) const { return root.path() + "/" + relative; }
  // Unpacks entries written to an archive; whether it worked.
  bool unpack(const std::vector<ZipEntry>& entries, const UnpackLimits& limits = {}) {
    const QString zip = path("build.zip");
    QFile::remove(zip);
    EXPECT_TRUE(trees::WriteZip(zip, entries));
    return UnpackZip(zip, path("work/unpacked"), limits, &why);
  }

  QTemporaryDir root;
  QString why;
};

TEST_F(Unpacking, ASignedBundleUnpacksWholeWithItsModesAndLinks) {
  trees::BundleKey key;
  ASSERT_TRUE(trees::MakeSignedPluginBundle(path("source/Tarnwick.aip"), key));
  ASSERT_TRUE(trees::MakeBuildZip(path("build.zip"), {path("source/Tarnwick.aip")}));
  ASSERT_TRUE(UnpackZip(path("build.zip"), path("unpacked"), {}, &why)) << why.toStdString();
  EXPECT_EQ(BundleSignature::signedTeam(path("unpacked/Tarnwick.aip"), {key.publicKey}), QString(trees::kTestTeam));
  EXPECT_EQ(realtrees::TakeSnapshot(path("unpacked").toStdString()),
            realtrees::TakeSnapshot(path("source").toStdString()));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(path("unpacked")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(Unpacking, RefusesEntriesThatReachOutsideOrAreNoPlainItems) {
  struct Case {
    const char* label;
    std::vector<ZipEntry> entries;
  };
  const std::vector<Case> cases{
      {"parent folder", {File("Tarnwick.aip/ok"), File("../escaped")}},
      {"parent folder inside the name", {File("Tarnwick.aip/../../escaped")}},
      {"absolute name", {File(QDir::cleanPath(QDir::tempPath()) + "/tw-unpack-escaped")}},
      {"backslash", {File("Tarnwick.aip\\..\\escaped")}},
      {"only a slash", {Folder("/")}},
      {"link leaving the tree", {Folder("Tarnwick.aip"), Link("Tarnwick.aip/out", "../../escaped")}},
      {"absolute link", {Link("Tarnwick.aip", "/etc")}},
      {"link with a backslash", {Link("Tarnwick.aip/l", "..\\..\\x")}},
      {"file written through a link",
       {Folder("Tarnwick.aip/real"), Link("Tarnwick.aip/via", "real"), File("Tarnwick.aip/via/f")}},
      {"link leaving once a written link is followed",
       {Folder("Tarnwick.aip"), Link("Tarnwick.aip/here", "."), Link("Tarnwick.aip/out", "here/../..")}},
      {"link leaving through a link written after it",
       {Folder("Tarnwick.aip"), Link("Tarnwick.aip/out", "later/../.."), Link("Tarnwick.aip/later", ".")}},
      {"link into a sibling folder whose name begins with the folder's",
       {Folder("Tarnwick.aip"), Link("Tarnwick.aip/up", ".."), Link("Tarnwick.aip/next", "up/../unpacked-next/f")}},
      {"the same name twice", {File("Tarnwick.aip/f", "one"), File("Tarnwick.aip/f", "two")}},
      {"a link over a folder", {Folder("Tarnwick.aip/d"), Link("Tarnwick.aip/d", "../..")}},
      {"no entries", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(path("work")).removeRecursively();
    QDir().mkpath(path("work/unpacked-next"));
    const auto before = realtrees::TakeSnapshot(root.path().toStdString());
    EXPECT_FALSE(unpack(c.entries));
    EXPECT_FALSE(QFileInfo::exists(path("work/unpacked")));
    auto after = realtrees::TakeSnapshot(root.path().toStdString());
    after.erase("build.zip");
    auto expected = before;
    expected.erase("build.zip");
    EXPECT_EQ(realtrees::Describe(after), realtrees::Describe(expected));
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/tw-unpack-escaped"));
  }
}

// The writer replaces a link by whatever entry comes later under its name, so the check's picture
// of that name would no longer be the disk's: a link "out" through it, which the picture shows
// inside, leads out on disk ("d" a real folder: up from it reaches the unpacking folder's parent).
TEST_F(Unpacking, AnEntryOverAnEarlierLinkNeverLetsALaterLinkOut) {
  const ZipEntry deep = Link("Tarnwick.aip/d", "a/b/c");
  const ZipEntry out = Link("Tarnwick.aip/out", "d/../../..");
  struct Case {
    const char* label;
    ZipEntry first;
    ZipEntry second;
  };
  const std::vector<Case> cases{
      {"link then folder", deep, Folder("Tarnwick.aip/d")},  {"link then file", deep, File("Tarnwick.aip/d")},
      {"link then link", deep, Link("Tarnwick.aip/d", ".")}, {"folder then link", Folder("Tarnwick.aip/d"), deep},
      {"file then link", File("Tarnwick.aip/d"), deep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(path("work")).removeRecursively();
    QDir().mkpath(path("work"));
    const bool unpacked = unpack({Folder("Tarnwick.aip/a/b/c"), c.first, c.second, out});
    if (unpacked) {
      EXPECT_TRUE(LinksStayInside(path("work/unpacked")));
    }
    EXPECT_EQ(QFileInfo::exists(path("work/unpacked")), unpacked);
  }
  // Nor through such a link: the writer refuses that itself.
  QDir(path("work")).removeRecursively();
  QDir().mkpath(path("work"));
  EXPECT_FALSE(unpack({Folder("Tarnwick.aip/a/b/c"), deep, Folder("Tarnwick.aip/d/e")}));
}

// Whatever modes a build carries, nothing unpacked lets its group or others write, nor holds a
// set-id or sticky bit: the owner's bits are the archive's, the others' at most read and search,
// whatever the umask (the signed list of the bundle holds the modes).
TEST_F(Unpacking, ModesKeepTheOwnersBitsAndNeverLetOthersWrite) {
  const auto entry = [](ZipEntry item, unsigned mode) {
    item.mode = mode;
    return item;
  };
  const struct {
    const char* name;
    unsigned mode;
  } items[] = {{"Tarnwick.aip", 0777},          {"Tarnwick.aip/open", 0777},      {"Tarnwick.aip/shared", 02775},
               {"Tarnwick.aip/program", 04777}, {"Tarnwick.aip/notes.txt", 0666}, {"Tarnwick.aip/private", 0600},
               {"Tarnwick.aip/run-only", 0500}, {"Tarnwick.aip/group-only", 0070}};
  const std::vector<ZipEntry> entries = {
      entry(Folder("Tarnwick.aip"), 0777),         entry(Folder("Tarnwick.aip/open"), 0777),
      entry(Folder("Tarnwick.aip/shared"), 02775), entry(File("Tarnwick.aip/program"), 04777),
      entry(File("Tarnwick.aip/notes.txt"), 0666), entry(File("Tarnwick.aip/private"), 0600),
      entry(File("Tarnwick.aip/run-only"), 0500),  entry(File("Tarnwick.aip/group-only"), 0070),
  };
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{0}}) {
    SCOPED_TRACE(mask);
    const mode_t previous = umask(mask);
    RemoveFolderQuietly(path("work/unpacked"));
    QDir().mkpath(path("work"));
    const bool unpacked = unpack(entries);
    umask(previous);
    ASSERT_TRUE(unpacked) << why.toStdString();
    for (const auto& item : items) {
      struct stat info {};
      ASSERT_EQ(lstat(QFile::encodeName(path("work/unpacked/") + item.name).constData(), &info), 0) << item.name;
      EXPECT_EQ(info.st_mode & 07777, item.mode & 0755) << item.name;
    }
  }
}

// The writer learns the umask by setting it; that happens where the unpacking thread has its own,
// so files made meanwhile anywhere else in the program keep the program's umask.
TEST_F(Unpacking, FilesMadeBesideUnpacksKeepTheProgramsUmask) {
  const mode_t previous = umask(022);
  QDir().mkpath(path("busy"));
  const QByteArray busy = QFile::encodeName(path("busy/f"));
  std::atomic<bool> stop = false;
  std::atomic<int> made = 0;
  std::atomic<int> wide = 0;
  std::thread maker([&] {
    while (!stop) {
      const int file = open(busy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (file < 0) continue;
      struct stat info {};
      if (fstat(file, &info) == 0 && (info.st_mode & 022) != 0) ++wide;
      close(file);
      unlink(busy.constData());
      ++made;
    }
  });
  ASSERT_TRUE(trees::WriteZip(path("build.zip"), {Folder("Tarnwick.aip"), File("Tarnwick.aip/f")}));
  bool unpacked = true;
  for (int i = 0; i < 600 && unpacked && wide == 0; ++i) {
    unpacked = UnpackZip(path("build.zip"), path("unpacked"), {}, &why);
    RemoveFolderQuietly(path("unpacked"));
  }
  stop = true;
  maker.join();
  umask(previous);
  EXPECT_TRUE(unpacked) << why.toStdString();
  EXPECT_GT(made, 0);
  EXPECT_EQ(wide, 0) << "of " << made << " files";
}

// Zip has no hard links: an entry written as one arrives as a plain file of its own, never as a
// second name of another file inside or outside the build.
TEST_F(Unpacking, AHardLinkEntryNeverLinksToAnotherFile) {
  QDir().mkpath(path("work"));
  const QString outside = path("outside.txt");
  QFile target(outside);
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write("keep");
  target.close();
  const bool unpacked = unpack({File("Tarnwick.aip/f"), HardLink("Tarnwick.aip/inside", "Tarnwick.aip/f"),
                                HardLink("Tarnwick.aip/outside", outside)});
  for (const QString name : {"inside", "outside"}) {
    struct stat info {};
    if (!unpacked) break;
    ASSERT_EQ(lstat(QFile::encodeName(path("work/unpacked/Tarnwick.aip/") + name).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_nlink, 1u);
  }
  EXPECT_EQ(trees::ReadAll(outside), "keep");
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(outside).constData(), &info), 0);
  EXPECT_EQ(info.st_nlink, 1u);
}

TEST_F(Unpacking, LinksThatStayInsideThroughOtherLinksAreKept) {
  QDir().mkpath(path("work"));
  ASSERT_TRUE(
      unpack({Folder("Tarnwick.aip"), Folder("Tarnwick.aip/Versions/A"), File("Tarnwick.aip/Versions/A/f", "kept"),
              Link("Tarnwick.aip/Versions/Current", "A"), Link("Tarnwick.aip/f", "Versions/Current/f"),
              Link("Tarnwick.aip/self", "."), Link("Tarnwick.aip/Versions/again", "../self/Versions/Current/../A"),
              Link("Tarnwick.aip/top", "..")}))
      << why.toStdString();
  EXPECT_EQ(trees::ReadAll(path("work/unpacked/Tarnwick.aip/f")), "kept");
  EXPECT_EQ(trees::ReadAll(path("work/unpacked/Tarnwick.aip/Versions/again/f")), "kept");
}

// A path passes at most 40 links, as the kernel allows, however the links are ordered in the
// archive; a loop never ends and is refused.
TEST_F(Unpacking, LinksPassAtMostFortyLinksAndNeverALoop) {
  // Links "c0".."c<n-1>", each to the one before, "c0" to a file, and "via" to the last: opening
  // "via" passes n + 1 links.
  const auto chain = [](int links, bool lastFirst) {
    std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), File("Tarnwick.aip/f", "end")};
    std::vector<ZipEntry> chained{Link("Tarnwick.aip/c0", "f")};
    for (int i = 1; i < links; ++i)
      chained.push_back(Link(QString("Tarnwick.aip/c%1").arg(i), QString("c%1").arg(i - 1)));
    chained.push_back(Link("Tarnwick.aip/via", QString("c%1").arg(links - 1)));
    if (lastFirst) std::reverse(chained.begin(), chained.end());
    entries.insert(entries.end(), chained.begin(), chained.end());
    return entries;
  };
  struct Case {
    const char* label;
    std::vector<ZipEntry> entries;
    bool unpacks;
  };
  const std::vector<Case> cases{
      {"40 links", chain(39, false), true},
      {"40 links, the last written first", chain(39, true), true},
      {"42 links", chain(41, false), false},
      {"42 links, the last written first", chain(41, true), false},
      {"a loop of two", {Folder("Tarnwick.aip"), Link("Tarnwick.aip/a", "b"), Link("Tarnwick.aip/b", "a")}, false},
      {"a link through itself", {Folder("Tarnwick.aip"), Link("Tarnwick.aip/a", "a/..")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(path("work")).removeRecursively();
    QDir().mkpath(path("work"));
    EXPECT_EQ(unpack(c.entries), c.unpacks) << why.toStdString();
    if (c.unpacks) {
      EXPECT_EQ(trees::ReadAll(path("work/unpacked/Tarnwick.aip/via")), "end");
    }
    EXPECT_EQ(QFileInfo::exists(path("work/unpacked")), c.unpacks);
  }
}

// Each link's target is walked once: thousands of links through a chain of links with long
// targets unpack at once instead of walking the whole chain again for every link.
TEST_F(Unpacking, ManyLinksThroughALongChainUnpack) {
  // Down 300 folders and back up again.
  const QString detour = QString("d/").repeated(300) + QString("../").repeated(300);
  std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), File("Tarnwick.aip/data", "end"),
                                Folder("Tarnwick.aip/Chain/" + QString("d/").repeated(300)),
                                Link("Tarnwick.aip/Chain/c0", detour + "../data")};
  for (int i = 1; i < 39; ++i)
    entries.push_back(Link(QString("Tarnwick.aip/Chain/c%1").arg(i), detour + QString("c%1").arg(i - 1)));
  for (int i = 0; i < 3000; ++i) entries.push_back(Link(QString("Tarnwick.aip/l%1").arg(i), "Chain/c38"));
  QDir().mkpath(path("work"));
  ASSERT_TRUE(unpack(entries)) << why.toStdString();
  EXPECT_EQ(trees::ReadAll(path("work/unpacked/Tarnwick.aip/l2999")), "end");
  RemoveFolderQuietly(path("work"));  // without following the links, as the temporary folder's removal does
}

// Without the whole of its central directory a zip carries neither links nor modes: it is refused,
// never read entry by entry from the front.
TEST_F(Unpacking, AZipWithItsCentralDirectoryCutIsRefused) {
  const QString zip = path("build.zip");
  ASSERT_TRUE(trees::WriteZip(
      zip, {Folder("Tarnwick.aip"), File("Tarnwick.aip/tool", "#!/bin/sh\n"), Link("Tarnwick.aip/current", "tool")}));
  const QByteArray whole = trees::ReadAll(zip);
  const qsizetype directory = whole.indexOf(QByteArray("PK\x01\x02", 4));
  const qsizetype end = whole.indexOf(QByteArray("PK\x05\x06", 4));
  ASSERT_GT(directory, 0);
  ASSERT_GT(end, directory);
  for (const qsizetype length : {end, directory + 30}) {
    SCOPED_TRACE(length == end ? "without the directory's end record" : "cut inside the directory");
    QFile cut(zip);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write(whole.left(length));
    cut.close();
    EXPECT_FALSE(UnpackZip(zip, path("unpacked"), {}, &why));
    EXPECT_FALSE(QFileInfo::exists(path("unpacked")));
    QDir(path("unpacked")).removeRecursively();
  }
}

// Names are UTF-8 whatever the process locale (a service manager or launcher may start the
// manager under the C locale).
TEST_F(Unpacking, UTF8NamesUnpackUnderTheCLocale) {
  QDir().mkpath(path("work"));
  const std::string previous = setlocale(LC_ALL, nullptr);
  ASSERT_NE(setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const QString resume = QString::fromUtf8("Tarnwick.aip/Resources/r\u00e9sum\u00e9 \u65e5\u672c.txt");
  const bool written =
      trees::WriteZip(path("build.zip"), {Folder("Tarnwick.aip"), File(resume, "fr"),
                                          Link(QString::fromUtf8("Tarnwick.aip/\u00e9t\u00e9"),
                                               QString::fromUtf8("Resources/r\u00e9sum\u00e9 \u65e5\u672c.txt"))});
  setlocale(LC_ALL, "C");
  const bool unpacked = written && UnpackZip(path("build.zip"), path("work/unpacked"), {}, &why);
  setlocale(LC_ALL, previous.c_str());
  ASSERT_TRUE(written);
  ASSERT_TRUE(unpacked) << why.toStdString();
  EXPECT_EQ(trees::ReadAll(path("work/unpacked/") + resume), "fr");
  EXPECT_EQ(trees::ReadAll(path("work/unpacked/Tarnwick.aip/") + QString::fromUtf8("\u00e9t\u00e9")), "fr");
}

TEST_F(Unpacking, StopsAtTheLimitsAndLeavesNothing) {
  const QByteArray zeros(2 * 1024 * 1024, '\0');
  QDir().mkpath(path("work"));
  EXPECT_FALSE(unpack({Folder("Tarnwick.aip"), File("Tarnwick.aip/zeros", zeros)}, {1024 * 1024, 100}));
  EXPECT_TRUE(why.contains("more bytes")) << why.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("work/unpacked")));
  EXPECT_TRUE(unpack({Folder("Tarnwick.aip"), File("Tarnwick.aip/zeros", zeros)}, {2 * 1024 * 1024, 100}))
      << why.toStdString();
  QDir(path("work/unpacked")).removeRecursively();

  std::vector<ZipEntry> many{Folder("Tarnwick.aip")};
  for (int i = 0; i < 9; ++i) many.push_back(File(QString("Tarnwick.aip/f%1").arg(i)));
  EXPECT_TRUE(unpack(many, {1024, 10})) << why.toStdString();
  QDir(path("work/unpacked")).removeRecursively();
  many.push_back(File("Tarnwick.aip/one-too-many"));
  EXPECT_FALSE(unpack(many, {1024, 10}));
  EXPECT_TRUE(why.contains("entries")) << why.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("work/unpacked")));
}

// The unpacking works inside the folder it unpacks into, on a thread of its own: names relative
// to the caller's working folder still mean what they meant, and that folder stays the caller's.
TEST_F(Unpacking, RelativeNamesAreTheCallersAndItsWorkingFolderStays) {
  ASSERT_TRUE(trees::WriteZip(path("build.zip"),
                              {Folder("Tarnwick.aip"), File("Tarnwick.aip/f", "kept"), Link("Tarnwick.aip/l", "f")}));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root.path()));
  const bool unpacked = UnpackZip("build.zip", "unpacked", {}, &why);
  const QString after = QDir::currentPath();
  const bool refused = !UnpackZip("missing.zip", "unpacked-again", {}, &why);
  QDir::setCurrent(previous);
  ASSERT_TRUE(unpacked) << why.toStdString();
  EXPECT_EQ(after, root.path());
  EXPECT_EQ(trees::ReadAll(path("unpacked/Tarnwick.aip/l")), "kept");
  EXPECT_TRUE(refused);
  EXPECT_FALSE(QFileInfo::exists(path("unpacked-again")));
}

TEST_F(Unpacking, AnExistingDestinationIsNeverWrittenInto) {
  QDir().mkpath(path("work/unpacked"));
  EXPECT_FALSE(unpack({File("Tarnwick.aip/f")}));
  EXPECT_TRUE(QFileInfo::exists(path("work/unpacked")));
  EXPECT_FALSE(QFileInfo::exists(path("work/unpacked/Tarnwick.aip")));
}

}  // namespace
