// Failures as the user sees them, and the offer of the manager's own update.
#include "core/account/SupportDetails.h"
#include "core/release/ReleaseRequest.h"
#include "core/screens/ManagerFailure.h"
#include "core/screens/ManagerUpdateView.h"
#include "core/screens/SignInScreenText.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

TWFailure TWManagerCore::failureOfSignIn(const TWAnswer& answer) { return brindle::FailureOfSignIn(answer.record); }

TWFailure TWManagerCore::failureOfSignOutOutcome(std::int32_t outcome) { return brindle::FailureOfSignOut(outcome); }

TWErrorView TWManagerCore::errorViewForFailure(TWFailure failure, const std::string& version, const std::string& system,
                                               std::int32_t httpStatus) {
  const brindle::ManagerErrorView core = brindle::MakeErrorView(failure, version, system, httpStatus);
  TWErrorView view;
  view.code = TWText(core.code);
  view.codeLine = TWText(core.codeLine);
  view.action = TWText(core.action);
  view.details = TWText(core.details);
  view.detailsLabel = TWText(core.detailsLabel);
  view.copiedLine = TWText(core.copiedLine);
  return view;
}

TWManagerUpdate TWManagerCore::managerUpdateFor(const TWRelease* release) const {
  TWManagerUpdate update;
  if (release == nullptr) return update;
  // The offer's address is judged as every other download address is.
  const brindle::ManagerUpdateView core =
      brindle::MakeManagerUpdateView(appVersion(), release->manifest, server_, false);
  update.offered = core.offered;
  update.version = TWText(core.version);
  update.line = TWText(core.line);
  update.primary = TWText(core.primary);
  update.url = TWText(core.url);
  update.sha256 = TWText(core.sha256);
  return update;
}

std::string TWManagerCore::managerUpdateFailureLine(TWFailure failure) {
  return TWText(brindle::ManagerUpdateFailureLine(failure));
}

bool TWManagerCore::releaseStatusIsOffline(std::int32_t status) {
  return brindle::ReadReleaseAnswer(status, "").offline;
}

TWFailure TWManagerCore::failureOfReleaseStatus(std::int32_t status, const std::optional<std::string>& body) {
  const brindle::ReleaseAnswer answer = brindle::ReadReleaseAnswer(status, body.value_or(""));
  if (answer.hasRelease || answer.noRelease) return brindle::kNoFailure;
  return brindle::FailureOfRelease(answer);
}

std::string TWManagerCore::signInOpensInForBrowser(const std::string& browser) {
  return TWText(brindle::MakeSignInBrowserNotes(browser).opensIn);
}

std::string TWManagerCore::signInEdgeHintForBrowser(const std::string& browser) {
  return TWText(brindle::MakeSignInBrowserNotes(browser).edgeHint);
}
