// Answers the screens read that the manager state does not publish yet; each goes to the state's
// own member once it has one.
#pragma once

#include <QString>

#include "main/state/ManagerState.h"

// The failure line of the last update check whose sign-in refresh failed.
inline QString checkFailureLineOf(const ManagerState&) { return {}; }
// The running removal was started without "everything".
inline bool removalPartialOf(const ManagerState& state) { return !state.removalEverything(); }
