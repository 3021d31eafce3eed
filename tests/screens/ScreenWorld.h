// A manager state for the screens' tests, on the state's test world, with rows and a release made
// in memory, and a root view that refreshes at once.
#pragma once

#include "main/screens/kit/StateView.h"
#include "main/state/ManagerState.h"
#include "screens/SceneData.h"
#include "state/StateWorld.h"

namespace screentest {

using scenedata::release;
using scenedata::row;

inline ShownError error(const QString& code, const QString& action = QStringLiteral("Try again later.")) {
  ShownError shown;
  shown.code = code;
  shown.codeLine = "Error code: " + code;
  shown.action = action;
  shown.details = "details of " + code;
  return shown;
}

// Lets queued refreshes run.
inline void settle() { statetest::spin(30); }

}  // namespace screentest
