// Refreshes a view in place when the manager state announces a change: one refresh per
// event-loop turn however many properties changed in it.
#pragma once

#include <QObject>
#include <functional>

class ManagerState;

class StateWatch : public QObject {
  Q_OBJECT
 public:
  // Calls `refresh` (on the main thread) after every turn in which the state changed; the watch
  // belongs to `owner` and ends with it.
  StateWatch(ManagerState& state, QObject* owner, std::function<void()> refresh);

 private:
  void schedule();
  std::function<void()> refresh_;
  bool pending_ = false;
};
