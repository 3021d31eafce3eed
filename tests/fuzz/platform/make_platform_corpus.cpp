// Writes the seeds of the application layer's fuzz targets with the test trees' own makers:
// property lists in each form, build archives (an honest one and ones with escaping entries)
// and launch requests.
//   make_platform_corpus <tests/fuzz/corpus/platform>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "PlatformFuzz.h"
#include "support/trees/BuildZips.h"
#include "support/trees/PlistFiles.h"

namespace {

// The caller counts the numbers for each folder, since a repeated number replaces the earlier
// seed. mkpath also makes missing parents and accepts a folder that exists. A short write aborts
// rather than leaving a cut seed.
void Seed(const QString& folder, int number, const QByteArray& bytes) {
  QDir().mkpath(folder);
  QFile file(folder + "/seed-" + QString::number(number));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

// Turns a maker that writes to a path into bytes. Each call uses the same path, so the earlier
// file is removed first and cannot be taken for the new result.
QByteArray Made(const std::function<bool(const QString&)>& make) {
  const QString path = fuzzing::ScratchFolder() + "/made";
  QFile::remove(path);
  if (!make(path)) std::abort();
  return trees::ReadAll(path);
}

using trees::ZipEntry;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_platform_corpus <corpus folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);

  // The last value is a number, so the seeds also hold an entry that is not text.
  const trees::PlistEntries info = {{"CFBundleIdentifier", "com.adobe.illustrator"},
                                    {"CFBundleShortVersionString", "30.1"},
                                    {"CFBundleExecutable", "Adobe Illustrator"},
                                    {"LSMinimumSystemVersion", 12}};
  int n = 0;
  for (const trees::PlistForm form :
       {trees::PlistForm::xml, trees::PlistForm::binary, trees::PlistForm::xmlWithByteOrderMark}) {
    Seed(root + "/property_list", ++n, Made([&](const QString& path) { return trees::WritePlist(path, info, form); }));
  }

  const QByteArray plist = "<plist><dict><key>CFBundleShortVersionString</key><string>2.4.1</string></dict></plist>";
  // The first archive is honest: its link leads from Contents/Resources to Contents/Info.plist,
  // still inside. In the second, "../../outside" climbs from Tarnwick.aip past the destination.
  // The third leaves it by its entry name, and the fourth holds a hard link.
  const std::vector<std::vector<ZipEntry>> zips = {
      {{ZipEntry::Kind::folder, "Tarnwick.aip/", {}, {}, 0, -1},
       {ZipEntry::Kind::file, "Tarnwick.aip/Contents/Info.plist", plist, {}, 0, -1},
       {ZipEntry::Kind::file, "Tarnwick.aip/Contents/MacOS/Tarnwick", "#!/bin/sh\n", {}, 0755, -1},
       {ZipEntry::Kind::link, "Tarnwick.aip/Contents/Resources/Info.plist", {}, "../Info.plist", 0, -1}},
      {{ZipEntry::Kind::link, "Tarnwick.aip/escape", {}, "../../outside", 0, -1}},
      {{ZipEntry::Kind::file, "../up.txt", "x", {}, 0, -1}},
      {{ZipEntry::Kind::file, "Tarnwick.aip/a", "data", {}, 0, -1},
       {ZipEntry::Kind::hardLink, "Tarnwick.aip/b", {}, "Tarnwick.aip/a", 0, -1}},
  };
  n = 0;
  for (const auto& entries : zips) {
    // Each archive is written twice, first with stored false and then true, so four archives give
    // seed-1 to seed-8.
    for (const bool stored : {false, true}) {
      Seed(root + "/unzip", ++n, Made([&](const QString& path) { return trees::WriteZip(path, entries, stored); }));
    }
  }

  n = 0;
  // The third is a single address, which the target also reads as a QUrl. The fourth names its
  // screen without dashes, because the target's read-back check puts the "--" in front itself.
  for (const auto& parts : std::vector<std::vector<std::string>>{
           {"--update", "--illustrator", "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app"},
           {"-psn_0_42", "--account"},
           {"tarnwick-manager://open?screen=check-update&illustrator=%2FApplications%2FA.app"},
           {"signin", "/Applications/A b.app"}}) {
    const std::string joined = fuzzing::JoinParts(parts);
    // The length is passed because a QByteArray made from a bare pointer would end at the first
    // NUL byte.
    Seed(root + "/manager_request", ++n, QByteArray(joined.data(), static_cast<qsizetype>(joined.size())));
  }
  return 0;
}
