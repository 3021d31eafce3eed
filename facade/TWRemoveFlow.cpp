#include "facade/TWRemoveFlow.h"

#include "facade/Conversions.h"

TWRemoveFlow::TWRemoveFlow(const std::vector<std::string>& names, bool everything, bool signedIn,
                           const std::string& email)
    : flow_(names, everything, signedIn, email) {}

std::optional<TWRemoveStep> TWRemoveFlow::next() const {
  brindle::RemoveStep step;
  if (!flow_.Next(step)) return std::nullopt;
  return TWRemoveStep{step.kind, TWText(step.name)};
}

void TWRemoveFlow::reportStep(const std::optional<TWRemoveStep>& step, bool ok, const std::string& reason) {
  brindle::RemoveStep core;
  if (step) core = brindle::RemoveStep{step->kind, step->name};
  flow_.Report(core, ok, reason);
}

void TWRemoveFlow::reportSignOutOutcome(std::int32_t outcome, const std::string& reason) {
  flow_.ReportSignOut(outcome, reason);
}

void TWRemoveFlow::reportManagerInPackage(const std::string& package, bool asRoot) {
  flow_.ReportManagerInPackage(brindle::PackageRemoveCommand(package, asRoot));
}

void TWRemoveFlow::chooseSignOutLocalOnly() { flow_.ChooseSignOutLocalOnly(); }

void TWRemoveFlow::tryAgain() { flow_.TryAgain(); }

TWRemovePhase TWRemoveFlow::phase() const { return flow_.Phase(); }

TWRemoveView TWRemoveFlow::view() const {
  const brindle::RemoveAllView core = flow_.View();
  TWRemoveView view;
  view.line = TWText(core.line);
  view.note = TWText(core.note);
  view.reason = TWText(core.reason);
  view.primary = TWText(core.primary);
  view.secondary = TWText(core.secondary);
  view.link = TWText(core.link);
  view.finished = core.finished;
  view.title = TWText(core.title);
  view.hint = TWText(core.hint);
  return view;
}

std::string TWRemoveFlow::serialized() const { return TWText(flow_.Serialize()); }
