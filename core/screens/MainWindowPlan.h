// The order of the main window's Illustrator rows (the Illustrator that opened the manager comes
// first and is named), and the fixed block lists of the main window and the account screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

// A block of a screen, 0 to 5. Block 0 is the account strip: switching accounts and signing out
// are offered in the account menu only while the main window's list holds it.
using MainBlock = std::int32_t;
inline constexpr MainBlock kAccountStripBlock = 0;

struct MainWindowRowRef {
  std::string name;  // the row's short Illustrator name
  std::string app;   // that Illustrator's application path
};

struct MainWindowPlan {
  std::vector<std::int32_t> order;        // row indices in display order
  std::int32_t hostRow = -1;              // the row of the Illustrator that opened the manager
  std::int32_t highlightedPosition = -1;  // position in order
  std::string hostLine;
  std::int32_t busyPosition = -1;  // position in order of the row being worked on
};

// host: the application path of the Illustrator that opened the manager, or empty. busyRow: the
// index of the row being installed or removed, or -1.
MainWindowPlan PlanMainWindow(const std::vector<MainWindowRowRef>& rows, const std::string& host, std::int32_t busyRow);

// 0, 3, 4, 5.
std::vector<MainBlock> MainWindowBlocks();
// 0, 1, 2.
std::vector<MainBlock> AccountScreenBlocks();

// The caption of the remove menu's choice that removes everything.
std::string RemoveEverythingCaption();

}  // namespace brindle
