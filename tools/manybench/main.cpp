// manybench: what each Illustrator adds to the start-up, measured to the frame a user waits for:
// from the launch (AppDelegate::applicationDidFinishLaunching, which looks at the running
// programs, recovers every Illustrator and reads the rows) to the first frame of the window that
// shows every row, offscreen, with 1, 5, 20 and 50 Illustrators (half of them holding a plug-in).
// The time is the main thread's time on the processor: the loop that waits for the frame polls,
// never sleeping, so that is the time to the frame less what other programs took of the processor.
// A round launches every count once, in an order turned every round; each round's cost of an
// Illustrator past the first at n is (t(n) - t(1)) / (n - 1) against that round's own launch with
// one, so a load that changes between rounds falls out. Prints the median time for each count,
// the median over the rounds of that cost, and the ratio of the cost at 50 to the one at 5 (goal:
// at most 1.2, an added Illustrator costing as much among many as among few).
//
//   manybench [runs]      (9 runs by default; a run is 4 rounds)
//
// Fails when a launch does not draw its rows, or the figures cannot be had.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "main/design/row/IllustratorRowView.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Notes the first paint of the window that shows `rows` row views.
class RowsFrame : public QObject {
 public:
  explicit RowsFrame(qsizetype rows) : rows_(rows) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<MainWindow*>(watched);
    if (window == nullptr || event->type() != QEvent::Paint || drawn_) return false;
    qsizetype shown = 0;
    for (const QWidget* row : window->findChildren<IllustratorRowView*>()) shown += row->isVisibleTo(window) ? 1 : 0;
    drawn_ = shown == rows_;
    return false;
  }
  bool drawn() const { return drawn_; }

 private:
  qsizetype rows_;
  bool drawn_ = false;
};

// The calling thread's time on the processor.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One launch: the time to the frame with every row, none when it never came. The loop polls (no
// waiting for events): the thread stays on the processor while the pool works for the launch.
std::optional<double> launch(const statetest::StateWorld& world, int count) {
  AppDelegate delegate(world.setup(), false);
  delegate.setTerminator([] {});
  RowsFrame frame(count);
  QElapsedTimer timer;
  timer.start();
  const double started = ThreadMs();
  delegate.applicationDidFinishLaunching({}, true);
  bool watching = false;
  while (!frame.drawn() && timer.elapsed() < 30000) {
    if (!watching && delegate.window() != nullptr) {
      // Installed as soon as the window exists, before it can be drawn.
      delegate.window()->installEventFilter(&frame);
      watching = true;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  if (!frame.drawn()) return std::nullopt;
  const double ms = ThreadMs() - started;
  // Whatever the launch sent to the pool ends before its state goes.
  statetest::spin(20);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::vector<int> counts{1, 5, 20, 50};
  std::map<int, std::unique_ptr<statetest::StateWorld>> worlds;
  for (int count : counts) {
    auto world = std::make_unique<statetest::StateWorld>(1);
    world->storeSignIn();
    for (int i = 0; i < count; ++i) {
      const QString app = trees::MakeIllustrator(world->qpath("Applications"), QString::number(1980 + i),
                                                 trees::kIllustratorId, "29.0");
      if (i % 2 == 0) trees::MakePluginBundle(QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip", "2.0.0");
    }
    worlds[count] = std::move(world);
  }
  // A first launch loads what every later one finds loaded.
  if (!launch(*worlds[1], 1)) {
    std::fprintf(stderr, "manybench: a launch with 1 Illustrator did not draw its row\n");
    return 1;
  }
  // Launches are cheap next to the noise of a shared machine: several rounds a run.
  const int rounds = 4 * runs;
  std::map<int, std::vector<double>> times;
  std::map<int, std::vector<double>> costs;
  for (int round = 0; round < rounds; ++round) {
    std::map<int, double> took;
    for (size_t step = 0; step < counts.size(); ++step) {
      const int count = counts[(size_t(round) + step) % counts.size()];
      const std::optional<double> ms = launch(*worlds[count], count);
      if (!ms) {
        std::fprintf(stderr, "manybench: a launch with %d Illustrators did not draw its %d rows\n", count, count);
        return 1;
      }
      took[count] = *ms;
      times[count].push_back(*ms);
    }
    for (int count : counts) {
      if (count > 1) costs[count].push_back((took[count] - took[1]) / (count - 1));
    }
  }
  std::map<int, double> added;
  for (int count : counts) {
    std::printf("%2d Illustrator(s): launch to the frame with the rows %7.2f ms", count, Median(times[count]));
    if (count > 1) {
      added[count] = Median(costs[count]);
      std::printf(", %.3f ms per Illustrator past the first", added[count]);
    }
    std::printf("\n");
  }
  if (!(added[5] > 0) || !(added[50] > 0)) {
    std::fprintf(stderr,
                 "manybench: the cost per Illustrator cannot be told from the noise (%.3f ms at 5, %.3f at 50)\n",
                 added[5], added[50]);
    return 1;
  }
  const double ratio = added[50] / added[5];
  std::printf("cost per Illustrator at 50 against at 5: %.2fx (goal: at most 1.2x) %s\n", ratio,
              ratio <= 1.2 ? "met" : "NOT MET");
  return 0;
}
