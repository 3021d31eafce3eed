// batchbench: installing a release into ten Illustrators that take two distinct builds (five
// each), against the same work done by the tools one after another, in the same run from the
// local HTTPS test service: for each distinct build curl, openssl dgst -sha256 and bsdtar -xf
// (the download removed once unpacked), for each Illustrator cp -a beside its plug-ins folder and
// mv into place. Each round runs both, in turned order, and gives their ratio; the median of
// these paired ratios has the goal of at most 1.1. A separate install watched for its temporary
// folders gives the most they held at once, against the two unpacked trees plus the larger
// download (goal: at most 1.1 times).
//
//   batchbench [rounds] [megabytes]      (5 rounds by default; each build 100 MB in 2,000 files)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "facade/ChildProcess.h"
#include "facade/TWManagerCore.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/platform/server/NetworkStart.h"
#include "support/service/TestService.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/LargeBuilds.h"

namespace {

constexpr int kFiles = 2000;
constexpr int kIllustrators = 10;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The bytes of every file below the folder now; files that vanish meanwhile count as none.
std::int64_t BytesBelow(const std::filesystem::path& folder) {
  std::int64_t total = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator walk(folder, error), end; !error && walk != end;
       walk.increment(error)) {
    std::error_code sized;
    if (!walk->is_regular_file(sized) || sized) continue;
    const auto size = walk->file_size(sized);
    if (!sized) total += static_cast<std::int64_t>(size);
  }
  return total;
}

// Looks at the folder every few milliseconds while it lives and keeps the most it held.
class PeakWatch {
 public:
  explicit PeakWatch(std::filesystem::path folder)
      : thread_([this, folder = std::move(folder)] {
          while (!stop_) {
            peak_ = std::max<std::int64_t>(peak_, BytesBelow(folder));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~PeakWatch() {
    stop_ = true;
    thread_.join();
  }
  std::int64_t peak() const { return peak_; }

 private:
  std::atomic<bool> stop_ = false;
  std::atomic<std::int64_t> peak_ = 0;
  std::thread thread_;
};

IllustratorApp Made(const QString& app, const IllustratorApp::Places& places) {
  return *IllustratorApp::made(QFileInfo(app).path(), app, places);
}

bool Tool(const std::vector<std::string>& arguments) {
  brindle::ChildRun run;
  run.arguments = arguments;
  run.out = brindle::ChildStream::discarded;
  return brindle::RunChild(run).status == 0;
}

std::vector<std::string> BsdtarArguments(const std::string& zip, const std::string& folder) {
  std::vector<std::string> arguments{"/usr/bin/bsdtar", "-xf", zip, "-C", folder};
  if (geteuid() == 0) arguments.emplace_back("--no-same-owner");  // as a user's bsdtar unpacks
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  startNetworkLibraries();
  QCoreApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::int64_t buildBytes = std::int64_t{argc > 2 ? std::max(1, std::atoi(argv[2])) : 100} * 1000 * 1000;
  QTemporaryDir root;
  TestService service;
  if (!root.isValid() || !service.start()) {
    std::fprintf(stderr, "batchbench: cannot start the test service: %s\n", service.error().c_str());
    return 1;
  }
  const QString base = root.path();

  trees::BundleKey key;
  std::printf("making two builds of %lld MB in %d files...\n", static_cast<long long>(buildBytes / 1000000), kFiles);
  std::fflush(stdout);
  const std::string build2025 = trees::LargeBuild(base, "2025", buildBytes, kFiles, key, 2025);
  const std::string build2026 = trees::LargeBuild(base, "2026", buildBytes, kFiles, key, 2026);
  if (build2025.empty() || build2026.empty()) {
    std::fprintf(stderr, "batchbench: cannot make the builds\n");
    return 1;
  }
  service.addBuild({"2025", "mac", "Tarnwick-2.1.0-AI2025.zip", build2025});
  service.addBuild({"2026", "mac", "Tarnwick-2.1.0-AI2026.zip", build2026});

  TWSettings facade;
  facade.server = service.baseUrl();
  facade.releaseKeys = {TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
  facade.platform = "mac";
  facade.supportFolder = (base + "/Tarnwick").toStdString();  // backups live only under ".../Tarnwick/Backup"
  facade.sourceId = "batchbench";
  facade.computerName = "batchbench";
  TWManagerCore core(facade);
  const auto release = core.releaseFromText(service.releaseText());
  if (!release) {
    std::fprintf(stderr, "batchbench: the release does not read\n");
    return 1;
  }
  InstallerSettings settings;
  settings.tempBase = base + "/tmp";
  settings.caFile = QString::fromStdString(service.caFile());
  settings.teamID = trees::kTestTeam;
  settings.signerKeys = {key.publicKey};
  QDir().mkpath(settings.tempBase);
  Installer installer(core, settings);
  installer.elevator = std::make_shared<ShellElevator>();
  installer.fileAccess = std::make_shared<ListedFileAccess>();

  // Ten Illustrators: 2025 and 2026 in the applications folder, four more of each chosen by hand.
  auto defaults = std::make_shared<MemoryDefaults>();
  auto many = std::make_shared<IllustratorPlaces>();
  many->applications = base + "/many/Applications";
  many->defaults = defaults;
  std::vector<IllustratorApp> ten;
  QJsonArray chosen;
  for (int i = 0; i < kIllustrators; ++i) {
    const QString year = i % 2 == 0 ? "2025" : "2026";
    const QString version = i % 2 == 0 ? "29.0" : "30.0";
    const QString folder = i < 2 ? many->applications : base + QString("/many/more-%1").arg(i);
    const QString app = trees::MakeIllustrator(folder, year, trees::kIllustratorId, version);
    if (i >= 2) chosen.append(app);
    ten.push_back(Made(app, many));
  }
  defaults->setValue(IllustratorApp::chosenKey, chosen);

  const auto downloads = [&] {
    int count = 0;
    for (const auto& request : service.requests()) count += request.path.starts_with("/v1/download/") ? 1 : 0;
    return count;
  };
  // Each install starts from Illustrators without a plug-in and without backups.
  const auto clear = [&] {
    for (const IllustratorApp& illustrator : ten) QDir(illustrator.pluginsFolder()).removeRecursively();
    QDir(installer.backupRoot()).removeRecursively();
  };
  const auto ours = [&] {
    clear();
    // Off the main thread, as the manager runs it.
    Installer::ManyResult result;
    std::thread([&] { result = installer.installMany(*release, ten, std::nullopt); }).join();
    for (const auto& [id, outcome] : result.results) {
      if (std::holds_alternative<QString>(outcome)) continue;
      std::fprintf(stderr, "batchbench: %s failed: %s\n", qPrintable(id),
                   qPrintable(std::get<InstallError>(outcome).line()));
      std::exit(1);
    }
  };

  // The tools, one after another, in a folder of their own; the unpacked trees' size is noted.
  const std::string work = (base + "/tools").toStdString();
  const std::vector<std::pair<std::string, const std::string*>> distinct{{"29.0", &build2025}, {"30.0", &build2026}};
  std::int64_t unpackedBytes = 0;
  const auto tools = [&] {
    clear();
    std::filesystem::remove_all(work);
    bool done = true;
    std::int64_t unpacked = 0;
    for (const auto& [version, bytes] : distinct) {
      const TWReleaseFile file = *release->fileForIllustratorVersion(version);
      const std::string zip = work + "/" + file.name;
      const std::string folder = work + "/unpacked-" + version;
      std::filesystem::create_directories(folder);
      done = done &&
             Tool({"/usr/bin/curl", "--silent", "--fail", "--cacert", settings.caFile.toStdString(), "--output", zip,
                   file.url}) &&
             Tool({"/usr/bin/openssl", "dgst", "-sha256", zip}) && Tool(BsdtarArguments(zip, folder));
      std::filesystem::remove(zip);
      unpacked += BytesBelow(folder);
    }
    for (const IllustratorApp& illustrator : ten) {
      const std::string plugins = illustrator.pluginsFolder().toStdString();
      const std::string from = work + "/unpacked-" + illustrator.version.toStdString() + "/Tarnwick.aip";
      std::filesystem::create_directories(plugins);
      done = done && Tool({"/bin/cp", "-a", from, plugins + "/.Tarnwick.aip.part"}) &&
             Tool({"/bin/mv", plugins + "/.Tarnwick.aip.part", plugins + "/Tarnwick.aip"});
    }
    std::filesystem::remove_all(work);
    if (!done) {
      std::fprintf(stderr, "batchbench: a tool failed\n");
      std::exit(1);
    }
    unpackedBytes = unpacked;
  };
  const auto seconds = [](const std::function<void()>& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
  };

  std::vector<double> ratios;
  const int before = downloads();
  for (int round = 0; round < rounds; ++round) {
    double oursTime = 0, toolsTime = 0;
    if (round % 2 == 0) {
      oursTime = seconds(ours);
      toolsTime = seconds(tools);
    } else {
      toolsTime = seconds(tools);
      oursTime = seconds(ours);
    }
    ratios.push_back(oursTime / toolsTime);
    std::printf("round %d: ours %.3f s, tools %.3f s, ratio %.3f\n", round + 1, oursTime, toolsTime, ratios.back());
    std::fflush(stdout);
  }
  const int asked = (downloads() - before - 2 * rounds) / rounds;
  // The temporary peak, from an install of its own: looking at the folders costs time.
  std::int64_t peak = 0;
  {
    const PeakWatch watch(PrivateTempBase(settings.tempBase).toStdString());
    ours();
    peak = watch.peak();
  }
  clear();

  const double largest = static_cast<double>(std::max(build2025.size(), build2026.size()));
  const double floor = static_cast<double>(unpackedBytes) + largest;
  const double mb = 1e6;
  std::printf("10 Illustrators on 2 builds: %d download(s) an install\n", asked);
  std::printf("time against the tools one after another: median of %d paired ratios %.2fx (goal <= 1.1x)\n", rounds,
              Median(ratios));
  std::printf(
      "temporary peak %.0f MB against the unpacked trees + the larger download (%.0f MB)  %.2fx (goal <= 1.1x)\n",
      static_cast<double>(peak) / mb, floor / mb, static_cast<double>(peak) / floor);
  return 0;
}
