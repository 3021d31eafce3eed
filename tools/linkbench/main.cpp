// linkbench: unpacking builds against bsdtar -xf of the same archives in the same run, and what the
// unpacking's link check costs on archives made against it. Kinds:
//   bundle  links as a bundle has them, a quarter each: to a file, through an earlier link, to a
//           file beside an earlier link, and through a link that comes later in the archive;
//           against bsdtar, and the check alone on the same entries in memory;
//   chain   a chain of 40 links (the most a path may pass) with long targets, and every other
//           link through the whole chain; as bundle;
//   files   500 MB in 20,000 files (with --short 100 MB in 4,000), against bsdtar: which goes
//           first turns from run to run, and the ratio is the median of each run's pair (goal:
//           at most 1.1);
//   long    100,000 links with 4 KB targets, deflated (a 16 MB archive): the unpacking's peak
//           memory (goal: under 200 MB);
//   names   99,990 files in one folder, their names chosen to collide in the standard library's
//           string hash, against as many random names of the same length (goal: at most 2x).
// The check's cost should grow with the number of links, never with its square, nor with what
// the names are.
//
//   linkbench [--kind K]... [--runs N] [--short] [count...]
//   (every kind, 3 runs, bundle and chain at 10000 and 100000; --short: a run each, smaller sizes)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zlib.h>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main/platform/installer/LinkCheck.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/installer/Unpacking.h"
#include "support/trees/BuildZips.h"

namespace {

using trees::ZipEntry;

constexpr int kChain = 40;
// Down 300 folders and back up again: a long target that leads where its end says.
const QString kDetour = QString("d/").repeated(300) + QString("../").repeated(300);

ZipEntry Folder(const QString& name) { return {ZipEntry::Kind::folder, name, {}, {}, 0, -1}; }
ZipEntry File(const QString& name, const QByteArray& data) { return {ZipEntry::Kind::file, name, data, {}, 0, -1}; }
ZipEntry Link(const QString& name, const QString& target) { return {ZipEntry::Kind::link, name, {}, target, 0, -1}; }

// `count` entries in all.
std::vector<ZipEntry> Build(const std::string& kind, int count) {
  std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), Folder("Tarnwick.aip/Contents"),
                                Folder("Tarnwick.aip/Contents/Links"), File("Tarnwick.aip/Contents/data", "data")};
  const auto link = [](int i) { return QString("Tarnwick.aip/Contents/Links/l%1").arg(i); };
  if (kind == "bundle") {
    for (int i = 0; i + 4 < count; ++i) {
      QString target = "../data";
      if (i % 4 == 1) target = QString("l%1").arg(i / 2);
      if (i % 4 == 2) target = QString("l%1/../data").arg(i - 2);
      if (i % 4 == 3 && i + 5 < count) target = QString("l%1").arg(i + 1);
      entries.push_back(Link(link(i), target));
    }
    return entries;
  }
  entries.push_back(Folder("Tarnwick.aip/Contents/Chain/" + QString("d/").repeated(300)));
  for (int i = 0; i < kChain; ++i) {
    const QString next = i == 0 ? "../data" : QString("c%1").arg(i - 1);
    entries.push_back(Link(QString("Tarnwick.aip/Contents/Chain/c%1").arg(i), kDetour + next));
  }
  for (int i = kChain + 5; i < count; ++i) entries.push_back(Link(link(i), QString("../Chain/c%1").arg(kChain - 1)));
  return entries;
}

double Seconds(const std::function<bool()>& run) {
  QElapsedTimer timer;
  timer.start();
  if (!run()) {
    std::fprintf(stderr, "linkbench: a run failed\n");
    std::exit(1);
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The link check alone over the entries, as the unpacking feeds it; whether every link stays inside.
bool CheckLinks(const std::vector<ZipEntry>& entries, std::size_t rootLength) {
  LinkCheck check(rootLength);
  std::map<std::string, std::string> targets;
  for (const ZipEntry& entry : entries) {
    std::vector<std::string> parts;
    for (const QString& part : entry.name.split('/', Qt::SkipEmptyParts)) parts.push_back(part.toStdString());
    if (entry.kind != ZipEntry::Kind::link) {
      if (!check.addItem(parts, entry.kind == ZipEntry::Kind::folder)) return false;
      continue;
    }
    if (!check.addLink(parts, entry.target.toStdString())) return false;
    targets[entry.name.toStdString()] = entry.target.toStdString();
  }
  return !check.leavingLink([&](const std::string& path) { return std::optional<std::string>(targets.at(path)); });
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool Bsdtar(const QString& zip, const QString& folder) {
  QDir().mkpath(folder);
  QStringList arguments{"-xf", zip, "-C", folder};
  // As it unpacks for a user: run as root it would also give every file the archive's owner.
  if (geteuid() == 0) arguments << "--no-same-owner";
  QProcess process;
  process.start("/usr/bin/bsdtar", arguments);
  return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool Unpack(const QString& zip, const QString& folder) {
  QString why;
  const bool unpacked = UnpackZip(zip, folder, {}, &why);
  if (!unpacked) std::fprintf(stderr, "linkbench: %s\n", qPrintable(why));
  return unpacked;
}

// A field of the process's status in kB ("VmHWM", "VmRSS").
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(std::string(field) + ":", 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
  }
  return -1;
}

// A zip of `count` links "<prefix><n>" to `target`, deflated, as libarchive never writes them (it
// stores a link's target as it is), in zip64 form for more than 65,535 entries.
bool WriteDeflatedLinks(const QString& zipPath, const std::string& prefix, int count, const std::string& target) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  std::string packed(deflateBound(&stream, target.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(target.data()));
  stream.avail_in = static_cast<uInt>(target.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const bool deflated = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (!deflated) return false;
  const std::uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(target.data()), static_cast<uInt>(target.size()));
  std::string zip, directory;
  const auto put = [](std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  for (int n = 0; n < count; ++n) {
    const std::string name = prefix + std::to_string(n);
    const std::uint64_t offset = zip.size();
    for (std::string* out : {&zip, &directory}) {
      const bool central = out == &directory;
      put(*out, central ? 0x02014b50 : 0x04034b50, 4);
      if (central) put(*out, 0x0314, 2);  // made on Unix
      put(*out, 20, 2);
      put(*out, 0x0800, 2);  // UTF-8 names
      put(*out, 8, 2);       // deflated
      put(*out, 0, 4);       // time and date
      put(*out, crc, 4);
      put(*out, packed.size(), 4);
      put(*out, target.size(), 4);
      put(*out, name.size(), 2);
      put(*out, 0, 2);
      if (central) {
        put(*out, 0, 2 + 2 + 2);
        put(*out, std::uint64_t{0120777} << 16, 4);
        put(*out, offset, 4);
      }
      *out += name;
      if (!central) zip += packed;
    }
  }
  const std::uint64_t start = zip.size();
  zip += directory;
  const std::uint64_t end64 = zip.size();
  put(zip, 0x06064b50, 4);
  put(zip, 44, 8);
  put(zip, 45, 2);
  put(zip, 45, 2);
  put(zip, 0, 8);
  put(zip, count, 8);
  put(zip, count, 8);
  put(zip, directory.size(), 8);
  put(zip, start, 8);
  put(zip, 0x07064b50, 4);
  put(zip, 0, 4);
  put(zip, end64, 8);
  put(zip, 1, 4);
  put(zip, 0x06054b50, 4);
  put(zip, 0, 4);
  put(zip, 0xffff, 2);
  put(zip, 0xffff, 2);
  put(zip, directory.size(), 4);
  put(zip, start, 4);
  put(zip, 0, 2);
  QFile file(zipPath);
  return file.open(QIODevice::WriteOnly) &&
         file.write(zip.data(), static_cast<qint64>(zip.size())) == static_cast<qint64>(zip.size());
}

// Unpacks links with long targets; prints the peak memory the unpacking took.
bool LongTargets(const QString& root, int count) {
  const QString zip = root + "/long.zip";
  // Down 800 folders the tree does not hold and back up: 4 KB that lead where they started.
  std::string target;
  for (int i = 0; i < 800; ++i) target += "a/";
  for (int i = 0; i < 800; ++i) target += "../";
  target += "data";
  if (!WriteDeflatedLinks(zip, "Tarnwick.aip/l", count, target)) return false;
  const QString folder = root + "/long";
  // The peak is counted from here, what the bench freed given back (written "5", the kernel
  // starts the high-water mark again).
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = StatusKb("VmRSS");
  const bool unpacked = Unpack(zip, folder);
  const long peak = StatusKb("VmHWM");
  RemoveFolderQuietly(folder);
  std::printf(
      "long   %6d links with 4 KB targets (%5.1f MB archive): peak memory %.0f MB, %.0f MB above the "
      "bench's own (goal: under 200 MB)\n",
      count, static_cast<double>(QFileInfo(zip).size()) / 1e6, static_cast<double>(peak) / 1024,
      static_cast<double>(peak - before) / 1024);
  QFile::remove(zip);
  return unpacked;
}

// The libstdc++ string hash's mixing step and its inverse: names of two 8-byte blocks whose second
// block undoes the first collide in full, whatever the first is.
constexpr std::uint64_t kMul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
std::uint64_t Inverse(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int i = 0; i < 6; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}
std::uint64_t Mixed(std::uint64_t block) {
  const std::uint64_t v = block * kMul;
  return (v ^ (v >> 47)) * kMul;
}
std::uint64_t Unmixed(std::uint64_t mixed) {
  const std::uint64_t v = mixed * Inverse(kMul);
  return (v ^ (v >> 47)) * Inverse(kMul);
}
bool Plain(std::uint64_t block) {
  for (int i = 0; i < 8; ++i) {
    const char c = static_cast<char>((block >> (8 * i)) & 0xff);
    if (c < 0x21 || c > 0x7e || c == '/' || c == '\\') return false;
  }
  return true;
}
QString Text(std::uint64_t first, std::uint64_t second) {
  std::string text(16, '\0');
  std::memcpy(text.data(), &first, 8);
  std::memcpy(text.data() + 8, &second, 8);
  return QString::fromLatin1(text.data(), 16);
}

// `count` names of 16 printable bytes: colliding in the string hash, or random.
std::vector<QString> Names(int count, bool colliding) {
  std::vector<QString> names;
  QRandomGenerator random(7);
  const std::uint64_t start = 0xc70f6907ULL ^ (16 * kMul);  // the hash's seed, for 16 bytes
  while (static_cast<int>(names.size()) < count) {
    std::uint64_t first = 0;
    for (int i = 0; i < 8; ++i) first |= std::uint64_t(0x21 + random.bounded(0x5e)) << (8 * i);
    if (!Plain(first)) continue;
    if (!colliding) {
      std::uint64_t second = 0;
      for (int i = 0; i < 8; ++i) second |= std::uint64_t(0x21 + random.bounded(0x5e)) << (8 * i);
      if (Plain(second)) names.push_back(Text(first, second));
      continue;
    }
    const std::uint64_t second = Unmixed(((start ^ Mixed(first)) * kMul) ^ 0x5555555555555555ULL);
    if (Plain(second)) names.push_back(Text(first, second));
  }
  return names;
}

// Unpacks files in one folder with crafted, then random names; prints both times and their ratio.
bool CraftedNames(const QString& root, int count, int runs) {
  double crafted = 0, random = 0;
  for (const bool colliding : {true, false}) {
    std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), Folder("Tarnwick.aip/names")};
    for (const QString& name : Names(count, colliding)) entries.push_back(File("Tarnwick.aip/names/" + name, {}));
    if (!trees::WriteZip(root + "/names.zip", entries, true)) return false;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      times.push_back(Seconds([&] { return Unpack(root + "/names.zip", root + "/names"); }));
      RemoveFolderQuietly(root + "/names");
    }
    (colliding ? crafted : random) = Median(times);
  }
  std::printf("names  %6d files in one folder: crafted names %.3f s, random names %.3f s  ratio %.2fx (goal <= 2x)\n",
              count, crafted, random, crafted / random);
  return true;
}

// A build of `files` random files adding up to `megabytes`, stored, as preparebench makes them.
bool ManyFiles(const QString& root, int files, int megabytes, int runs) {
  const QString zip = root + "/files.zip";
  {
    std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), Folder("Tarnwick.aip/Contents"),
                                  Folder("Tarnwick.aip/Contents/Resources")};
    QByteArray bytes(qsizetype{megabytes} * 1000 * 1000, Qt::Uninitialized);
    QRandomGenerator(42).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const qsizetype each = bytes.size() / files;
    for (int i = 0; i < files; ++i) {
      const QString folder = QString("Tarnwick.aip/Contents/Resources/part%1").arg(i / 100);
      if (i % 100 == 0) entries.push_back(Folder(folder));
      entries.push_back(File(folder + QString("/data%1.bin").arg(i), bytes.mid(i * each, each)));
    }
    if (!trees::WriteZip(zip, entries, true)) return false;
  }
  const QString ours = root + "/ours";
  const QString theirs = root + "/bsdtar";
  std::vector<double> oursTimes, bsdtarTimes, ratios;
  for (int run = 0; run < runs; ++run) {
    // Each starts with what the other wrote flushed, so neither pays for the other's writing back.
    const auto timed = [&](bool mine) {
      sync();
      const double seconds =
          mine ? Seconds([&] { return Unpack(zip, ours); }) : Seconds([&] { return Bsdtar(zip, theirs); });
      RemoveFolderQuietly(mine ? ours : theirs);
      (mine ? oursTimes : bsdtarTimes).push_back(seconds);
    };
    timed(run % 2 == 0);
    timed(run % 2 != 0);
    ratios.push_back(oursTimes.back() / bsdtarTimes.back());
  }
  std::printf(
      "files  %6d files, %d MB: unpacking %.3f s, bsdtar -xf %.3f s  ratio %.2fx (median of %d pairs, "
      "goal <= 1.1x)\n",
      files, megabytes, Median(oursTimes), Median(bsdtarTimes), Median(ratios), runs);
  QFile::remove(zip);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<std::string> kinds;
  std::vector<int> counts;
  int runs = 3;
  bool small = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--kind") == 0 && i + 1 < argc) {
      kinds.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--short") == 0) {
      small = true;
      runs = 1;
    } else {
      counts.push_back(std::max(kChain + 1, std::atoi(argv[i])));
    }
  }
  if (kinds.empty()) kinds = {"bundle", "chain", "files", "long", "names"};
  if (counts.empty()) counts = small ? std::vector<int>{10000} : std::vector<int>{10000, 100000};
  QTemporaryDir root;
  if (!root.isValid()) return 1;
  const QString zip = root.path() + "/links.zip";
  const QString ours = root.path() + "/ours";
  const QString theirs = root.path() + "/bsdtar";

  for (const std::string& kind : kinds) {
    bool measured = true;
    if (kind == "files") {
      measured = small ? ManyFiles(root.path(), 4000, 100, 3) : ManyFiles(root.path(), 20000, 500, std::max(runs, 5));
    } else if (kind == "long") {
      measured = LongTargets(root.path(), small ? 20000 : 100000);
    } else if (kind == "names") {
      measured = CraftedNames(root.path(), small ? 20000 : 99990, runs);
    } else if (kind == "bundle" || kind == "chain") {
      for (const int count : counts) {
        const std::vector<ZipEntry> entries = Build(kind, count);
        if (!trees::WriteZip(zip, entries)) {
          std::fprintf(stderr, "linkbench: cannot write the archive\n");
          return 1;
        }
        std::vector<double> oursTimes, bsdtarTimes, checkTimes;
        for (int run = 0; run < runs; ++run) {
          checkTimes.push_back(Seconds([&] { return CheckLinks(entries, static_cast<std::size_t>(ours.size())); }));
          bsdtarTimes.push_back(Seconds([&] { return Bsdtar(zip, theirs); }));
          RemoveFolderQuietly(theirs);
          oursTimes.push_back(Seconds([&] { return Unpack(zip, ours); }));
          RemoveFolderQuietly(ours);
        }
        const double mine = Median(oursTimes);
        const double reference = Median(bsdtarTimes);
        std::printf(
            "%-6s %6d entries (%5.1f MB archive): unpacking %.3f s, bsdtar -xf %.3f s  ratio %.2fx; "
            "the link check alone %.3f s\n",
            kind.c_str(), count, static_cast<double>(QFileInfo(zip).size()) / 1e6, mine, reference, mine / reference,
            Median(checkTimes));
      }
    } else {
      std::fprintf(stderr, "linkbench: no kind %s\n", kind.c_str());
      return 2;
    }
    if (!measured) {
      std::fprintf(stderr, "linkbench: %s: cannot make or unpack the archive\n", kind.c_str());
      return 1;
    }
    std::fflush(stdout);
  }
  return 0;
}
