/*
 * Counts the offers in the rows and plans at most one bulk button with the rows it acts on.
 * Installing is tested before updating, so it wins when both would qualify.
 */
#include "core/screens/BulkButton.h"

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

// Walks the rows in order, which keeps the indices ascending. Pass the same offer twice to select
// a single kind.
std::vector<std::int32_t> RowsOffering(const std::vector<IllustratorRow>& rows, ReleaseOffer offer, ReleaseOffer also) {
  std::vector<std::int32_t> indices;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].offer == offer || rows[i].offer == also) indices.push_back(static_cast<std::int32_t>(i));
  }
  return indices;
}

std::size_t CountOffering(const std::vector<IllustratorRow>& rows, ReleaseOffer offer) {
  return RowsOffering(rows, offer, offer).size();
}

}  // namespace

bool OfferUpdateAll(const std::vector<IllustratorRow>& rows) { return CountOffering(rows, kOfferUpdate) >= 2; }

bool OfferInstallAll(const std::vector<IllustratorRow>& rows) { return CountOffering(rows, kOfferInstall) >= 2; }

BulkButton PlanBulkButton(const std::vector<IllustratorRow>& rows) {
  BulkButton button;
  if (OfferInstallAll(rows)) {
    button.kind = kBulkInstallAll;
    button.label = Tr("Install in all");
    // Two installs and one update give three rows here. One install and two updates fall through
    // to "Update all", which leaves the install row out.
    button.rows = RowsOffering(rows, kOfferInstall, kOfferUpdate);
    return button;
  }
  if (OfferUpdateAll(rows)) {
    button.kind = kBulkUpdateAll;
    button.label = Tr("Update all");
    button.rows = RowsOffering(rows, kOfferUpdate, kOfferUpdate);
  }
  return button;
}

}  // namespace brindle
