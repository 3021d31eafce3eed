// linkbench: unpacking builds made of many links, against bsdtar -xf of the same archives in the
// same run, medians of a few runs and their ratio. Two kinds of build:
//   bundle  links as a bundle has them, a quarter each: to a file, through an earlier link, to a
//           file beside an earlier link, and through a link that comes later in the archive;
//   chain   a chain of 40 links (the most a path may pass) with long targets, and every other
//           link through the whole chain.
// The unpacking checks where every link leads; that check's cost should grow with the number of
// links, never with its square. The check is also timed alone, on the same entries in memory.
//
//   linkbench [--kind bundle|chain] [--runs N] [count...]    (both kinds, 3 runs, 10000 100000)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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
ZipEntry Link(const QString& name, const QString& target) { return {ZipEntry::Kind::link, name, {}, target, 0, -1}; }

// `count` entries in all.
std::vector<ZipEntry> Build(const std::string& kind, int count) {
  std::vector<ZipEntry> entries{Folder("Tarnwick.aip"), Folder("Tarnwick.aip/Contents"),
                                Folder("Tarnwick.aip/Contents/Links"),
                                {ZipEntry::Kind::file, "Tarnwick.aip/Contents/data", "data", {}, 0, -1}};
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
  for (const ZipEntry& entry : entries) {
    std::vector<std::string> parts;
    for (const QString& part : entry.name.split('/', Qt::SkipEmptyParts)) parts.push_back(part.toStdString());
    if (entry.kind != ZipEntry::Kind::link) {
      check.addItem(parts, entry.kind == ZipEntry::Kind::folder);
    } else if (!check.addLink(parts, entry.name.toStdString(), entry.target.toStdString())) {
      return false;
    }
  }
  return !check.leavingLink();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  std::vector<std::string> kinds{"bundle", "chain"};
  std::vector<int> counts;
  int runs = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--kind") == 0 && i + 1 < argc) {
      kinds = {argv[++i]};
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      counts.push_back(std::max(kChain + 1, std::atoi(argv[i])));
    }
  }
  if (counts.empty()) counts = {10000, 100000};
  QTemporaryDir root;
  if (!root.isValid()) return 1;
  const QString zip = root.path() + "/links.zip";
  const QString ours = root.path() + "/ours";
  const QString theirs = root.path() + "/bsdtar";

  for (const std::string& kind : kinds) {
    for (const int count : counts) {
      const std::vector<ZipEntry> entries = Build(kind, count);
      if (!trees::WriteZip(zip, entries)) {
        std::fprintf(stderr, "linkbench: cannot write the archive\n");
        return 1;
      }
      std::vector<double> oursTimes, bsdtarTimes, checkTimes;
      for (int run = 0; run < runs; ++run) {
        checkTimes.push_back(Seconds([&] { return CheckLinks(entries, static_cast<std::size_t>(ours.size())); }));
        bsdtarTimes.push_back(Seconds([&] {
          QDir().mkpath(theirs);
          return QProcess::execute("/usr/bin/bsdtar", {"-xf", zip, "-C", theirs}) == 0;
        }));
        RemoveFolderQuietly(theirs);
        oursTimes.push_back(Seconds([&] {
          QString why;
          const bool unpacked = UnpackZip(zip, ours, {}, &why);
          if (!unpacked) std::fprintf(stderr, "linkbench: %s\n", qPrintable(why));
          return unpacked;
        }));
        RemoveFolderQuietly(ours);
      }
      const double mine = Median(oursTimes);
      const double reference = Median(bsdtarTimes);
      std::printf("%-6s %6d entries (%5.1f MB archive): unpacking %.3f s, bsdtar -xf %.3f s  ratio %.2fx; "
                  "the link check alone %.3f s\n",
                  kind.c_str(), count, static_cast<double>(QFileInfo(zip).size()) / 1e6, mine, reference, mine / reference,
                  Median(checkTimes));
      std::fflush(stdout);
    }
  }
  return 0;
}
