// Answers the screens read that the manager state does not publish yet; each goes to the state's
// own member once it has one.
#pragma once

#include <QString>

#include "main/platform/language/L.h"
#include "main/state/ManagerState.h"

// "Signed in as {email}", "Signed in (...)" without a known address, empty when signed out.
inline QString summaryAccountOf(const ManagerState& state) {
  if (!state.signedIn()) return {};
  if (state.accountEmail().isEmpty())
    return QString::fromStdString(L("Signed in (the account address appears when you are online)"));
  return QString::fromStdString(L("Signed in as {email}", {{"email", state.accountEmail().toStdString()}}));
}
// The failure line of the last update check whose sign-in refresh failed.
inline QString checkFailureLineOf(const ManagerState&) { return {}; }
// The running removal was started without "everything".
inline bool removalPartialOf(const ManagerState& state) { return !state.removalEverything(); }
inline void chooseIllustratorFolderOf(ManagerState&) {}
