// preparebench: how fast a build is prepared, against the local HTTPS test service.
//
//  1. Download of a 100 MB build (with --large of a 1 GB one, with --size of that many MB) from
//     openssl s_server -WWW on 127.0.0.1 (a server much faster than the transfer), while one other
//     process spins on a core of its own: the installer's download (hashing beside the receiving)
//     against the curl program fetching the same address into the same folder, and against curl
//     followed by openssl dgst -sha256. Each run does both in turned order; the median of the
//     paired ratios has the goal of at most 1.1 against curl and at most 1.0 against curl + dgst.
//  2. The whole preparation (download, digest check, unpacking, signature check) of a 100 MB,
//     2,000-file build against the same steps done with the tools a user would use, in the same
//     run: curl for the download, bsdtar -xf for the unpacking, and sha256sum, or the faster
//     openssl dgst -sha256, over the unpacked files for the signature's hashing; ratio of the
//     median preparation to the median of their sums (goal: at most 1.15).
//
// The unpacking alone against bsdtar: linkbench --kind files.
//
//   preparebench [--large | --size MB] [--download-only] [runs]      (5 runs of each by default)
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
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
#include "tools/preparebench/FastServer.h"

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

// The download against curl and against curl + openssl dgst, from a fast local server with one
// other core busy; prints the paired ratios and their medians. False when a run failed.
bool MeasureDownloads(const QString& folder, qint64 size, int runs) {
  QDir().mkpath(folder);
  std::printf("writing a %lld MB file for openssl s_server -WWW...\n", static_cast<long long>(size / 1000000));
  std::fflush(stdout);
  {
    QFile served(folder + "/build.zip");
    if (!served.open(QIODevice::WriteOnly)) return false;
    const QByteArray chunk = RandomBytes(16 * 1000 * 1000);
    for (qint64 written = 0; written < size; written += chunk.size()) {
      if (served.write(chunk.constData(), std::min<qint64>(chunk.size(), size - written)) < 0) return false;
    }
  }
  FastTlsServer server;
  if (!server.start(folder)) {
    std::fprintf(stderr, "preparebench: openssl s_server does not start\n");
    return false;
  }
  const QString url = server.url("build.zip");
  const QString ours = folder + "/../ours.zip", theirs = folder + "/../curl.zip";
  std::string digest;  // ours, checked against openssl dgst's
  const auto download = [&] {
    BuildDownload fetch;
    fetch.url = url.toStdString();
    fetch.destination = ours;
    fetch.maxBytes = size;
    fetch.caFile = server.caFile();
    fetch.allowed = [](const std::string&) { return true; };
    const BuildDownload::Result result = fetch.run();
    digest = result.sha256;
    return result.outcome == BuildDownload::Outcome::answered && result.status == 200 && result.bytes == size;
  };
  QString dgstLine;
  const auto curl = [&] {
    return Tool("/usr/bin/curl", {"--silent", "--fail", "--cacert", server.caFile(), "--output", theirs, url});
  };
  const auto dgst = [&] {
    QProcess process;
    process.start("/usr/bin/openssl", {"dgst", "-sha256", theirs});
    const bool done = process.waitForFinished(-1) && process.exitCode() == 0;
    dgstLine = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return done;
  };

  // The load: one process spinning on a core of its own for every run of both sides.
  const BusyCore busy;
  std::vector<double> toCurl, toCurlDgst;
  for (int run = 0; run < runs; ++run) {
    double oursTime = 0, curlTime = 0, dgstTime = 0;
    if (run % 2 == 0) {
      curlTime = Seconds(curl);
      dgstTime = Seconds(dgst);
      oursTime = Seconds(download);
    } else {
      oursTime = Seconds(download);
      curlTime = Seconds(curl);
      dgstTime = Seconds(dgst);
    }
    QFile::remove(ours);
    QFile::remove(theirs);
    if (!dgstLine.endsWith(QString::fromStdString(digest))) {
      std::fprintf(stderr, "preparebench: the download's digest differs from openssl dgst's\n");
      return false;
    }
    toCurl.push_back(oursTime / curlTime);
    toCurlDgst.push_back(oursTime / (curlTime + dgstTime));
    std::printf("download run %d: ours %.3f s, curl %.3f s, openssl dgst %.3f s  ratios %.3f, %.3f\n", run + 1,
                oursTime, curlTime, dgstTime, toCurl.back(), toCurlDgst.back());
    std::fflush(stdout);
  }
  QFile::remove(folder + "/build.zip");
  const double mb = static_cast<double>(size) / 1e6;
  std::printf("download of %.0f MB from openssl s_server, one other core busy, median of %d paired ratios:\n", mb,
              runs);
  std::printf("  against curl %.2fx (goal <= 1.1x)\n", Median(toCurl));
  std::printf("  against curl + openssl dgst -sha256 %.2fx (goal <= 1.0x)\n", Median(toCurlDgst));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  startNetworkLibraries();
  QCoreApplication application(argc, argv);
  qint64 downloadBytes = kBuildBytes;
  bool downloadOnly = false;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--large") {
      downloadBytes = kLargeBytes;
    } else if (argument == "--size" && i + 1 < argc) {
      downloadBytes = qint64{std::max(1, std::atoi(argv[++i]))} * 1000 * 1000;
    } else if (argument == "--download-only") {
      downloadOnly = true;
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

  if (!MeasureDownloads(root.path() + "/served", downloadBytes, runs)) return 1;
  if (downloadOnly) return 0;

  trees::BundleKey key;
  std::printf("making a 100 MB build of %d files...\n", kManyFiles);
  std::fflush(stdout);
  const std::string many = MakeBuild(root.path(), kManyFiles, key);
  if (many.empty()) {
    std::fprintf(stderr, "preparebench: cannot make the builds\n");
    return 1;
  }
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
  const auto curl = [&](const TWReleaseFile& file, const QString& output) {
    return Tool("/usr/bin/curl", {"--silent", "--fail", "--cacert", settings.caFile, "--output", output,
                                  QString::fromStdString(file.url)});
  };
  const QString curlZip = folder + "/curl.zip";
  const QString bsdtarFolder = folder + "/bsdtar";

  const TWReleaseFile manyFile = *release->fileForIllustratorVersion("30.0");

  std::vector<double> prepareTimes, curlManyTimes, bsdtarTimes, sha256sumTimes, opensslTimes;
  std::vector<double> toolTimes, opensslToolTimes;
  for (int run = 0; run < runs; ++run) {
    curlManyTimes.push_back(Seconds([&] { return curl(manyFile, curlZip); }));
    QDir().mkpath(bsdtarFolder);
    bsdtarTimes.push_back(Seconds([&] { return Tool("/usr/bin/bsdtar", BsdtarArguments(curlZip, bsdtarFolder)); }));
    const QStringList files = FilesBelow(bsdtarFolder);
    sha256sumTimes.push_back(Seconds([&] { return files.size() > kManyFiles && Tool("/usr/bin/sha256sum", files); }));
    opensslTimes.push_back(Seconds([&] {
      return files.size() > kManyFiles && Tool("/usr/bin/openssl", QStringList{"dgst", "-sha256"} + files);
    }));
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
