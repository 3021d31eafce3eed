// The one button below the rows that installs into, or updates, several Illustrators at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/screens/IllustratorRow.h"

namespace brindle {

using BulkKind = std::int32_t;
inline constexpr BulkKind kBulkNone = 0;
inline constexpr BulkKind kBulkInstallAll = 1;
inline constexpr BulkKind kBulkUpdateAll = 2;

struct BulkButton {
  BulkKind kind = kBulkNone;
  std::string label;
  std::vector<std::int32_t> rows;  // the row indices it acts on, ascending
};

// At least two rows offer an update (respectively an install).
bool OfferUpdateAll(const std::vector<IllustratorRow>& rows);
bool OfferInstallAll(const std::vector<IllustratorRow>& rows);

// Only each row's offer is read. "Install in all" also updates the rows that offer an update.
BulkButton PlanBulkButton(const std::vector<IllustratorRow>& rows);

}  // namespace brindle
