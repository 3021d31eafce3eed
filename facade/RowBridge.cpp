// Illustrator rows for the application layer.
#include "core/screens/BulkButton.h"
#include "core/screens/IllustratorRow.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

TWRow TWManagerCore::rowForName(const std::string& name, const std::string& version, const std::string& installed,
                                const TWRelease* release) const {
  const brindle::IllustratorRow core = brindle::MakeIllustratorRow(
      name, version, installed, release != nullptr ? &release->manifest : nullptr, settings_.platform);
  TWRow row;
  row.title = TWText(core.title);
  row.state = TWText(core.state);
  row.button = TWText(core.button);
  row.buttonEnabled = core.buttonEnabled;
  row.canRemove = core.canRemove;
  row.offersUpdate = core.offer == brindle::kOfferUpdate;
  row.name = TWText(core.name);
  row.version = TWText(core.version);
  row.status = TWText(core.status);
  row.statusNew = core.statusNew;
  row.primary = core.primary;
  row.primaryLabel = TWText(core.primaryLabel);
  row.primaryEnabled = core.primaryEnabled;
  row.canOpen = core.canOpen;
  row.installed = TWText(core.installed);
  row.available = TWText(core.available);
  row.upToDate = core.offer == brindle::kOfferCurrent;
  row.stateWords = TWText(core.stateWords);
  row.stateKind = core.stateKind;
  row.canReinstall = core.canReinstall;
  row.reinstallLabel = TWText(core.reinstallLabel);
  row.offer = core.offer;
  return row;
}

bool TWManagerCore::rowsOfferUpdateAll(const std::vector<TWRow>& rows) {
  std::vector<brindle::IllustratorRow> offers(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    offers[i].offer = rows[i].offersUpdate ? brindle::kOfferUpdate : brindle::kOfferNone;
  }
  return brindle::OfferUpdateAll(offers);
}
