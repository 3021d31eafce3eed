// The kinds of work a job of the manager state does, and the one question about them: does a job
// of one of these kinds run now (ManagerState::jobRuns)?
#pragma once

#include <QFlags>

enum class Work : unsigned {
  install = 0x1,         // the plug-in goes into one row, several rows or the setup's rows
  update = 0x2,          // the plug-in is updated in one or several rows
  removal = 0x4,         // a step of "remove everything" runs
  waitingForQuit = 0x8,  // a job waits for the Illustrators that hold the plug-in to quit
  managerUpdate = 0x10,  // the manager's own update runs
};
Q_DECLARE_FLAGS(Works, Work)
Q_DECLARE_OPERATORS_FOR_FLAGS(Works)

// Jobs that install or wait to: the window that closes meanwhile lets them end first.
inline constexpr Works kInstallJobs{Work::install, Work::update, Work::waitingForQuit};
// Every job on plug-ins: none may run while the manager's own update starts or hands over.
inline constexpr Works kPluginJobs = kInstallJobs | Work::removal;
inline constexpr Works kAnyJob = kPluginJobs | Work::managerUpdate;
