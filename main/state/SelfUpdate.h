// The manager's own update as this process sees it, in one value (ManagerState::selfUpdate()).
//
// The copy that updates itself goes preparing, startingCopy, handOverWaits, handingOver and then
// ends; a failure in any phase brings it back to idle. The copy it started runs as first-run setup
// (`replacing`); once that setup has put it in the manager's place (`placed`), it starts the
// placed copy and hands over to it through the same phases.
#pragma once

#include <cstdint>

struct SelfUpdate {
  enum class Phase {
    idle,
    preparing,      // the offered copy is downloaded, checked and unpacked
    startingCopy,   // a new copy was started and has not yet said it runs
    handOverWaits,  // the new copy runs; the door goes over once no job on plug-ins runs
    handingOver,    // the door goes over; this process ends once the new copy shows its window
  };
  Phase phase = Phase::idle;
  // Counts the copies started: the wait for a copy that never says it runs ends only its own try.
  std::int32_t attempt = 0;
  // This copy was started by an update, to replace an older one.
  bool replacing = false;
  // This run's setup put the running copy in the manager's place.
  bool placed = false;

  bool running() const { return phase != Phase::idle; }
};
