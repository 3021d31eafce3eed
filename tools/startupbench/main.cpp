// startupbench: what starting the manager costs, against a bare Qt Widgets window measured in the
// same run, and how long rebuilding the Illustrator rows takes.
//
//   startupbench [--runs N] [--skip-startup] [benchmark flags]
//
// 1. Rows: a Google Benchmark of ManagerState::reloadRows over 20 Illustrators (half of them
//    holding the plug-in) with a release in hand. Goal: under 20 ms.
// 2. Start-up: N runs each (interleaved) of startupbench-manager, the manager's test build
//    start-up signed in against the local test service with two Illustrators, of
//    startupbench-floor, the bare window linked to the manager's libraries and drawing in its
//    fonts, and of startupbench-bare. Per run: the time from starting the process to its first
//    painted frame, and, once settled (home screen for the manager), its private dirty memory
//    (what the process alone costs the machine) and its resident memory. Prints the medians;
//    goals: first paint at most 1.1 times the floor's (the ratio to the bare window's is printed
//    too), private dirty memory at most 6 MiB above the bare window's. Resident memory is
//    printed, not a goal: it counts library pages the whole desktop shares.
// Fails only when a program does not start, paint and settle as expected (never on the times).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/platform/settings/testing/TestSettingsFile.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

constexpr int kRowsIllustrators = 20;
constexpr int kStartupIllustrators = 2;
constexpr int kFirstYear = 2027 - kRowsIllustrators;  // the last one is 2026
constexpr char kAccount[] = "bench@example.com";

// A signed-in user with Illustrators, against the local service: the state tests' world (its
// root holds Tarnwick, config, tmp and home) with a published release and two Illustrator folders.
struct World {
  statetest::StateWorld made;

  QString path(const QString& name) const { return made.qpath(name.toStdString()); }
  AppSettings settings() const { return made.settings(); }

  bool start() {
    if (!made.root.isValid() || made.service.baseUrl().empty()) return false;
    ServiceRelease release;
    release.version = "2.1.0";
    release.releasedAt = 1765000000;
    for (int year = kFirstYear; year < kFirstYear + kRowsIllustrators; ++year) {
      release.builds.push_back({std::to_string(year), "mac", "Tarnwick-2.1.0-AI" + std::to_string(year) + ".zip",
                                "not downloaded"});
    }
    made.service.publishRelease(release);
    makeIllustrators("rows", kRowsIllustrators);
    makeIllustrators("startup", kStartupIllustrators);
    made.storeSignIn(kAccount);
    return made.hasFile("license.json");
  }

  // Illustrators of the last `count` years; every other one holds an older plug-in.
  void makeIllustrators(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
      const int year = kFirstYear + kRowsIllustrators - count + i;
      const QString app = trees::MakeIllustrator(path(folder), QString::number(year), trees::kIllustratorId,
                                                 QString::number(year - 1996) + ".0");
      if (i % 2 == 0) trees::MakePluginBundle(QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip", "2.0.0");
    }
  }
};

World* world = nullptr;

// Runs the event loop until the condition holds or 30 s pass.
bool spinUntil(const std::function<bool()>& condition) {
  QDeadlineTimer deadline(30000);
  while (!condition() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return condition();
}

void BM_ReloadRows20(benchmark::State& bench) {
  ManagerSetup setup;
  setup.settings = world->settings();
  setup.clock = systemClock();
  setup.desktop = std::make_shared<FakeDesktop>();
  setup.defaults = std::make_shared<MemoryDefaults>();
  setup.notifier = std::make_shared<FakeNotifier>();
  setup.processes = ProcessTable::system();
  setup.applications = world->path("rows");
  setup.home = world->path("home");
  setup.runsAsSetup = false;
  ManagerState state(std::move(setup));
  bool fetched = false;
  state.fetchRelease([&fetched] { fetched = true; });
  if (!spinUntil([&] { return fetched; }) || !state.release()) {
    const std::string why = "the release could not be fetched: " + state.releaseLine().toStdString() +
                            (state.core().hasKey() ? "" : " (not signed in)") + (fetched ? "" : " (no answer)") +
                            (state.releaseFailure() ? " failure " + state.releaseFailure()->code.toStdString() : "") +
                            (state.releaseOffline() ? " offline" : "");
    bench.SkipWithError(why.c_str());
    return;
  }
  state.reloadRows();
  if (state.rows().size() != kRowsIllustrators) {
    bench.SkipWithError("not every Illustrator became a row");
    return;
  }
  for (auto _ : bench) state.reloadRows();
  bench.counters["rows"] = static_cast<double>(state.rows().size());
}
BENCHMARK(BM_ReloadRows20)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// ---- Start-up ------------------------------------------------------------------------------------

struct Run {
  double firstPaintMs = 0;
  double rssMiB = 0;
  double privateDirtyMiB = 0;
  QString idle;  // what the program said once settled
};

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A field given in kB of one of the process's /proc files, in MiB; 0 when it cannot be read.
double procMiB(qint64 pid, const char* file, const QByteArray& field) {
  QFile status(QString("/proc/%1/%2").arg(pid).arg(file));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return 0;
}

// Where the runs' runtime folders go: a memory file system, as a desktop session's runtime folder
// is, when /dev/shm takes one; the world's folder otherwise.
QString runtimeFolders() {
  static const std::unique_ptr<QTemporaryDir> memory = [] {
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/startupbench-XXXXXX"));
    if (!folder->isValid()) folder.reset();
    return folder;
  }();
  return memory ? memory->path() : world->path("runtime");
}

// Starts the program, reads its first paint and, once it settled, its memory.
std::optional<Run> measure(const QString& program, const QStringList& arguments, int run) {
  const QString runtime = runtimeFolders() + QString("/runtime-%1").arg(run);
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString home = world->path("home");
  environment.insert("HOME", home);
  environment.insert("XDG_CONFIG_HOME", home + "/config");
  environment.insert("XDG_DATA_HOME", home + "/data");
  environment.insert("XDG_CACHE_HOME", home + "/cache");
  environment.insert("XDG_RUNTIME_DIR", runtime);
  if (!environment.contains("QT_QPA_PLATFORM") && !environment.contains("DISPLAY")) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const long long started = monotonicNs();
  process.start(program, arguments);
  std::optional<Run> result;
  Run measured;
  bool painted = false;
  for (int waited = 0; waited < 60000 && process.state() != QProcess::NotRunning; waited += 10) {
    process.waitForReadyRead(10);
    while (process.canReadLine()) {
      const QString line = QString::fromUtf8(process.readLine()).trimmed();
      if (line.startsWith("painted ")) {
        painted = true;
        measured.firstPaintMs = static_cast<double>(line.mid(8).toLongLong() - started) / 1e6;
      } else if (painted && line.startsWith("idle")) {
        measured.rssMiB = procMiB(process.processId(), "status", "VmRSS:");
        // The process's own written pages, summed over its mappings.
        measured.privateDirtyMiB = procMiB(process.processId(), "smaps_rollup", "Private_Dirty:");
        measured.idle = line.mid(4).trimmed();
        result = measured;
      }
    }
    if (result) break;
  }
  process.kill();
  process.waitForFinished(5000);
  if (!result) std::fprintf(stderr, "startupbench: %s did not paint and settle\n", qPrintable(program));
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

int startupBench(int runs) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString settingsFile = world->path("settings.json");
  QFile file(settingsFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(testSettingsText(world->settings()))) < 0) {
    std::fprintf(stderr, "startupbench: cannot write the settings file\n");
    return 1;
  }
  file.close();
  const QString home = QString::number(static_cast<int>(Screen::home));
  const QString expected = QString("screen=%1 rows=%2").arg(home).arg(kStartupIllustrators);
  std::vector<double> paintManager, paintFloor, paintBare, rssManager, rssBare, dirtyManager, dirtyBare;
  for (int run = 0; run < runs; ++run) {
    const std::optional<Run> bare = measure(folder + "/startupbench-bare", {}, 3 * run);
    const std::optional<Run> floor = measure(folder + "/startupbench-floor", {}, 3 * run + 1);
    const std::optional<Run> manager = measure(
        folder + "/startupbench-manager", {"--settings", settingsFile, "--applications", world->path("startup")},
        3 * run + 2);
    if (!bare || !floor || !manager) return 1;
    if (manager->idle != expected) {
      std::fprintf(stderr, "startupbench: the manager settled on \"%s\", not \"%s\" (home with two rows)\n",
                   qPrintable(manager->idle), qPrintable(expected));
      return 1;
    }
    std::printf("run %d: first paint %.1f ms (floor %.1f ms, bare %.1f ms), private dirty %.1f MiB (bare %.1f MiB), "
                "resident %.1f MiB (bare %.1f MiB)\n",
                run + 1, manager->firstPaintMs, floor->firstPaintMs, bare->firstPaintMs, manager->privateDirtyMiB,
                bare->privateDirtyMiB, manager->rssMiB, bare->rssMiB);
    paintManager.push_back(manager->firstPaintMs);
    paintFloor.push_back(floor->firstPaintMs);
    paintBare.push_back(bare->firstPaintMs);
    rssManager.push_back(manager->rssMiB);
    rssBare.push_back(bare->rssMiB);
    dirtyManager.push_back(manager->privateDirtyMiB);
    dirtyBare.push_back(bare->privateDirtyMiB);
  }
  const double floorRatio = median(paintManager) / median(paintFloor);
  const double bareRatio = median(paintManager) / median(paintBare);
  const double dirtyAbove = median(dirtyManager) - median(dirtyBare);
  std::printf("\nmedians over %d runs        manager     floor window  compared       goal\n", runs);
  std::printf("first painted frame     %8.1f ms  %8.1f ms   %5.2fx         <= 1.1x    %s\n", median(paintManager),
              median(paintFloor), floorRatio, floorRatio <= 1.1 ? "met" : "NOT MET");
  std::printf("\n                            manager     bare window   compared       goal\n");
  std::printf("first painted frame     %8.1f ms  %8.1f ms   %5.2fx         (no goal)\n", median(paintManager),
              median(paintBare), bareRatio);
  std::printf("private dirty, idle     %8.1f MiB %8.1f MiB  %+5.1f MiB      <= +6 MiB  %s\n", median(dirtyManager),
              median(dirtyBare), dirtyAbove, dirtyAbove <= 6.0 ? "met" : "NOT MET");
  std::printf("resident memory, idle   %8.1f MiB %8.1f MiB  %5.2fx         (no goal)\n", median(rssManager),
              median(rssBare), median(rssManager) / median(rssBare));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  int runs = 5;
  bool startup = true;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (option == "--skip-startup") {
      startup = false;
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;

  World built;
  if (!built.start()) {
    std::fprintf(stderr, "startupbench: cannot set up the world: %s\n", built.made.service.error().c_str());
    return 1;
  }
  world = &built;
  std::printf("Rebuilding the rows of %d Illustrators (goal: under 20 ms)\n", kRowsIllustrators);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!startup) {
    QThreadPool::globalInstance()->waitForDone(20000);
    return 0;
  }
  std::printf("\nStart-up: the manager signed in with %d Illustrators against the floor window (a bare Qt Widgets "
              "window with the manager's libraries and fonts) and a bare Qt Widgets window\n",
              kStartupIllustrators);
  const int status = startupBench(runs);
  // Requests the benchmarks started may still run on the pool: they end before the world does.
  QThreadPool::globalInstance()->waitForDone(20000);
  return status;
}
