/*
 * Gathers change signals into one callback run from a zero-delay timer.
 */
#include "main/design/watch/StateWatch.h"

#include <QTimer>

#include "main/state/ManagerState.h"

StateWatch::StateWatch(ManagerState& state, QObject* owner, std::function<void()> refresh)
    : QObject(owner), refresh_(std::move(refresh)) {
  connect(&state, &ManagerState::changed, this, &StateWatch::schedule);
}

void StateWatch::schedule() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the call, so a change raised during the refresh schedules another.
    pending_ = false;
    refresh_();
  });
}
