// manybench: the start-up's work on the Illustrators before the first frame (one look at the
// running programs, every Illustrator's recovery, the rows), timed through ManagerState::started()
// with 1, 5, 20 and 50 Illustrators, half of them holding a plug-in. Prints the median time and
// the time per Illustrator for each count, and the ratio of the per-Illustrator time at 50 to
// that at 5 (goal: about 1, the cost of an added Illustrator constant).
//
//   manybench [runs]      (7 runs of each count by default)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const std::vector<int> counts{1, 5, 20, 50};
  std::map<int, double> perIllustrator;
  for (int count : counts) {
    statetest::StateWorld world;
    for (int i = 0; i < count; ++i) {
      const QString app = trees::MakeIllustrator(world.qpath("Applications"), QString::number(1980 + i),
                                                 trees::kIllustratorId, "29.0");
      if (i % 2 == 0) trees::MakePluginBundle(QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip", "2.0.0");
    }
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      const auto state = world.makeState();
      QElapsedTimer timer;
      timer.start();
      state->started();
      times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      if (state->rows().size() != count) {
        std::fprintf(stderr, "manybench: %lld rows for %d Illustrators\n", static_cast<long long>(state->rows().size()),
                     count);
        return 1;
      }
    }
    const double median = Median(times);
    perIllustrator[count] = median / count;
    std::printf("%2d Illustrator(s): start-up look %7.2f ms, %.3f ms per Illustrator\n", count, median,
                median / count);
    std::fflush(stdout);
  }
  std::printf("per-Illustrator time at 50 against at 5: %.2fx (goal: about 1)\n", perIllustrator[50] / perIllustrator[5]);
  return 0;
}
