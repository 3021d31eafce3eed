// batchbench: installing a release into ten Illustrators that take two distinct builds (five
// each), against installing it into one Illustrator, in the same run from the local HTTPS test
// service. Prints the ratio of the median times (goal: at most 2.5) and the most the private
// temporary folders held at once during the ten-Illustrator installs, against the two distinct
// builds' size (goal: at most 2.1 times), with the downloads each install asked for.
//
//   batchbench [rounds] [megabytes]      (3 rounds by default; each build 100 MB in 2,000 files)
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
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  startNetworkLibraries();
  QCoreApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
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
  auto single = std::make_shared<IllustratorPlaces>();
  single->applications = base + "/one/Applications";
  const std::vector<IllustratorApp> one{
      Made(trees::MakeIllustrator(single->applications, "2026", trees::kIllustratorId, "30.0"), single)};

  const auto downloads = [&] {
    int count = 0;
    for (const auto& request : service.requests()) count += request.path.starts_with("/v1/download/") ? 1 : 0;
    return count;
  };
  // Each install starts from Illustrators without a plug-in and without backups.
  const auto clear = [&] {
    for (const std::vector<IllustratorApp>* group : {&std::as_const(ten), &one}) {
      for (const IllustratorApp& illustrator : *group) QDir(illustrator.pluginsFolder()).removeRecursively();
    }
    QDir(installer.backupRoot()).removeRecursively();
  };
  const std::filesystem::path temp = PrivateTempBase(settings.tempBase).toStdString();
  std::vector<double> oneTimes, tenTimes;
  std::int64_t peakOne = 0, peakTen = 0;
  int downloadsOne = 0, downloadsTen = 0;
  const auto install = [&](const std::vector<IllustratorApp>& into, std::vector<double>& times, std::int64_t& peak,
                           int& asked) {
    clear();
    const int before = downloads();
    const PeakWatch watch(temp);
    QElapsedTimer timer;
    timer.start();
    // Off the main thread, as the manager runs it.
    Installer::ManyResult result;
    std::thread([&] { result = installer.installMany(*release, into, std::nullopt); }).join();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    peak = std::max(peak, watch.peak());
    asked = downloads() - before;
    for (const auto& [id, outcome] : result.results) {
      if (std::holds_alternative<QString>(outcome)) continue;
      std::fprintf(stderr, "batchbench: %s failed: %s\n", qPrintable(id),
                   qPrintable(std::get<InstallError>(outcome).line()));
      std::exit(1);
    }
  };
  // The order turns from round to round.
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) {
      install(one, oneTimes, peakOne, downloadsOne);
      install(ten, tenTimes, peakTen, downloadsTen);
    } else {
      install(ten, tenTimes, peakTen, downloadsTen);
      install(one, oneTimes, peakOne, downloadsOne);
    }
  }
  clear();

  const double builds = static_cast<double>(build2025.size() + build2026.size());
  const double mb = 1e6;
  std::printf("1 Illustrator:   median %.3f s, %d download(s), temporary peak %.0f MB\n", Median(oneTimes),
              downloadsOne, static_cast<double>(peakOne) / mb);
  std::printf("10 Illustrators: median %.3f s, %d download(s), temporary peak %.0f MB\n", Median(tenTimes),
              downloadsTen, static_cast<double>(peakTen) / mb);
  std::printf("time ratio 10 : 1       %.2fx (goal <= 2.5x)\n", Median(tenTimes) / Median(oneTimes));
  std::printf("temporary peak against the 2 distinct builds' size (%.0f MB)  %.2fx (goal <= 2.1x)\n", builds / mb,
              static_cast<double>(peakTen) / builds);
  return 0;
}
