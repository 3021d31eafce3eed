// startupbench: what starting the manager costs a user, against a bare Qt Widgets window measured
// in the same run, and how long rebuilding the Illustrator rows takes.
//
//   startupbench [--runs N] [--skip-startup] [--program PATH] [benchmark flags]
//
// 1. Rows: a Google Benchmark of ManagerState::reloadRows over 20 Illustrators (half of them
//    holding the plug-in) with a release in hand. Goal: under 20 ms.
// 2. Start-up: N runs each of three programs, in an order turned by one every run: the manager as
//    it ships (the stripped program, or --program, with its Info.plist, laid out as a copy the
//    user installed under ~/Applications), signed in with two Illustrators; startupbench-floor,
//    the bare window linked to the manager's libraries and drawing in its fonts; and
//    startupbench-bare. Each is drawn on a private X server (Xvfb, 1280x1024) and timed from its
//    start to the first frame the server reports drawn (DAMAGE, watched by framewatch from outside
//    the program) that covers its window at the size the window keeps: for the manager the window
//    with its rows, however many frames and sizes came before. Two seconds later its private
//    dirty memory (what the process alone costs the machine, from smaps_rollup) and its resident
//    memory are read. Prints the medians; goals: that frame within 1.25 times the floor's, and
//    private dirty memory at most 6 MiB above the bare window's. Resident memory is printed, not a
//    goal: it counts library pages the whole desktop shares.
// Fails when a program does not start, draw and settle, or the display cannot be had; never on
// the times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
#include "main/platform/threads/SharedPool.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"
#include "tools/startupbench/FrameLog.h"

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
      release.builds.push_back(
          {std::to_string(year), "mac", "Tarnwick-2.1.0-AI" + std::to_string(year) + ".zip", "not downloaded"});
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

// How long after its settled frame a program's memory is read.
constexpr int kSettleMs = 2000;

struct Run {
  double firstMs = 0;  // from the start to the window's first frame
  double frameMs = 0;  // from the start to the frame the window settles in
  double rssMiB = 0;
  double privateDirtyMiB = 0;
  QList<QSize> sizes;  // every size the window had
  int frames = 0;      // frames that covered the window, the settled one included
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

QString sizesText(const QList<QSize>& sizes) {
  QStringList words;
  for (const QSize& size : sizes) words.append(QString("%1x%2").arg(size.width()).arg(size.height()));
  return words.join(QStringLiteral(" -> "));
}

// A private X server for the runs, ended with the bench.
class Display {
 public:
  bool start() {
    // The server writes its display number once it listens; no TCP, the local socket only. It
    // never resets: a server resetting as the last run's programs leave refuses the connection the
    // next run's watcher makes meanwhile.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted(10000)) return false;
    for (int waited = 0; waited < 10000 && !server_.canReadLine(); waited += 50) server_.waitForReadyRead(50);
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty()) return false;
    name_ = ":" + QString::fromLatin1(number);
    return true;
  }
  ~Display() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
  }
  const QString& name() const { return name_; }

 private:
  QProcess server_;
  QString name_;
};

Display* display = nullptr;

// The environment of every measured program: the world's home and folders, its own runtime
// folder, the private display.
QProcessEnvironment runEnvironment(int run) {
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
  environment.insert("DISPLAY", display->name());
  environment.insert("QT_QPA_PLATFORM", "xcb");
  for (const char* name : {"XAUTHORITY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
    environment.remove(name);
  return environment;
}

void end(QProcess& process) {
  process.kill();
  process.waitForFinished(5000);
}

// Starts the program with framewatch watching the display, reads the frame its window settles
// in and, a while later, its memory.
std::optional<Run> measure(const QString& program, int run) {
  const QProcessEnvironment environment = runEnvironment(run);
  QProcess watch;
  watch.setProcessEnvironment(environment);
  watch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  watch.start(QCoreApplication::applicationDirPath() + "/framewatch", QStringList());
  if (!watch.waitForStarted(5000) || !watch.waitForReadyRead(5000) || watch.readLine().trimmed() != "ready") {
    std::fprintf(stderr, "startupbench: framewatch does not watch the display %s\n", qPrintable(display->name()));
    end(watch);
    return std::nullopt;
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  const long long started = monotonicNs();
  process.start(program, QStringList());
  if (!process.waitForStarted(10000)) {
    std::fprintf(stderr, "startupbench: %s does not start\n", qPrintable(program));
    end(watch);
    return std::nullopt;
  }
  FrameLog log;
  std::optional<FrameLog::Frame> settled;
  long long settledAt = 0;
  // Reads until the window kept one size, covered, for the settling time.
  for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && process.state() != QProcess::NotRunning;) {
    watch.waitForReadyRead(20);
    while (watch.canReadLine()) log.read(watch.readLine());
    const std::optional<FrameLog::Frame> now = log.settledFrame();
    if (!now) {
      settled.reset();
      continue;
    }
    if (!settled || settled->ns != now->ns) {
      settled = now;
      settledAt = monotonicNs();
    }
    if (monotonicNs() - settledAt >= kSettleMs * 1000000LL) break;
  }
  std::optional<Run> result;
  if (settled && process.state() == QProcess::Running) {
    Run measured;
    measured.frameMs = static_cast<double>(settled->ns - started) / 1e6;
    measured.firstMs = static_cast<double>(log.frames().first().ns - started) / 1e6;
    measured.rssMiB = procMiB(process.processId(), "status", "VmRSS:");
    // The process's own written pages, summed over its mappings.
    measured.privateDirtyMiB = procMiB(process.processId(), "smaps_rollup", "Private_Dirty:");
    measured.sizes = log.sizes();
    measured.frames = static_cast<int>(log.frames().size());
    result = measured;
  } else {
    const QString ended = process.state() == QProcess::NotRunning
                              ? QString(", ended with %1%2")
                                    .arg(process.exitStatus() == QProcess::CrashExit ? "a crash, " : "")
                                    .arg(process.exitCode())
                              : QString();
    std::fprintf(stderr, "startupbench: %s did not show a window that settled (%s%s)\n", qPrintable(program),
                 log.mapped() ? qPrintable("sizes " + sizesText(log.sizes())) : "no window", qPrintable(ended));
  }
  end(process);
  end(watch);
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The shipped program laid out as the user's own installed copy, signed in, with two chosen
// Illustrators: what the manager shows at an ordinary start. The copy's path.
QString layOutInstalledCopy(const QString& program) {
  const QString app = world->path("home") + "/Applications/Tarnwick Manager.app";
  const QString placed = app + "/Contents/MacOS/Tarnwick Manager";
  QDir().mkpath(app + "/Contents/MacOS");
  QFile::remove(placed);
  QFile::remove(app + "/Contents/Info.plist");
  if (!QFile::copy(program, placed) || !QFile::copy(QStringLiteral(TW_SHIPPED_INFO), app + "/Contents/Info.plist"))
    return {};
  QFile::setPermissions(placed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The sign-in and the preferences where the program as shipped finds them.
  const QString data = world->path("home") + "/data/Tarnwick";
  QDir().mkpath(data);
  if (!QFile::copy(world->path("Tarnwick/license.json"), data + "/license.json")) return {};
  QJsonArray chosen;
  for (const QFileInfo& folder :
       QDir(world->path("startup")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    chosen.append(folder.filePath() + "/Adobe Illustrator.app");
  const QString config = world->path("home") + "/config/Tarnwick";
  QDir().mkpath(config);
  QFile defaults(config + "/" + QString::fromStdString(world->settings().bundleId) + ".json");
  if (!defaults.open(QIODevice::WriteOnly) ||
      defaults.write(QJsonDocument(QJsonObject{{"chosenIllustratorApps", chosen}}).toJson()) < 0)
    return {};
  return placed;
}

int startupBench(int runs, const QString& program) {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString manager = layOutInstalledCopy(program);
  if (manager.isEmpty()) {
    std::fprintf(stderr, "startupbench: cannot lay out %s as an installed copy\n", qPrintable(program));
    return 1;
  }
  Display made;
  if (!made.start()) {
    std::fprintf(stderr, "startupbench: cannot start a private X server (Xvfb)\n");
    return 1;
  }
  display = &made;
  const QStringList programs = {manager, folder + "/startupbench-floor", folder + "/startupbench-bare"};
  std::vector<double> first[3], frame[3], rss[3], dirty[3];
  for (int run = 0; run < runs; ++run) {
    std::optional<Run> measured[3];
    // Turned order: each program goes first, second and third in turn.
    for (int step = 0; step < 3; ++step) {
      const int which = (run + step) % 3;
      measured[which] = measure(programs[which], 3 * run + step);
      if (!measured[which]) return 1;
    }
    for (int which = 0; which < 3; ++which) {
      first[which].push_back(measured[which]->firstMs);
      frame[which].push_back(measured[which]->frameMs);
      rss[which].push_back(measured[which]->rssMiB);
      dirty[which].push_back(measured[which]->privateDirtyMiB);
    }
    std::printf(
        "run %d: settled frame %.1f ms (floor %.1f ms, bare %.1f ms), private dirty %.1f MiB (bare %.1f MiB), "
        "resident %.1f MiB (bare %.1f MiB); the manager's window: first frame %.1f ms, %d frame(s), sizes %s\n",
        run + 1, measured[0]->frameMs, measured[1]->frameMs, measured[2]->frameMs, measured[0]->privateDirtyMiB,
        measured[2]->privateDirtyMiB, measured[0]->rssMiB, measured[2]->rssMiB, measured[0]->firstMs,
        measured[0]->frames, qPrintable(sizesText(measured[0]->sizes)));
  }
  const double floorRatio = median(frame[0]) / median(frame[1]);
  const double bareRatio = median(frame[0]) / median(frame[2]);
  const double dirtyAbove = median(dirty[0]) - median(dirty[2]);
  std::printf("\nmedians over %d runs            manager     floor window  compared       goal\n", runs);
  std::printf("frame with the rows, settled %8.1f ms  %8.1f ms   %5.2fx         <= 1.25x   %s\n", median(frame[0]),
              median(frame[1]), floorRatio, floorRatio <= 1.25 ? "met" : "NOT MET");
  std::printf("first frame (its size kept?)  %8.1f ms  %8.1f ms   %5.2fx         (no goal)\n", median(first[0]),
              median(first[1]), median(first[0]) / median(first[1]));
  std::printf("\n                                 manager     bare window   compared       goal\n");
  std::printf("frame with the rows, settled %8.1f ms  %8.1f ms   %5.2fx         (no goal)\n", median(frame[0]),
              median(frame[2]), bareRatio);
  std::printf("private dirty, idle          %8.1f MiB %8.1f MiB  %+5.1f MiB      <= +6 MiB  %s\n", median(dirty[0]),
              median(dirty[2]), dirtyAbove, dirtyAbove <= 6.0 ? "met" : "NOT MET");
  std::printf("resident memory, idle        %8.1f MiB %8.1f MiB  %5.2fx         (no goal)\n", median(rss[0]),
              median(rss[2]), median(rss[0]) / median(rss[2]));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  int runs = 5;
  bool startup = true;
  QString program = QStringLiteral(TW_SHIPPED_PROGRAM);
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (option == "--program" && i + 1 < argc) {
      program = QString::fromLocal8Bit(argv[++i]);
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
    sharedPool().waitForDone(20000);
    return 0;
  }
  std::printf(
      "\nStart-up on a private X server: the manager as shipped (%s), signed in with %d Illustrators, against "
      "the floor window (a bare Qt Widgets window with the manager's libraries and fonts) and a bare Qt Widgets "
      "window\n",
      qPrintable(program), kStartupIllustrators);
  const int status = startupBench(runs, program);
  // Requests the benchmarks started may still run on the pool: they end before the world does.
  sharedPool().waitForDone(20000);
  return status;
}
