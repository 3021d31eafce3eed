// preparebench: how fast a build is prepared, against the local HTTPS test service.
//
//  1. Download of a 100 MB build (and with --large of a 1 GB one): the installer's download
//     (hashing beside the receiving) against the curl program fetching the same address into the
//     same folder, ratio of the medians (goal: at most 1.1).
//  2. The whole preparation (download, digest check, unpacking, signature check) of a 100 MB,
//     2,000-file build against the same steps done with the tools a user would use, in the same
//     run: curl for the download, bsdtar -xf for the unpacking, and sha256sum, or the faster
//     openssl dgst -sha256, over the unpacked files for the signature's hashing; ratio of the
//     median preparation to the median of their sums (goal: at most 1.15).
//
// The unpacking alone against bsdtar: linkbench --kind files.
//
//   preparebench [--large] [runs]      (5 runs of each by default)
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

#include "facade/TWManagerCore.h"
#include "main/platform/installer/BuildDownload.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/server/NetworkStart.h"
#include "support/service/TestService.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

constexpr qint64 kBuildBytes = 100 * 1000 * 1000;
constexpr qint64 kLargeBytes = 1000 * 1000 * 1000;
constexpr int kManyFiles = 2000;

QByteArray RandomBytes(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  QRandomGenerator generator(42);
  generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
  return bytes;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Seconds(const std::function<bool()>& run) {
  QElapsedTimer timer;
  timer.start();
  if (!run()) {
    std::fprintf(stderr, "preparebench: a run failed\n");
    std::exit(1);
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// A signed bundle of `files` random files adding up to `bytes`, zipped without compression into
// `zip`; whether that worked.
bool MakeBuildZip(const QString& root, const QString& zip, int files, qint64 size, const trees::BundleKey& key) {
  const QString bundle = root + "/source-" + QString::number(files) + "/Tarnwick.aip";
  trees::MakePluginBundle(bundle);
  const QByteArray bytes = RandomBytes(size);
  const qint64 each = size / files;
  for (int i = 0; i < files; ++i) {
    const QString folder = bundle + QString("/Contents/Resources/part%1").arg(i / 100);
    QDir().mkpath(folder);
    QFile file(folder + QString("/data%1.bin").arg(i));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes.constData() + i * each, each);
  }
  const bool made = trees::SignBundle(bundle, key) && trees::MakeBuildZip(zip, {bundle}, true);
  QDir(bundle).removeRecursively();
  return made;
}

// The bytes of a build as MakeBuildZip makes it, of kBuildBytes.
std::string MakeBuild(const QString& root, int files, const trees::BundleKey& key) {
  const QString zip = root + "/build-" + QString::number(files) + ".zip";
  if (!MakeBuildZip(root, zip, files, kBuildBytes, key)) return {};
  const QByteArray content = trees::ReadAll(zip);
  QFile::remove(zip);
  return content.toStdString();
}

// Runs a tool with its output dropped; whether it ended with status 0.
bool Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// bsdtar unpacking `zip` into `folder` as it does for a user: run as root it would also give every
// file the owner the archive names, which a user's bsdtar never does.
QStringList BsdtarArguments(const QString& zip, const QString& folder) {
  QStringList arguments{"-xf", zip, "-C", folder};
  if (geteuid() == 0) arguments << "--no-same-owner";
  return arguments;
}

// The plain files below the folder (links left out, as the signature check hashes each file once).
QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (walk.hasNext()) files << walk.next();
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  startNetworkLibraries();
  QCoreApplication application(argc, argv);
  bool large = false;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--large") {
      large = true;
    } else {
      runs = std::max(1, std::atoi(argv[i]));
    }
  }
  QTemporaryDir root;
  TestService service;
  if (!root.isValid() || !service.start()) {
    std::fprintf(stderr, "preparebench: cannot start the test service: %s\n", service.error().c_str());
    return 1;
  }

  trees::BundleKey key;
  std::printf("making a 100 MB build of one file and one of %d files...\n", kManyFiles);
  std::fflush(stdout);
  const std::string single = MakeBuild(root.path(), 1, key);
  const std::string many = MakeBuild(root.path(), kManyFiles, key);
  if (single.empty() || many.empty()) {
    std::fprintf(stderr, "preparebench: cannot make the builds\n");
    return 1;
  }
  service.addBuild({"2025", "mac", "Tarnwick-single.zip", single});
  service.addBuild({"2026", "mac", "Tarnwick-many.zip", many});

  TWSettings facade;
  facade.server = service.baseUrl();
  facade.releaseKeys = {TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
  facade.platform = "mac";
  facade.supportFolder = (root.path() + "/support").toStdString();
  facade.sourceId = "bench";
  TWManagerCore core(facade);
  const auto release = core.releaseFromText(service.releaseText());
  if (!release) {
    std::fprintf(stderr, "preparebench: the release does not read\n");
    return 1;
  }
  InstallerSettings settings;
  settings.tempBase = root.path();
  settings.caFile = QString::fromStdString(service.caFile());
  settings.teamID = trees::kTestTeam;
  settings.signerKeys = {key.publicKey};
  Installer installer(core, settings);
  auto places = std::make_shared<IllustratorPlaces>();
  places->applications = root.path() + "/Applications";
  const QString app = trees::MakeIllustrator(places->applications, "2026", trees::kIllustratorId, "30.0");
  const auto illustrator = IllustratorApp::made(QFileInfo(app).path(), app, places);

  const QString folder = root.path() + "/downloads";
  QDir().mkpath(folder);
  const auto ours = [&](const TWReleaseFile& file) {
    BuildDownload download;
    download.url = file.url;
    download.destination = folder + "/ours.zip";
    download.maxBytes = file.size;
    download.caFile = settings.caFile;
    download.allowed = [&](const std::string& address) { return core.downloadUrlAllowed(address); };
    const auto result = download.run();
    return result.outcome == BuildDownload::Outcome::answered && result.status == 200 && result.sha256 == file.sha256;
  };
  const auto curl = [&](const TWReleaseFile& file, const QString& output) {
    return Tool("/usr/bin/curl",
                {"--silent", "--fail", "--cacert", settings.caFile, "--output", output, QString::fromStdString(file.url)});
  };
  const QString curlZip = folder + "/curl.zip";
  const QString bsdtarFolder = folder + "/bsdtar";

  const TWReleaseFile singleFile = *release->fileForIllustratorVersion("29.0");
  const TWReleaseFile manyFile = *release->fileForIllustratorVersion("30.0");

  std::vector<double> oursTimes, curlTimes, largeOursTimes, largeCurlTimes;
  std::vector<double> prepareTimes, curlManyTimes, bsdtarTimes, sha256sumTimes, opensslTimes;
  std::vector<double> toolTimes, opensslToolTimes;
  for (int run = 0; run < runs; ++run) {
    curlTimes.push_back(Seconds([&] { return curl(singleFile, curlZip); }));
    oursTimes.push_back(Seconds([&] { return ours(singleFile); }));
    curlManyTimes.push_back(Seconds([&] { return curl(manyFile, curlZip); }));
    QDir().mkpath(bsdtarFolder);
    bsdtarTimes.push_back(Seconds([&] { return Tool("/usr/bin/bsdtar", BsdtarArguments(curlZip, bsdtarFolder)); }));
    const QStringList files = FilesBelow(bsdtarFolder);
    sha256sumTimes.push_back(Seconds([&] { return files.size() > kManyFiles && Tool("/usr/bin/sha256sum", files); }));
    opensslTimes.push_back(
        Seconds([&] { return files.size() > kManyFiles && Tool("/usr/bin/openssl", QStringList{"dgst", "-sha256"} + files); }));
    QDir(bsdtarFolder).removeRecursively();
    toolTimes.push_back(curlManyTimes.back() + bsdtarTimes.back() + sha256sumTimes.back());
    opensslToolTimes.push_back(curlManyTimes.back() + bsdtarTimes.back() + opensslTimes.back());
    prepareTimes.push_back(Seconds([&] {
      try {
        const Installer::Prepared prepared = installer.prepare(*release, *illustrator);
        RemoveFolderQuietly(prepared.folder);
        return true;
      } catch (const std::exception& error) {
        std::fprintf(stderr, "preparebench: %s\n", error.what());
        return false;
      }
    }));
  }

  if (large) {
    // A release of one 1 GB build, only downloaded: any bytes do.
    std::printf("making a 1 GB build...\n");
    std::fflush(stdout);
    ServiceRelease largeRelease;
    largeRelease.version = "1.0.1";
    service.publishRelease(largeRelease);
    const QByteArray bytes = RandomBytes(kLargeBytes);
    service.addBuild({"2025", "mac", "Tarnwick-large.zip", std::string(bytes.constData(), bytes.size())});
    const auto withLarge = core.releaseFromText(service.releaseText());
    const auto largeFile = withLarge ? withLarge->fileForIllustratorVersion("29.0") : std::nullopt;
    if (!largeFile || largeFile->size != kLargeBytes) {
      std::fprintf(stderr, "preparebench: the 1 GB release does not read\n");
      return 1;
    }
    for (int run = 0; run < runs; ++run) {
      largeCurlTimes.push_back(Seconds([&] { return curl(*largeFile, curlZip); }));
      largeOursTimes.push_back(Seconds([&] { return ours(*largeFile); }));
    }
  }

  const auto ratio = [](const char* what, const std::vector<double>& mine, const char* tool,
                        const std::vector<double>& theirs, double goal) {
    std::printf("%s: ours %.3f s, %s %.3f s  ratio %.2fx (goal <= %.2fx)\n", what, Median(mine), tool, Median(theirs),
                Median(mine) / Median(theirs), goal);
  };
  ratio("download of 100 MB", oursTimes, "curl", curlTimes, 1.1);
  if (large) ratio("download of 1 GB", largeOursTimes, "curl", largeCurlTimes, 1.1);
  const double whole = Median(prepareTimes);
  std::printf("prepare of 100 MB in %d files: ours %.3f s\n", kManyFiles, whole);
  std::printf("  curl + bsdtar + sha256sum %.3f s (%.3f + %.3f + %.3f)  ratio %.2fx (goal <= 1.15x)\n",
              Median(toolTimes), Median(curlManyTimes), Median(bsdtarTimes), Median(sha256sumTimes),
              whole / Median(toolTimes));
  std::printf("  curl + bsdtar + openssl dgst -sha256 %.3f s (%.3f + %.3f + %.3f)  ratio %.2fx\n",
              Median(opensslToolTimes), Median(curlManyTimes), Median(bsdtarTimes), Median(opensslTimes),
              whole / Median(opensslToolTimes));
  return 0;
}
