// A piece of the manager state's work that runs in steps on the main thread and can be cancelled
// between them (the device-code polling).
#pragma once

#include "main/state/ManagerState.h"

struct ManagerState::Task {
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

 private:
  bool cancelled_ = false;
};
