// The core's screen plans, cards and lines for the application layer: each method converts its
// arguments, calls one core operation and converts the result back.
#include <algorithm>

#include "core/account/SignInDecisions.h"
#include "core/account/SignInReason.h"
#include "core/account/SignInRefresh.h"
#include "core/install/ExtraCopies.h"
#include "core/install/InstallSummary.h"
#include "core/release/ReleaseRequest.h"
#include "core/screens/BulkButton.h"
#include "core/screens/CloseDecision.h"
#include "core/screens/IllustratorRow.h"
#include "core/screens/MainWindowPlan.h"
#include "core/screens/NoIllustratorView.h"
#include "core/screens/OpenIllustratorFlow.h"
#include "core/screens/SignInScreenText.h"
#include "core/screens/SignOutView.h"
#include "core/screens/SupportAddressView.h"
#include "facade/Conversions.h"
#include "facade/ParallelLists.h"
#include "facade/TWManagerCore.h"

namespace {

std::vector<std::string> Texts(const std::vector<std::string>& coreTexts) {
  std::vector<std::string> texts;
  texts.reserve(coreTexts.size());
  for (const std::string& text : coreTexts) texts.push_back(TWText(text));
  return texts;
}

}  // namespace

TWMainPlan TWManagerCore::planMainWindowWithNames(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& apps, const std::string& host,
                                                  std::int32_t busyRow) {
  std::vector<brindle::MainWindowRowRef> rows;
  for (std::size_t i = 0; i < std::min(names.size(), apps.size()); ++i) rows.push_back({names[i], apps[i]});
  const brindle::MainWindowPlan core = brindle::PlanMainWindow(rows, host, busyRow);
  TWMainPlan plan;
  plan.order = core.order;
  plan.hostRow = core.hostRow;
  plan.highlightedPosition = core.highlightedPosition;
  plan.hostLine = TWText(core.hostLine);
  plan.busyPosition = core.busyPosition;
  return plan;
}

TWBulkButton TWManagerCore::planBulkButtonForRows(const std::vector<TWRow>& rows) {
  std::vector<brindle::IllustratorRow> offers(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) offers[i].offer = rows[i].offer;
  const brindle::BulkButton button = brindle::PlanBulkButton(offers);
  return TWBulkButton(button.kind, TWText(button.label), button.rows);
}

TWCloseDecision TWManagerCore::decideCloseForWork(std::int32_t work) {
  const brindle::CloseDecision decision = brindle::DecideClose(work);
  return TWCloseDecision(decision.allowed, TWText(decision.line));
}

std::vector<std::string> TWManagerCore::installSummaryNames(const std::vector<std::string>& names,
                                                            const std::vector<std::int32_t>& kinds,
                                                            const std::vector<std::string>& reasons) {
  std::vector<brindle::InstallResultItem> items;
  for (std::size_t i = 0; i < std::min({names.size(), kinds.size(), reasons.size()}); ++i) {
    items.push_back({names[i], kinds[i], reasons[i]});
  }
  return Texts(brindle::MakeInstallSummary(items).lines);
}

std::vector<std::int32_t> TWManagerCore::holderIndicesOfRunningNames(const std::vector<std::string>& names,
                                                                     const std::vector<std::string>& apps,
                                                                     const std::vector<std::string>& affected) {
  const std::vector<brindle::HolderApp> running = TWHolderList(names, apps);
  const std::vector<brindle::HolderApp> holders = brindle::HoldersOf(running, affected);
  std::vector<std::int32_t> indices;
  for (std::size_t i = 0; i < running.size(); ++i) {
    if (std::find(holders.begin(), holders.end(), running[i]) != holders.end()) {
      indices.push_back(static_cast<std::int32_t>(i));
    }
  }
  return indices;
}

TWNoIllustratorView TWManagerCore::noIllustratorViewForFound(const std::vector<std::string>& found,
                                                             const std::vector<std::string>& expected) {
  std::vector<brindle::IllustratorRow> rows(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) rows[i].name = found[i];
  const brindle::NoIllustratorView core = brindle::MakeNoIllustratorView(rows, expected);
  TWNoIllustratorView view;
  view.kind = core.kind;
  view.line = TWText(core.line);
  for (const auto& [hintName, hintLine] : core.hints) {
    view.hintNames.push_back(TWText(hintName));
    view.hintLines.push_back(TWText(hintLine));
  }
  view.findLabel = TWText(core.findLabel);
  view.chooseLabel = TWText(core.chooseLabel);
  return view;
}

std::vector<TWExtraCopy> TWManagerCore::extraCopiesForIllustrators(const std::vector<std::string>& illustrators,
                                                                   const std::vector<std::string>& folders,
                                                                   const std::vector<std::string>& files,
                                                                   const std::vector<bool>& ours) {
  std::vector<TWExtraCopy> extras;
  for (const brindle::ExtraCopyWarning& warning :
       brindle::FindExtraCopies(TWPluginCopies(illustrators, folders, files, ours))) {
    extras.push_back({TWText(warning.illustrator), TWText(warning.folder), TWText(warning.file), TWText(warning.line),
                      TWText(warning.showLabel), TWText(warning.howToRemove)});
  }
  return extras;
}

std::string TWManagerCore::removedButCopyRemainsLineForIllustrator(const std::string& illustrator,
                                                                   const std::vector<std::string>& illustrators,
                                                                   const std::vector<std::string>& folders,
                                                                   const std::vector<std::string>& files,
                                                                   const std::vector<bool>& ours) {
  return TWText(brindle::RemovedButCopyRemainsLine(illustrator, TWPluginCopies(illustrators, folders, files, ours)));
}

TWSupportAddressView TWManagerCore::supportAddressView() {
  const brindle::SupportAddressView core = brindle::MakeSupportAddressView();
  TWSupportAddressView view;
  view.line = TWText(core.line);
  view.address = TWText(core.address);
  view.buttonCopy = TWText(core.buttonCopy);
  view.closeLabel = TWText(core.closeLabel);
  view.copiedLine = TWText(core.copiedLine);
  return view;
}

TWSignOutView TWManagerCore::signOutViewForOutcome(std::int32_t outcome, const std::string& email,
                                                   const std::string& reason, bool localOnly) {
  const brindle::ManagerSignOutView core = brindle::MakeSignOutView(outcome, email, reason, localOnly);
  TWSignOutView view;
  view.signedOut = core.signedOut;
  view.line = TWText(core.line);
  view.note = TWText(core.note);
  view.reason = TWText(core.reason);
  view.primary = TWText(core.primary);
  view.secondary = TWText(core.secondary);
  view.link = TWText(core.link);
  view.details = TWText(core.details);
  return view;
}

std::vector<std::int32_t> TWManagerCore::mainBlocksForKind(std::int32_t /*kind*/) {
  return brindle::MainWindowBlocks();
}

std::vector<std::int32_t> TWManagerCore::accountBlocks() { return brindle::AccountScreenBlocks(); }

bool TWManagerCore::removalIsSignedInForKind(std::int32_t /*kind*/) { return true; }

std::string TWManagerCore::signInStripLine(std::int32_t reason) { return TWText(brindle::SignInStripLine(reason)); }

std::string TWManagerCore::signInReasonCode(std::int32_t reason) { return TWText(brindle::SignInReasonCode(reason)); }

std::int32_t TWManagerCore::signInReasonFromCode(const std::string& code) {
  return brindle::SignInReasonFromCode(code);
}

std::int32_t TWManagerCore::signInReasonOfRefresh(std::int32_t action) { return brindle::SignInReasonOf(action); }

std::string TWManagerCore::refreshFailureLine(const TWAnswer& answer, std::int32_t action) {
  return TWText(brindle::ManagerRefreshFailureLine(answer.record, action));
}

std::string TWManagerCore::pollStopLineForAnswer(const TWAnswer& answer) {
  return TWText(brindle::PollStopLine(answer.record));
}

std::string TWManagerCore::signInPrimaryLabel() { return TWText(brindle::SignInPrimaryLabel()); }

std::int32_t TWManagerCore::reinstallGateInstalled(const std::string& installed, std::int32_t releaseStatus,
                                                   bool releaseRead, bool hasFile) {
  brindle::ReleaseAnswer answer;
  answer.status = releaseStatus;
  answer.hasRelease = releaseRead;
  answer.noRelease = (releaseStatus == 200 || releaseStatus == 404) && !releaseRead;
  // Only whether the release has a build for this Illustrator counts.
  const brindle::ReleaseFile file;
  return brindle::ReinstallGateFor(installed, answer, hasFile ? &file : nullptr);
}

std::string TWManagerCore::reinstallGateLine(std::int32_t gate) { return TWText(brindle::ReinstallGateLine(gate)); }

std::string TWManagerCore::reinstalledLine(const std::string& illustrator) {
  return TWText(brindle::ReinstalledLine(illustrator));
}
