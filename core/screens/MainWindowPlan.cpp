/*
 * Plans the main window by putting the row of the Illustrator that opened the manager first and
 * keeping the others in their given order. Rows are referred to by index, and positions count
 * within the planned order.
 */
#include "core/screens/MainWindowPlan.h"

#include "core/screens/OpenRequest.h"
#include "core/text/ManagerText.h"

namespace brindle {

MainWindowPlan PlanMainWindow(const std::vector<MainWindowRowRef>& rows, const std::string& host,
                              std::int32_t busyRow) {
  MainWindowPlan plan;
  const auto count = static_cast<std::int32_t>(rows.size());
  if (!host.empty()) {
    for (std::int32_t i = 0; i < count; ++i) {
      // The first matching row wins; rows without a path are skipped.
      if (!rows[i].app.empty() && ManagerOpenRequestSameApp(rows[i].app, host)) {
        plan.hostRow = i;
        break;
      }
    }
  }
  if (plan.hostRow >= 0) {
    plan.order.push_back(plan.hostRow);
    plan.highlightedPosition = 0;
    plan.hostLine = Tr("You opened Tarnwick Manager from {illustrator}.", {{"illustrator", rows[plan.hostRow].name}});
  }
  for (std::int32_t i = 0; i < count; ++i) {
    // Without a host row, hostRow is -1 and every index is added.
    if (i != plan.hostRow) plan.order.push_back(i);
  }
  for (std::size_t position = 0; position < plan.order.size(); ++position) {
    // Turns a row index into a display position: with three rows and host row 2 the order is 2, 0,
    // 1, so busy row 0 is at position 1. A busyRow of -1 matches nothing.
    if (plan.order[position] == busyRow) plan.busyPosition = static_cast<std::int32_t>(position);
  }
  return plan;
}

std::vector<MainBlock> MainWindowBlocks() { return {kAccountStripBlock, 3, 4, 5}; }

std::vector<MainBlock> AccountScreenBlocks() { return {kAccountStripBlock, 1, 2}; }

std::string RemoveEverythingCaption() {
  return Tr("Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings");
}

}  // namespace brindle
