// Removing the plug-in (and, when chosen, everything else) for the application layer: owns one
// core remove-everything flow and converts its steps and its screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/screens/RemoveAllFlow.h"

// 0 working, 1 a removal failed, 2 the sign-out failed, 3 removing the manager failed, 4 done.
using TWRemovePhase = std::int32_t;

struct TWRemoveStep {
  std::int32_t kind = 0;  // 0 plug-in, 1 sign-out, 2 settings, 3 manager
  std::string name;       // the Illustrator's name for a plug-in step, else empty
};

struct TWRemoveView {
  std::string line;
  std::string note;
  std::string reason;
  std::string primary;
  std::string secondary;
  std::string link;
  bool finished = false;
  std::string title;
  std::string hint;
};

class TWRemoveFlow {
 public:
  // One plug-in step per name, in order; with everything also the sign-out (when signed in),
  // settings and manager steps.
  TWRemoveFlow(const std::vector<std::string>& names, bool everything, bool signedIn, const std::string& email);
  TWRemoveFlow(const TWRemoveFlow&) = delete;
  TWRemoveFlow& operator=(const TWRemoveFlow&) = delete;

  // The next step to run; none when nothing may run now.
  std::optional<TWRemoveStep> next() const;
  // A missing step reads as a plug-in step with no name. A step the flow does not hold changes
  // nothing.
  void reportStep(const std::optional<TWRemoveStep>& step, bool ok, const std::string& reason);
  // outcome: 0 freed, 1 refused, 2 not confirmed.
  void reportSignOutOutcome(std::int32_t outcome, const std::string& reason);
  // The manager's copy belongs to the system's package `package`: the manager step is done, and
  // the finished screen shows how to remove the package (through sudo, or plainly for root).
  void reportManagerInPackage(const std::string& package, bool asRoot);
  void chooseSignOutLocalOnly();
  void tryAgain();
  TWRemovePhase phase() const;
  TWRemoveView view() const;
  // The flow's state text.
  std::string serialized() const;

 private:
  brindle::RemoveAllFlow flow_;
};
