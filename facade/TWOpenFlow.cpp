#include "facade/TWOpenFlow.h"

#include "facade/Conversions.h"
#include "facade/ParallelLists.h"

namespace {

// Removing everything asks to close Illustrator in the words of a removal from one Illustrator.
constexpr TWHolderOperation kRemoveEverything = 4;

}  // namespace

TWOpenFlow::TWOpenFlow(TWHolderOperation operation) {
  flow_.operation = operation == kRemoveEverything ? brindle::kHolderRemove : operation;
}

TWOpenState TWOpenFlow::beginWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps) {
  return flow_.Begin(TWHolderList(names, apps));
}

TWOpenState TWOpenFlow::closeAndContinue() { return flow_.CloseAndContinue(); }

TWOpenState TWOpenFlow::pollWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps,
                                      std::int32_t seconds) {
  return flow_.Poll(TWHolderList(names, apps), seconds);
}

TWOpenState TWOpenFlow::beforeWriteWithNames(const std::vector<std::string>& names,
                                             const std::vector<std::string>& apps) {
  return flow_.BeforeWrite(TWHolderList(names, apps));
}

TWOpenState TWOpenFlow::cancel() { return flow_.Cancel(); }

void TWOpenFlow::done() { flow_.Done(); }

TWOpenState TWOpenFlow::state() const { return flow_.phase; }

bool TWOpenFlow::keepsWindowOpen() const { return flow_.KeepsWindowOpen(); }

std::string TWOpenFlow::title() const { return TWText(flow_.View().title); }
std::string TWOpenFlow::primary() const { return TWText(flow_.View().primary); }
std::string TWOpenFlow::cancelLabel() const { return TWText(flow_.View().cancelLabel); }
std::string TWOpenFlow::waitingLine() const { return TWText(flow_.View().waitingLine); }
std::string TWOpenFlow::stillOpenLine() const { return TWText(flow_.View().stillOpenLine); }

std::vector<std::string> TWOpenFlow::heldApps() const {
  std::vector<std::string> apps;
  for (const brindle::HolderApp& holder : flow_.holders) apps.push_back(TWText(holder.app));
  return apps;
}
